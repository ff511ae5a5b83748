#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver/calculation_container.h"
#include "driver/stab_sti_starter.h"
#include "platform/temp_folder.h"
#include "support/test_paths.h"

namespace {

std::string RunFailure(const TDocumentText& text) {
  TSTDCalculationContainer container;
  try {
    container.Run(text);
  } catch (const ESTDCalculationContainerError& e) {
    return e.Message();
  }
  return "no failure";
}

std::string RunFailure(const std::string& text) {
  return RunFailure(TDocumentText(text));
}

}  // namespace

// The fixed text comes first, then why: the parser's reason and where it
// stopped, or what the reader missed; on one line.
TEST(CalculationContainerInputTest, UnreadableDocumentGivesTheFixedMessageAndWhy) {
  const std::string fixed =
      "Could not deserialize XML Input file: Could not deserialize XML Input file: ";
  const std::string unreadable = "The input XML string is unreadable. ";
  EXPECT_EQ(RunFailure("<not a document"),
            fixed + unreadable + "XML parse error: Error parsing element attribute at line 1, "
                                 "column 9");
  EXPECT_EQ(RunFailure("<r>\n <x>   </y></r>"),
            fixed + unreadable + "XML parse error: Start-end tags mismatch at line 2, column 10");
  const std::string missing = RunFailure("<r><tns:BrevoRolvaInput RolvaFileName='x.sti'/></r>");
  EXPECT_EQ(missing.rfind(fixed + unreadable, 0), 0u) << missing;
  EXPECT_GT(missing.size(), (fixed + unreadable).size()) << missing;
}

// A document file is joined without its line breaks before it is parsed; the
// place is still the file's line and column.
TEST(CalculationContainerInputTest, AMalformedFileIsNamedByItsOwnLineAndColumn) {
  TTempFolder folder;
  const std::string file = folder.File("doc.xml");
  std::ofstream(file, std::ios::binary) << "<?xml version=\"1.0\"?>\r\n<r>\r\n  <a>\xC3\xA9</b>\r\n</r>";
  EXPECT_EQ(RunFailure(ReadDocumentText(file)),
            "Could not deserialize XML Input file: Could not deserialize XML Input file: The input "
            "XML string is unreadable. XML parse error: Start-end tags mismatch at line 3, column 9");
}

// Bytes that hold no document say what they are instead.
TEST(CalculationContainerInputTest, AnEmptyOrWideDocumentSaysWhatItIs) {
  TTempFolder folder;
  const std::string fixed =
      "Could not deserialize XML Input file: Could not deserialize XML Input file: ";
  const std::pair<std::string, std::string> cases[] = {
      {"", "The document is empty"},
      {"\r\n  \r\n", "The document is empty"},
      {std::string("\xFF\xFE<\0?\0x\0m\0l\0", 12),
       "The document is encoded in UTF-16 LE; it must be saved as UTF-8"},
      {std::string("\0<\0?\0x\0m\0l", 10),
       "The document is encoded in UTF-16 BE; it must be saved as UTF-8"},
  };
  for (const auto& [bytes, why] : cases) {
    const std::string file = folder.File("doc.xml");
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(RunFailure(ReadDocumentText(file)), fixed + why);
  }
}

std::string InputDocument() {
  std::ifstream in(TestDataDir() + "/input_1d.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The document's second PL line has one point only, so it does not span the
// surface line: the builder's checks, which read both, refuse it.
TEST(CalculationContainerInputTest, TheDocumentsValuesReachTheBuilder) {
  EXPECT_EQ(RunFailure(InputDocument()),
            "Could not deserialize XML Input file: One or more PL-Lines not inside geometry "
            "boundaries");
}

// A 2D document reads the geometry file it names; a missing one fails with
// the system's message.
TEST(CalculationContainerInputTest, A2DDocumentReadsItsGeometryFile) {
  std::string document = Replaced(InputDocument(), "SoilGeometryType=\"SoilGeometry1D\"",
                                  "SoilGeometryType=\"SoilGeometry2D\"");
  document = Replaced(document, "SoilGeometry2DFilename=\"\"",
                      "SoilGeometry2DFilename=\"no/such/section.geo\"");
  EXPECT_EQ(RunFailure(document),
            "Could not deserialize XML Input file: Cannot open file \"no/such/section.geo\": No "
            "such file or directory");
}
