/*
 * Creates a fresh, uniquely named scratch folder under the system temporary folder, and a fresh
 * empty file beside a target. Each is registered with TRemoveOnSignal so that a terminating signal
 * removes it. Names join the process id and a NextUniqueNumber counter, plus a steady-clock stamp
 * for folders. Creation and registration happen while terminating signals are held, and each
 * destructor removes first and unregisters after.
 */
#include "platform/temp_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"
#include "platform/signal_cleanup.h"

namespace fs = std::filesystem;

TTempFolder::TTempFolder(const std::string& prefix) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) throw EInOutError("No temporary folder: " + ec.message());
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = base / (prefix + "-" + std::to_string(getpid()) + "-" +
                                 std::to_string(stamp) + "-" + std::to_string(NextUniqueNumber()));
    // Held only for this attempt, so a signal can never find the folder created but not yet
    // registered.
    TTerminatingSignalsHeld held;
    // A taken name, or any other failure, moves on to the next number; after 100 attempts it
    // throws.
    if (fs::create_directory(candidate, ec)) {
      path_ = candidate.string();
      removeOnSignal_ = std::make_unique<TRemoveOnSignal>(path_);
      return;
    }
  }
  throw EInOutError("Cannot create a temporary folder in " + base.string());
}

// Removal precedes unregistering, so a signal arriving in between still finds the path registered;
// removal errors are ignored.
TTempFolder::~TTempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
  removeOnSignal_.reset();
}

std::string TTempFolder::File(const std::string& name) const {
  return (fs::path(path_) / name).string();
}

TTemporaryFile::TTemporaryFile(const std::string& target) {
  const std::string stem = target + ".~" + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = stem + std::to_string(NextUniqueNumber()) + ".tmp";
    TTerminatingSignalsHeld held;
    // O_EXCL makes an existing name fail with EEXIST, which retries with the next number; any
    // other error throws at once.
    const int fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      path_ = std::move(candidate);
      descriptor_ = fd;
      removeOnSignal_ = std::make_unique<TRemoveOnSignal>(path_);
      return;
    }
    if (errno != EEXIST)
      throw EInOutError("Cannot create file \"" + target + "\": " + std::strerror(errno));
  }
  throw EInOutError("Cannot create file \"" + target + "\": no free temporary name beside it");
}

// After TakeDescriptor, descriptor_ is -1 and the caller's descriptor stays open; after a rename,
// the unlink finds no file.
TTemporaryFile::~TTemporaryFile() {
  if (descriptor_ >= 0) close(descriptor_);
  unlink(path_.c_str());
  removeOnSignal_.reset();
}

int TTemporaryFile::TakeDescriptor() {
  const int fd = descriptor_;
  descriptor_ = -1;
  return fd;
}
