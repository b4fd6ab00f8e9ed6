/*
 * Lays out two package folders and one outside them in the temporary directory, then compares
 * where `FolderFiles` says a file lies with what it reads. Paths that name no file or lead out of
 * both folders must give nothing.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/services/packaged_files.h"

namespace tilva {
namespace {

TEST(FolderFilesTest, AFileLiesWhereItIsReadFromAndNoPathLeadsOutOfTheFolders) {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "packaged_files_test";
  // Clears what an earlier run may have left, as a failed `ASSERT_TRUE` below returns before the
  // clean-up at the end.
  std::filesystem::remove_all(root);
  for (const char* folder : {"first/sounds", "second/sounds", "outside"})
    std::filesystem::create_directories(root / folder);
  // The stream is a temporary, so the file is closed and written out by the end of the statement.
  // Both folders get a theme.ogg with different contents, so equal contents below show that
  // `PathOnDisk` and `Read` choose the same one.
  std::ofstream(root / "first/sounds/theme.ogg") << "first";
  std::ofstream(root / "second/sounds/theme.ogg") << "second";
  std::ofstream(root / "second/sounds/waves.ogg") << "waves";
  std::ofstream(root / "outside/secret.ogg") << "secret";
  const FolderFiles files({(root / "first").string(), (root / "second").string()});

  for (const char* path : {"sounds/theme.ogg", "sounds/waves.ogg", "./sounds/../sounds/waves.ogg"}) {
    const std::optional<std::string> on_disk = files.PathOnDisk(path);
    ASSERT_TRUE(on_disk) << path;
    std::ifstream file(*on_disk);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), files.Read(path)) << path;
  }
  // Kept in a variable because the list below holds only a pointer to its characters. The file
  // does exist, so it is refused for its place and not for being absent.
  const std::string absolute = (root / "outside/secret.ogg").string();
  for (const char* path : {"sounds/missing.ogg", "sounds", "../outside/secret.ogg",
                           "sounds/../../outside/secret.ogg", "", absolute.c_str()}) {
    EXPECT_EQ(files.PathOnDisk(path), std::nullopt) << path;
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tilva
