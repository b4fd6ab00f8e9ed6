#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/errors.h"

namespace tilva {

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), folder);
  // Where the file system cannot lock a folder, SQLite's own lock still keeps a second writer out.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    Fail("another game is already running on {}", folder);
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace tilva
