/*
 * Tests how MakeConversionRequest and DecideDikeMaterial turn a loaded document into a
 * TConversionRequest. Profile builds a 1D profile from soil names, and RequestWithOptions loads a
 * small inline document whose geometry creation options carry the given attributes. The cases
 * cover the dike material rules, the values and file names taken from a full test document, and
 * how geometry kind, PL line assignment and the design flag change what the request holds.
 */
#include "builder/conversion_request.h"

#include <gtest/gtest.h>

#include "input/brevo_rolva_doc.h"
#include "input/input_documents.h"
#include "support/test_paths.h"

namespace {

// Layer i gets soils[i], so the first name is the one DecideDikeMaterial reads as the top layer;
// an empty list gives a profile with no layers.
std::unique_ptr<TDGeometry1DBase> Profile(const std::vector<std::string>& soils) {
  auto profile = std::make_unique<TDGeometry1DBase>();
  profile->SetLayerCount(static_cast<int>(soils.size()));
  for (std::size_t i = 0; i < soils.size(); ++i)
    profile->SetMaterialName(static_cast<int>(i), soils[i]);
  return profile;
}

// A document whose geometry creation options have the given attributes.
TConversionRequest RequestWithOptions(const std::string& attributes,
                                      const TSoilGeometry2D* geometry2D = nullptr) {
  TDBrevoRolvaSerializeXMLDoc document;
  // The document keeps only a raw pointer to the profile, while the request gets the shared
  // pointer, so the profile outlives the local document after return.
  auto profile = std::make_shared<TDGeometry1DBase>();
  document.SetProfile(profile.get());
  // The Design element always names Embankment and base.sti, so each case can show whether a
  // design takes those values and a non-design ignores them.
  document.LoadFromString(
      Document(Input("<tns:GeometryCreationOptions PenetrationLength='0' " + attributes +
                     "/><tns:Design EmbankmentMaterialName='Embankment' "
                     "PreviousGeometry2DFilename='base.sti'/>")));
  return MakeConversionRequest(document, profile, "doc.xml", geometry2D);
}

}  // namespace

TEST(ConversionRequestTest, DikeMaterialRules) {
  struct Case {
    const char* given;
    TSoilGeometryType kind;
    std::vector<std::string> profile;
    bool isDesign;
    const char* expected;
  };
  using enum TSoilGeometryType;
  // A given name wins only outside a design. With none given, a 1D profile falls back to its first
  // layer name, or "" when it has no layers, and a 2D geometry gives "". A design always takes the
  // embankment name, even over a given one.
  const Case cases[] = {
      {"Given", SoilGeometry1D, {"Top", "Bottom"}, false, "Given"},
      {"", SoilGeometry1D, {"Top", "Bottom"}, false, "Top"},
      {"", SoilGeometry1D, {}, false, ""},  // no top layer to read
      {"", SoilGeometry2D, {"Top"}, false, ""},
      {"Given", SoilGeometry1D, {"Top"}, true, "Embankment"},
      {"", SoilGeometry2D, {}, true, "Embankment"},
  };
  TDesign design;
  design.EmbankmentMaterialName = "Embankment";
  for (const Case& c : cases)
    EXPECT_EQ(DecideDikeMaterial(c.given, c.kind, *Profile(c.profile), c.isDesign, design),
              c.expected)
        << c.given << " " << static_cast<int>(c.kind) << " " << c.isDesign;
}

TEST(ConversionRequestTest, TakesTheDocumentsValuesAndFiles) {
  TDBrevoRolvaSerializeXMLDoc document;
  auto profile = std::make_shared<TDGeometry1DBase>();
  document.SetProfile(profile.get());
  document.LoadFromFile(TestDataDir() + "/input_1d.xml");
  // No 2D geometry is passed here, so the request's geometry kind comes from the document alone.
  const TConversionRequest request = MakeConversionRequest(document, profile, "doc.xml");
  EXPECT_EQ(request.Profile, profile);
  EXPECT_EQ(request.Files.Output, "section_12_4.sti");
  EXPECT_EQ(request.Files.Document, "doc.xml");
  EXPECT_EQ(request.Files.SoilDatabase, "soils.mdb");
  // Not a design: the base named in the document is no input, nor its values.
  EXPECT_EQ(request.Files.DesignBase, "");
  EXPECT_EQ(request.Design, TDesign{});
  EXPECT_EQ(request.GeometryKind, TSoilGeometryType::SoilGeometry1D);
  EXPECT_EQ(request.DikeMaterial, "Dike clay");
  // These counts are those of the points and PL lines in input_1d.xml.
  EXPECT_EQ(request.SurfaceLine.size(), 9u);
  EXPECT_EQ(request.ExternalPLLines.PLLines.size(), 4u);
  EXPECT_EQ(request.TrafficLoad, document.GetTrafficLoad());
  EXPECT_EQ(request.SlipCircleDefinition, document.GetSlipCircleDefinition());
  EXPECT_EQ(request.SheetPiling.Length, 8.0);
  EXPECT_EQ(request.HorizontalBalanceArea.PlaneCount, 10);
}

TEST(ConversionRequestTest, GeometryKindAndPLLineAssignment) {
  using enum TSoilGeometryType;
  using enum TPLLineAssignment;
  // A 1D profile has no PL lines of its own to keep.
  TConversionRequest r = RequestWithOptions(
      "SoilGeometryType='SoilGeometry1D' PLLineAssignment='DikeFlow' "
      "IsUseOriginalPLLineAssignments='true' IsUseOriginalCalculationOptions='true'");
  // With a 1D profile, IsUseOriginalPLLineAssignments and IsUseOriginalCalculationOptions are
  // dropped, and the assignment applied stays the document's DikeFlow.
  EXPECT_EQ(r.AppliedPLLineAssignment, DikeFlow);
  EXPECT_FALSE(r.IsUseOriginalCalculationOptions);
  EXPECT_EQ(r.Files.Geometry2D, "");

  // The request must hold these same shared objects, not copies, which the pointer comparisons
  // further on check.
  TSoilGeometry2D geometry2D;
  geometry2D.Geometry = std::make_shared<TDGeometry>();
  geometry2D.Soils = std::make_shared<TDSoilList>();
  r = RequestWithOptions(
      "SoilGeometryType='SoilGeometry2D' SoilGeometry2DFilename='g.sti' MaterialForDike='Dike' "
      "PLLineAssignment='DikeFlow' IsUseOriginalPLLineAssignments='true' "
      "IsUseOriginalCalculationOptions='true'",
      &geometry2D);
  // The input checks read the assignment as given; the PL lines are the geometry's own.
  EXPECT_EQ(r.PLLineAssignment, DikeFlow);
  // Only a 2D geometry can keep its own PL lines, so the applied assignment switches to
  // OriginalPLLines while PLLineAssignment keeps the document's value.
  EXPECT_EQ(r.AppliedPLLineAssignment, OriginalPLLines);
  EXPECT_TRUE(r.IsUseOriginalCalculationOptions);
  EXPECT_EQ(r.GeometryKind, SoilGeometry2D);
  EXPECT_EQ(r.Geometry, geometry2D.Geometry);
  EXPECT_EQ(r.GeometrySoils, geometry2D.Soils);
  EXPECT_EQ(r.Files.Geometry2D, "g.sti");
  EXPECT_EQ(r.DikeMaterial, "Dike");

  // A design builds on its 2D base; the document's kind stays for the checks.
  r = RequestWithOptions(
      "SoilGeometryType='SoilGeometry1D' IsDesign='true' MaterialForDike='Dike'");
  // MaterialForDike='Dike' is passed over here: a design's dike material is the Design element's
  // EmbankmentMaterialName.
  EXPECT_EQ(r.DocumentGeometryKind, SoilGeometry1D);
  EXPECT_EQ(r.GeometryKind, SoilGeometry2D);
  EXPECT_EQ(r.DikeMaterial, "Embankment");
  EXPECT_EQ(r.Files.DesignBase, "base.sti");
  EXPECT_EQ(r.Design.PreviousGeometry2DFilename, "base.sti");
  // Inputs lists the document, the soil database, the 2D geometry file and the design base, in
  // that order, with an empty entry when there is no 2D file.
  EXPECT_EQ(r.Files.Inputs(), (std::vector<std::string>{"doc.xml", "soils.mdb", "", "base.sti"}));
}
