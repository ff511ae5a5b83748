// Damaged input documents: every load either succeeds or ends in an error of
// the converter's own family, quickly.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "geometry/geometry_1d.h"
#include "input/brevo_rolva_doc.h"
#include "support/mutation.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace {

// Selects every serializer, for documents that also hold the 2D elements.
constexpr std::uint8_t AllSerializers = ssInput | ss2DSection | ssProfile | ss2DData;

// Gives the profile and 2D data serializers somewhere to put what they read; any exception
// propagates to the robustness check.
void Load(const std::string& text, std::uint8_t selection) {
  TDBrevoRolvaSerializeXMLDoc doc;
  TDGeometry1DBase profile;
  doc.SetProfile(&profile);
  Geometry2DDataList boundaries;
  doc.Geometry2DDataSerializer().DataList = &boundaries;
  doc.SerializerSelection = selection;
  doc.LoadFromString(text);
}

// The example document as the document itself writes it with every element,
// the two 2D elements filled.
std::string WrittenWithEveryElement(const std::string& example) {
  TDBrevoRolvaSerializeXMLDoc doc;
  TDGeometry1DBase profile;
  // The profile is attached before loading, so the example's profile is read and then written back
  // out.
  doc.SetProfile(&profile);
  doc.LoadFromString(example);
  Geometry2DDataList boundaries;
  // Two 2D records, the second with a material name and layer 1, so the 2D data element is written
  // with content.
  boundaries.AddRecord({{{{0, -10}, {50, -10}}}, "", 0});
  boundaries.AddRecord({{{{0, 0}, {20, 1.5}, {50, 0}}}, "Clay", 1});
  doc.SerializerSelection = AllSerializers;
  doc.Geometry2DDataSerializer().DataList = &boundaries;
  doc.Geometry2DSectionSerializer().XCoordinateSection = 12.25;
  doc.Geometry2DSectionSerializer().SoilGeometry2DFilename = "geo.sti";
  return doc.SaveToString();
}

TTextMutator XmlMutator(std::uint32_t seed) {
  TTextMutator mutator(seed);
  // Inserted pieces: markup delimiters, entity references with out-of-range code points, comment,
  // CDATA, processing instruction and doctype openers, NUL and other control bytes, non-ASCII
  // bytes, and namespace declarations, one of which rebinds tns2.
  mutator.Snippets = {"<",
                      ">",
                      "/>",
                      "</a>",
                      "<a>",
                      "\"",
                      "'",
                      "&",
                      "&amp;",
                      "&#0;",
                      "&#x110000;",
                      "&#65;",
                      "<![CDATA[",
                      "]]>",
                      "<!--",
                      "-->",
                      "<?x?>",
                      "<!DOCTYPE a>",
                      std::string(1, '\0'),
                      "\x1a",
                      "\r",
                      "\xC3",
                      "\xFF\xFE",
                      " xmlns=\"\"",
                      " xmlns:tns2=\"urn:other\"",
                      " XCoord=\"1\"",
                      "<tns2:SurfacePoint/>"};
  return mutator;
}

void MutateAndLoad(const std::string& original, std::uint8_t selection, std::uint32_t seed,
                   int cases) {
  // A fixed seed makes every run produce the same damaged texts, so a failure can be reproduced.
  TTextMutator mutator = XmlMutator(seed);
  CheckReaderRobustness(
      original, [selection](const std::string& text) { Load(text, selection); }, mutator, cases);
}

}  // namespace

TEST(DocumentMutationRobustness, ExampleDocument) {
  // The example is loaded with only the input and profile serializers selected.
  MutateAndLoad(ReadBytes(TestDataDir() + "/input_1d.xml"), ssInput | ssProfile, 1001, 2000);
}

TEST(DocumentMutationRobustness, DocumentWithEveryElement) {
  const std::string written = WrittenWithEveryElement(ReadBytes(TestDataDir() + "/input_1d.xml"));
  MutateAndLoad(written, AllSerializers, 1002, 1000);
}

TEST(DocumentMutationRobustness, DeepNesting) {
  const std::string original = ReadBytes(TestDataDir() + "/input_1d.xml");
  TRobustnessCheck check;
  const auto load = [](const std::string& text) { Load(text, AllSerializers); };
  // Deep markup inside the input element, inside a point list, inside the
  // profile's layers and in front of the root.
  for (const char* anchor :
       {"<tns2:SurfaceLine>", "<tns2:PLLines IsPhreatic=\"true\" BoundaryLayer=\"0\">",
        "<tns:Profile", "<tns:BrevoRolvaDoc"}) {
    const std::size_t at = original.find(anchor);
    ASSERT_NE(at, std::string::npos) << anchor;
    // inside is just past the end of the anchor's opening tag.
    const std::size_t inside = original.find('>', at) + 1;
    for (int depth : {1000, 100000}) {
      // Each depth is tried with generic nesting and with nested surface point elements, which the
      // surface line reader takes as points.
      check.Run(Nest(original, inside, "<a>", "</a>", depth), load);
      check.Run(Nest(original, inside, "<tns2:SurfacePoint>", "</tns2:SurfacePoint>", depth), load);
      // These opening tags never close and are placed before the anchor itself, in front of the
      // root for the last anchor.
      check.Run(Nest(original, at, "<a>", "", depth), load);  // never closed
    }
  }
}
