#pragma once

#include <string>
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
  using TAliases = std::vector<std::pair<std::string, std::string>>;  // former, current

  TDFileVersion();

  const std::string BeginKeyword = "[VERSION]";
  const std::string EndKeyword = "[END OF VERSION]";

  void Clear() { entries_.clear(); }
  void SetVersion(const std::string& name, int version);
  // The entry's value as an integer; -1 when there is no entry with that name.
  int GetVersion(const std::string& name) const;
  void WriteBlock(TTextFile& f) const;
  // Reads the entries of a block whose begin keyword has just been read.
  void ReadBlock(TTextFile& f);
  // Reads the first version block of a file; a file without one leaves the table empty.
  void ReadFromFile(const std::string& fileName);
  void AddAlias(const std::string& formerName, const std::string& currentName);
  // The current name of a former program name; empty when there is none.
  std::string CurrentName(const std::string& name) const;

  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  int IndexOfName(const std::string& name) const;

  std::vector<std::string> entries_;  // name=value
  TAliases aliases_;
};

// The process-wide table written into every stability input file.
TDFileVersion& FileVersionTable();
