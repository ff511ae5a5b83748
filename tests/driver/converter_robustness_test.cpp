// The whole program on damaged input documents: it ends with exit code 0, or
// with exit code 3 and one line of text, never with a crash, a sanitizer
// report or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/temp_folder.h"
#include "support/mutation.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the converter on the text; a run that does not end in time is stopped
// (exit code 124).
TProgramResult Convert(const TTempFolder& folder, const std::string& text) {
  const std::string fileName = folder.File("input.xml");
  {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << text;
  }
  return RunProgram("/usr/bin/timeout", {"20", ConverterBinary(), "/f", fileName}, folder.Path());
}

bool IsOneLine(const std::string& output) {
  return !output.empty() && output.back() == '\n' && output.find('\n') == output.size() - 1;
}

}  // namespace

TEST(ConverterRobustness, DamagedDocumentsEndWithOneLine) {
  if (!std::filesystem::exists("/usr/bin/timeout")) GTEST_SKIP() << "no timeout program";
  // The soil database the document names is absent from the working folder,
  // so no run gets as far as writing a file.
  TTempFolder folder;
  const std::string original = ReadBytes(TestDataDir() + "/input_1d.xml");
  std::vector<std::string> inputs = LineTruncations(original, 5);
  TTextMutator mutator(5001);
  mutator.Snippets = {"<", "</a>", "&", "&#0;", std::string(1, '\0'), "\x1a", "\xFF\xFE"};
  for (int i = 0; i < 60; ++i) inputs.push_back(mutator.Mutate(original));
  inputs.push_back(Nest(original, original.find("<tns2:SurfaceLine>"), "<a>", "</a>", 200000));

  int faults = 0;
  for (const std::string& input : inputs) {
    const TProgramResult result = Convert(folder, input);
    const bool clean =
        (result.ExitCode == 3 && IsOneLine(result.Output)) ||
        (result.ExitCode == 0 && (result.Output.empty() || IsOneLine(result.Output)));
    if (clean) continue;
    ADD_FAILURE() << "exit code " << result.ExitCode << ", output:\n"
                  << result.Output << "\ninput:\n"
                  << Printable(input);
    if (++faults >= 3) break;
  }
}
