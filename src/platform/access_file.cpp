// An Access file read page by page, with its header checked on opening.
#include "platform/access_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/little_endian.h"

namespace {

constexpr std::size_t Jet3PageSize = 2048;
constexpr std::size_t Jet4PageSize = 4096;
// Enough of the file to tell an Access database by: signature and version.
constexpr std::size_t HeaderSize = 0x20;
constexpr std::size_t VersionOffset = 0x14;
constexpr std::uint32_t LastKnownVersion = 6;
// The header, the page map and the catalog.
constexpr std::size_t FewestPages = 3;

// The size and the time of the last write: what a rewrite changes. Not the
// time of the last status change, which a rename or unlink of the name
// changes too.
bool SameContents(const struct stat& a, const struct stat& b) {
  return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

TAccessFile::TAccessFile(const std::string& fileName)
    : fileName_(fileName),
      fd_(open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
  if (fd_.Get() < 0)
    Fail(errno == ENOENT || errno == ENOTDIR ? "is not a file" : "cannot be opened");
  if (fstat(fd_.Get(), &opened_) != 0) Fail("cannot be read");
  if (!S_ISREG(opened_.st_mode)) Fail("is not a file");
  unsigned char head[HeaderSize];
  const long long got = ReadFully(fd_.Get(), head, HeaderSize, 0);
  if (got < 0) Fail("cannot be read");
  static const char jet[] = "Standard Jet DB";
  static const char ace[] = "Standard ACE DB";
  if (got < static_cast<long long>(HeaderSize) || head[0] != 0 || head[1] != 1 ||
      (std::memcmp(head + 4, jet, sizeof jet) != 0 && std::memcmp(head + 4, ace, sizeof ace) != 0))
    Fail("is not an Access database");
  const std::uint32_t version = Get32(head + VersionOffset);
  if (version > LastKnownVersion) Fail("has an unknown format version");
  pageSize_ = version == 0 ? Jet3PageSize : Jet4PageSize;
  const auto size = static_cast<std::uintmax_t>(opened_.st_size);
  if (size % pageSize_ != 0 || size / pageSize_ < FewestPages) Fail("is truncated or damaged");
  pageCount_ = static_cast<std::size_t>(size / pageSize_);
}

TAccessFile::~TAccessFile() = default;

void TAccessFile::ReadPage(std::size_t page, unsigned char* buffer) const {
  if (page >= pageCount_) Fail("is damaged: page " + std::to_string(page) + " is beyond its end");
  const long long got = ReadFully(fd_.Get(), buffer, pageSize_,
                                  static_cast<off_t>(page) * static_cast<off_t>(pageSize_));
  if (got < 0) Fail(std::string("cannot be read: ") + std::strerror(errno));
  if (static_cast<std::size_t>(got) != pageSize_) Fail("changed while it was read");
}

std::size_t TAccessFile::ReadPages(std::size_t first, std::size_t count,
                                   unsigned char* buffer) const {
  if (first >= pageCount_) return 0;
  count = std::min(count, pageCount_ - first);
  const long long got = ReadFully(fd_.Get(), buffer, count * pageSize_,
                                  static_cast<off_t>(first) * static_cast<off_t>(pageSize_));
  return got < 0 ? 0 : static_cast<std::size_t>(got) / pageSize_;
}

void TAccessFile::CheckUnchanged() const {
  struct stat now {};
  if (fstat(fd_.Get(), &now) != 0) Fail("cannot be read");
  if (!SameContents(now, opened_)) Fail("changed while it was read");
}

void TAccessFile::Fail(const std::string& what) const {
  throw EAccessDatabaseError("Access database \"" + fileName_ + "\" " + what);
}
