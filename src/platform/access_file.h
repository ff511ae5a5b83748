#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/file_descriptor.h"

// A file that is not an Access database, is damaged, or lacks a table or column.
XML2STI_DECLARE_ERROR(EAccessDatabaseError, EError);

// An Access file open for reading, whose pages are read when they are needed:
// a database of megabytes costs only the pages a conversion looks at. The
// header (signature, format version, a size of whole pages) is checked when
// the file is opened, so a large file that is no Access database is refused
// at once. The file is read with pread, never mapped: a file cut short by
// another process makes a read fail with a message instead of a signal.
class TAccessFile {
 public:
  // EAccessDatabaseError when the file cannot be opened or has no Access header.
  explicit TAccessFile(const std::string& fileName);
  ~TAccessFile();
  TAccessFile(const TAccessFile&) = delete;
  TAccessFile& operator=(const TAccessFile&) = delete;

  const std::string& FileName() const { return fileName_; }
  // 2048 for Jet 3, 4096 for Jet 4 and later.
  std::size_t PageSize() const { return pageSize_; }
  // The pages the file held when it was opened.
  std::size_t PageCount() const { return pageCount_; }

  // Reads a page whole into `buffer` (PageSize bytes). A page the file no
  // longer holds whole, or a failed read, is an EAccessDatabaseError.
  void ReadPage(std::size_t page, unsigned char* buffer) const;
  // Reads up to `count` consecutive pages from `first` into `buffer` with one
  // read of the file; the number of pages read whole: fewer at the end of the
  // file, none after a failed read (which ReadPage then reports).
  std::size_t ReadPages(std::size_t first, std::size_t count, unsigned char* buffer) const;
  // Whether the file is still the one opened, unchanged: the same size and
  // time of last change. EAccessDatabaseError when it has changed.
  void CheckUnchanged() const;

 private:
  [[noreturn]] void Fail(const std::string& what) const;

  std::string fileName_;
  TFileDescriptor fd_;
  std::size_t pageSize_ = 0;
  std::size_t pageCount_ = 0;
  struct stat opened_ {};  // the file's state when it was opened
};

// One open file serves every TAccessDatabase opened on it.
using TAccessFileHandle = std::shared_ptr<const TAccessFile>;
