#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

// An open file descriptor, closed when it goes (also when a constructor that
// opened it refuses the file); -1 holds none.
class TFileDescriptor {
 public:
  explicit TFileDescriptor(int fd) : fd_(fd) {}
  ~TFileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to `size` bytes into `buffer`, going on after a partial read or an
// interruption: the number read (short only at the end of the file), or -1
// with errno set. From `offset` when one is given (pread), else from the
// file's position.
inline long long ReadFully(int fd, void* buffer, std::size_t size, off_t offset = -1) {
  auto* const bytes = static_cast<unsigned char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = offset < 0
                          ? read(fd, bytes + done, size - done)
                          : pread(fd, bytes + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long long>(done);
}
