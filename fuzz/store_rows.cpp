// The store's file, progress.sqlite, read back as the game opens it: its shape, and every row with its
// checksum. The values then go into the store, and are read as the game reads them.

#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/scratch_file.h"
#include "platform/store/database.h"

namespace tilva {
namespace {

struct ReadBack final : SettingsStore {
  explicit ReadBack(const std::string& file) { Load(Database(file, Database::Access::kReadOnly).Read()); }
};

}  // namespace
}  // namespace tilva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  static const ScratchFile file("progress.sqlite");
  file.Write(AsBytes(data, size));
  try {
    const ReadBack store(file.path());
    for (const auto& [key, value] : store.values()) {
      store.GetInt(key);
      store.GetInt64(key);
      store.GetFloat(key);
      store.GetString(key);
    }
  } catch (const Database::Error&) {
    // Damage, which the store sets aside.
  }
  return 0;
}
