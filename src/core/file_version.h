#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/text_file.h"

XML2STI_DECLARE_ERROR(EFileVersionError, EError);

// The "[VERSION]" block of a stability input file: the format version of each
// kind of data in the file. Names compare without regard to case; former
// program names are mapped to current ones when a block is read.
class TDFileVersion {
 public:
  static constexpr std::string_view BeginKeyword = "[VERSION]";
  static constexpr std::string_view EndKeyword = "[END OF VERSION]";

  TDFileVersion() = default;
  // A table holding these entries in this order.
  TDFileVersion(std::initializer_list<std::pair<std::string_view, int>> versions);

  void Clear() { entries_.clear(); }
  void SetVersion(const std::string& name, int version);
  // The entry's value as an integer; -1 when there is no entry with that name.
  int GetVersion(const std::string& name) const;
  void WriteBlock(TTextFile& f) const;
  // Reads the entries of a block whose begin keyword has just been read.
  void ReadBlock(TTextFile& f);
  // Reads the first version block of a file; a file without one leaves the table empty.
  void ReadFromFile(const std::string& fileName);
  // The current name of a former program name; empty when there is none.
  std::string CurrentName(const std::string& name) const;

  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  int IndexOfName(const std::string& name) const;

  std::vector<std::string> entries_;  // name=value
};
