#include "platform/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"

namespace fs = std::filesystem;

TTempFolder::TTempFolder(const std::string& prefix) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) throw EInOutError("No temporary folder: " + ec.message());
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = base / (prefix + "-" + std::to_string(getpid()) + "-" +
                                 std::to_string(stamp) + "-" + std::to_string(counter++));
    if (fs::create_directory(candidate, ec)) {
      path_ = candidate.string();
      return;
    }
  }
  throw EInOutError("Cannot create a temporary folder in " + base.string());
}

TTempFolder::~TTempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string TTempFolder::File(const std::string& name) const {
  return (fs::path(path_) / name).string();
}
