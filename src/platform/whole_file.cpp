// Writing a file so that it is complete or absent.
#include "platform/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"
#include "platform/signal_cleanup.h"
#include "platform/temp_folder.h"

namespace {

void Fail(const std::string& fileName, const std::string& reason) {
  throw EInOutError("Cannot create file \"" + fileName + "\": " + reason);
}

}  // namespace

void RemoveFileQuietly(const std::string& fileName) {
  std::error_code error;
  if (std::filesystem::is_regular_file(fileName, error)) std::filesystem::remove(fileName, error);
}

void WriteWholeFile(const std::string& fileName, const std::string& bytes) {
  const std::string temporary = [&] {
    try {
      return CreateTemporaryFileBeside(fileName);
    } catch (...) {
      RemoveFileQuietly(fileName);
      throw;
    }
  }();
  TRemoveOnSignal removeOnSignal(temporary);
  std::FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) {
    const std::string reason = std::generic_category().message(errno);
    RemoveFileQuietly(temporary);
    RemoveFileQuietly(fileName);
    Fail(fileName, reason);
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  std::error_code error;
  if (written && closed) std::filesystem::rename(temporary, fileName, error);
  if (!written || !closed || error) {
    RemoveFileQuietly(temporary);
    RemoveFileQuietly(fileName);
    Fail(fileName, error ? error.message() : "the file could not be written completely");
  }
}
