// Removing an earlier output file without ever touching an input.
#include "builder/output_file.h"

#include <filesystem>
#include <system_error>

#include "builder/builder_error.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

bool NamesSameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  // One look at each file: equivalent says false without an error when only
  // one of them exists, and fails when neither does or one cannot be looked at.
  std::error_code equivalence, resolveA, resolveB;
  const bool same = fs::equivalent(a, b, equivalence);
  if (!equivalence) return same;
  fs::path resolvedA = fs::weakly_canonical(fs::absolute(a), resolveA);
  fs::path resolvedB = fs::weakly_canonical(fs::absolute(b), resolveB);
  return !resolveA && !resolveB && resolvedA == resolvedB;
}

void DeleteExistingOutputFile(const std::string& outputName,
                              const std::vector<std::string>& inputNames) {
  for (const std::string& input : inputNames)
    if (NamesSameFile(outputName, input))
      throw ECreateRolvaProject("The output file \"" + outputName +
                                "\" is an input of the conversion (\"" + input +
                                "\"); it is left untouched");
  // A file that cannot be deleted is left; the save reports it if it stays in
  // the way. A link stays too (the file it leads to goes), and a device is
  // written into, never removed.
  RemoveFileQuietly(outputName);
}
