// Writing output files so that they are complete or absent.
#include "platform/whole_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/errors.h"
#include "platform/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinksFollowed = 40;

[[noreturn]] void Fail(const char* action, const std::string& fileName, int error) {
  throw EInOutError(std::string(action) + " \"" + fileName + "\": " + std::strerror(error));
}

// Writes all bytes; the error number of the write that failed, or 0. A pipe
// whose reader has gone answers EPIPE instead of ending the process: SIGPIPE
// is held back during the writes and a pending one taken away.
int WriteAll(int fd, std::string_view bytes) {
  sigset_t pipeSignal;
  sigset_t previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  int error = 0;
  while (!bytes.empty() && error == 0) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written > 0)
      bytes.remove_prefix(static_cast<std::size_t>(written));
    else if (written == 0)
      error = EIO;
    else if (errno != EINTR)
      error = errno;
  }
  if (error == EPIPE && !sigismember(&previous, SIGPIPE)) {
    const timespec noWait{};
    sigtimedwait(&pipeSignal, nullptr, &noWait);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return error;
}

// Writes the bytes and closes fd; the error number of what failed, or 0. A
// full disk may show only when the file is closed.
int WriteAndClose(int fd, std::string_view bytes) {
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

// A target that exists and is no regular file or folder: a device, a named
// pipe. It is written into, never replaced.
bool IsWrittenInPlace(const std::string& target) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  return !error && fs::exists(status) && !fs::is_regular_file(status) &&
         !fs::is_directory(status);
}

// An output whose bytes are ready to be put in place: in a temporary file
// beside its target, or, for a target that is written in place, held until
// then. The bytes may come in pieces, written as they come.
class TPreparedFile {
 public:
  explicit TPreparedFile(const std::string& fileName)
      : fileName_(fileName), target_(OutputTarget(fileName)) {
    if (IsWrittenInPlace(target_)) return;
    temporary_ = std::make_unique<TTemporaryFile>(target_);
    descriptor_ = temporary_->TakeDescriptor();
  }
  TPreparedFile(const std::string& fileName, std::string_view bytes) : TPreparedFile(fileName) {
    Append(bytes);
    Complete();
  }
  ~TPreparedFile() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  TPreparedFile(const TPreparedFile&) = delete;
  TPreparedFile& operator=(const TPreparedFile&) = delete;

  void Append(std::string_view bytes) {
    if (temporary_ == nullptr) {
      held_.append(bytes);
      return;
    }
    if (const int error = WriteAll(descriptor_, bytes)) Fail("Cannot write file", fileName_, error);
  }

  // All bytes are there; a full disk may show only now.
  void Complete() {
    if (descriptor_ < 0) return;
    const int fd = std::exchange(descriptor_, -1);
    if (close(fd) != 0) Fail("Cannot write file", fileName_, errno);
  }

  void PutInPlace() {
    if (temporary_ == nullptr) return WriteInPlace();
    if (std::rename(temporary_->Path().c_str(), target_.c_str()) != 0)
      Fail("Cannot create file", fileName_, errno);
  }

 private:
  // A named pipe waits here for its reader, as any writer into one does.
  void WriteInPlace() {
    const int fd = open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Fail("Cannot write file", fileName_, errno);
    if (const int error = WriteAndClose(fd, held_)) Fail("Cannot write file", fileName_, error);
  }

  std::string fileName_;
  std::string target_;
  std::string held_;  // the bytes of a target written in place
  std::unique_ptr<TTemporaryFile> temporary_;
  int descriptor_ = -1;  // the temporary file while it is written
};

// An exclusive lock on the folder of a file for as long as it lives. Where
// the folder cannot be locked (a file system without locks) the writers go
// unguarded rather than not at all.
class TFolderLock {
 public:
  explicit TFolderLock(const std::string& fileInFolder) {
    fs::path folder = fs::path(fileInFolder).parent_path();
    if (folder.empty()) folder = ".";
    fd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TFolderLock() {
    if (fd_ >= 0) close(fd_);
  }
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

std::string OutputTarget(const std::string& fileName) {
  fs::path name(fileName);
  for (int followed = 0; followed < MaxLinksFollowed; ++followed) {
    std::error_code error;
    if (!fs::is_symlink(name, error)) break;
    const fs::path link = fs::read_symlink(name, error);
    if (error) break;
    name = link.is_absolute() ? link : name.parent_path() / link;
  }
  return name.string();
}

void RemoveFileQuietly(const std::string& fileName) {
  const std::string target = OutputTarget(fileName);
  std::error_code error;
  if (fs::is_regular_file(fs::symlink_status(target, error))) fs::remove(target, error);
}

void WriteWholeFile(const std::string& fileName, const std::string& bytes) {
  WriteWholeFileInPieces(fileName, [&bytes](const TByteSink& write) { write(bytes); });
}

void WriteWholeFileInPieces(const std::string& fileName,
                            const std::function<void(const TByteSink&)>& produce) {
  try {
    TPreparedFile file(fileName);
    produce([&file](std::string_view piece) { file.Append(piece); });
    file.Complete();
    file.PutInPlace();
  } catch (...) {
    RemoveFileQuietly(fileName);
    throw;
  }
}

std::optional<EInOutError> WriteWholeFileWithCompanion(const std::string& fileName,
                                                 const std::string& bytes,
                                                 const std::string& companionName,
                                                 const std::string* companionBytes) {
  std::optional<EInOutError> companionError;
  try {
    TPreparedFile file(fileName, bytes);
    std::unique_ptr<TPreparedFile> companion;
    try {
      if (companionBytes != nullptr)
        companion = std::make_unique<TPreparedFile>(companionName, *companionBytes);
    } catch (const std::exception& e) {
      companionError.emplace(e.what());
    }
    TFolderLock lock(OutputTarget(fileName));
    RemoveFileQuietly(companionName);
    file.PutInPlace();
    try {
      if (companion != nullptr) companion->PutInPlace();
    } catch (const std::exception& e) {
      companionError.emplace(e.what());
    }
  } catch (...) {
    RemoveFileQuietly(fileName);
    throw;
  }
  return companionError;
}
