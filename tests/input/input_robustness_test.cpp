/*
 * Loads the input in hostile or extreme forms: every 37th prefix of a sample file, randomly
 * mutated copies, a document with 200000 points and 5000 layers, one with a DOCTYPE defining
 * entities, and the bundled example. Each failure must be the wrapped document exception that
 * starts with the unreadable-input line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "input/brevo_rolva_doc.h"
#include "input/input_documents.h"
#include "support/test_paths.h"

namespace {

// Returns empty text when the file cannot be opened, which the empty-text assertion in the first
// test catches.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Loads the text; true when it loaded, false when it failed as a load should.
bool LoadsOrFailsCleanly(const std::string& text) {
  TDBrevoRolvaSerializeXMLDoc doc;
  TDGeometry1DBase profile;
  doc.SetProfile(&profile);
  try {
    doc.LoadFromString(text);
    return true;
  } catch (const EDSerializeXMLDocBase& e) {
    EXPECT_EQ(e.Message().rfind("The input XML string is unreadable.\r\n", 0), 0u);
    return false;
  }
}

}  // namespace

TEST(InputRobustnessTest, TruncatedAndMutatedDocumentsNeverCrash) {
  const std::string original = ReadFile(TestDataDir() + "/input_1d.xml");
  ASSERT_FALSE(original.empty());
  EXPECT_TRUE(LoadsOrFailsCleanly(original));
  // Prefixes start at length 0, the empty text. Their results are ignored; loading or failing
  // cleanly is all that is required.
  for (std::size_t length = 0; length < original.size(); length += 37)
    LoadsOrFailsCleanly(original.substr(0, length));

  // The fixed seed makes the same mutations on every run. The alphabet mixes markup, quotes,
  // number characters, prefix letters and control characters.
  std::mt19937 random(20081);
  const std::string alphabet = "<>/=\"' ,.-0123456789eE&;:tnsxX\x1a\n";
  for (int round = 0; round < 300; ++round) {
    std::string text = original;
    for (int edit = 0; edit < 4; ++edit) {
      // Edits overwrite characters rather than inserting or deleting them, so the size stays that
      // of the non-empty original and the modulo never divides by zero.
      std::size_t at = random() % text.size();
      text[at] = alphabet[random() % alphabet.size()];
    }
    LoadsOrFailsCleanly(text);
  }
}

TEST(InputRobustnessTest, HugeDocumentLoads) {
  const int pointCount = 200000;
  std::string points;
  // The reservation assumes about 40 bytes per point element.
  points.reserve(static_cast<std::size_t>(pointCount) * 40);
  for (int i = 0; i < pointCount; ++i)
    points += "<p XCoord='" + std::to_string(i) + "' YCoord='0.5'/>";
  std::string layers;
  for (int i = 0; i < 5000; ++i)
    layers +=
        "<l ID='L" + std::to_string(i) + "' SoilID='Clay' TopLevel='" + std::to_string(-i) + "'/>";
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString(Document(Input("<tns:SurfaceLine>" + points + "</tns:SurfaceLine>") +
                              "<tns:Profile Name='Deep' BottomSandLayerId='L4999'><Layers>" +
                              layers + "</Layers></tns:Profile>"));
  EXPECT_EQ(doc.GetSurfaceLine().SurfacePoints.size(), static_cast<std::size_t>(pointCount));
  EXPECT_EQ(doc.GetSurfaceLine().SurfacePoints.back().X, pointCount - 1);
  EXPECT_EQ(doc.GetProfile()->LayerCount(), 5000);
  // 'L4999' resolves to the last index, 4999, found among 5000 ids.
  EXPECT_EQ(doc.GetProfile()->GetBottomSandLayer(), 4999);
}

TEST(InputRobustnessTest, DoctypeTricksExpandNothing) {
  std::string body = Document(Input("", "SoilDBName='&x;' RolvaFileName='&b;'"));
  // The declaration is removed from the body so that the new declaration and DOCTYPE come before
  // the root element.
  body.erase(0, body.find("?>") + 2);  // the DOCTYPE goes between declaration and root
  const std::string text =
      "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY x SYSTEM 'file:///etc/hostname'>"
      "<!ENTITY a 'aaaaaaaaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;'>]>" +
      body;
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString(text);
  // The attribute values keep their entity references as literal text, so neither the external
  // entity nor the nested ones are replaced.
  EXPECT_EQ(doc.GetSoilDBName(), "&x;");
  EXPECT_EQ(doc.GetRolvaFileName(), "&b;");
}

TEST(InputRobustnessTest, BundledExampleLoads) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // The example lives outside the test data, two directories up from it.
  doc.LoadFromFile(TestDataDir() + "/../../examples/example.xml");
  EXPECT_EQ(doc.GetSoilDBName(), "example.mdb");
  EXPECT_EQ(doc.GetRolvaFileName(), "out/example.sti");
  EXPECT_EQ(doc.GetExternalPLLines().PLLines.size(), 3u);
  EXPECT_EQ(doc.GetProfile()->LayerCount(), 3);
  EXPECT_EQ(doc.GetProfile()->GetBottomSandLayer(), 2);
}
