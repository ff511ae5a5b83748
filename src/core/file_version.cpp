/*
 * Keeps the version table as "name=value" lines in the order their names were first set.
 * SetVersion replaces the line whose name matches ignoring case, or appends a new one, and
 * GetVersion parses the text after the '='. ReadFromFile skips lines up to the first begin keyword
 * and hands the file to ReadBlock. ReadBlock collects lines up to the end keyword, renames former
 * program names through Aliases, and throws EFileVersionError when the end keyword is missing or
 * the block is empty. WriteBlock writes the same layout back, followed by a blank line.
 */
#include "core/file_version.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace {

// The maker's programs that were renamed (former, current); a block written
// by an older program is read under the current name.
constexpr std::pair<std::string_view, std::string_view> Aliases[] = {{"Rolva", "Pendra"}};

// The name of a name=value entry; a line without '=' has no name and is never
// found by name.
std::string NameOf(const std::string& entry) {
  std::size_t equals = entry.find('=');
  return equals == std::string::npos ? std::string() : entry.substr(0, equals);
}

}  // namespace

TDFileVersion::TDFileVersion(std::initializer_list<std::pair<std::string_view, int>> versions) {
  for (const auto& [name, version] : versions) SetVersion(std::string(name), version);
}

int TDFileVersion::IndexOfName(const std::string& name) const {
  // The '=' test stops a line without one from matching an empty name, since NameOf gives such a
  // line an empty name.
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].find('=') != std::string::npos && SameText(NameOf(entries_[i]), name))
      return static_cast<int>(i);
  return -1;
}

void TDFileVersion::SetVersion(const std::string& name, int version) {
  // The line is rebuilt from the name as passed, so setting "geometry" over "Geometry=1" also
  // changes the stored spelling.
  std::string entry = name + "=" + std::to_string(version);
  int index = IndexOfName(name);
  if (index >= 0)
    entries_[static_cast<std::size_t>(index)] = entry;
  else
    entries_.push_back(entry);
}

int TDFileVersion::GetVersion(const std::string& name) const {
  int index = IndexOfName(name);
  if (index < 0) return -1;
  const std::string& entry = entries_[static_cast<std::size_t>(index)];
  return ParseInt(entry.substr(entry.find('=') + 1));
}

void TDFileVersion::WriteBlock(TTextFile& f) const {
  f.WriteLn(BeginKeyword);
  for (const auto& entry : entries_) f.WriteLn(entry);
  f.WriteLn(EndKeyword);
  f.WriteLn();
}

void TDFileVersion::ReadBlock(TTextFile& f) {
  entries_.clear();
  bool ended = false;
  while (!f.Eof()) {
    std::string line = f.ReadLine();
    if (TrimmedView(line) == EndKeyword) {
      ended = true;
      break;
    }
    entries_.push_back(line);
  }
  for (auto& entry : entries_) {
    std::string name = NameOf(entry);
    // A block line "Rolva=5" becomes "Pendra=5"; only the part up to and including the '=' is
    // replaced.
    std::string current = name.empty() ? std::string() : CurrentName(name);
    if (!current.empty()) entry = ReplaceText(entry, name + "=", current + "=");
  }
  if (!ended || entries_.empty()) throw EFileVersionError("Error in reading Fileversion section");
}

void TDFileVersion::ReadFromFile(const std::string& fileName) {
  TTextFile f = TTextFile::OpenRead(fileName);
  while (!f.Eof()) {
    if (Trim(f.ReadLine()) == BeginKeyword) {
      ReadBlock(f);
      break;
    }
  }
  f.Close();
}

std::string TDFileVersion::CurrentName(const std::string& name) const {
  std::string current;
  // There is no break, so when several aliases match, the last one wins.
  for (const auto& [former, now] : Aliases)
    if (SameText(former, name)) current = now;
  return current;
}
