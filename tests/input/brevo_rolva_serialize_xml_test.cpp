/*
 * Tests the input document: loading from strings and files, mapping enumeration texts both ways,
 * and reading each input element into its struct. It also checks that elements lacking required
 * attributes are rejected and that the document writes back out. Test-support helpers wrap XML
 * fragments into a full document, and LoadFailure turns a load error into its message so cases can
 * compare text. Round-trip tests load a realistic file and change fields through InputSerializer.
 * They then save with SaveToString, load the text again and compare the result field by field or
 * against a stored file.
 */
#include "input/brevo_rolva_serialize_xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/brevo_rolva_doc.h"
#include "input/input_documents.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace {

// Every load error message starts with this line and a CRLF, followed by the specific field
// message.
const std::string kUnreadable = "The input XML string is unreadable.\r\n";

// Returns the message of an EDSerializeXMLDocBase thrown while loading, or "no failure"; other
// exception types propagate and fail the test.
std::string LoadFailure(const std::string& text) {
  TDBrevoRolvaSerializeXMLDoc doc;
  try {
    doc.LoadFromString(text);
  } catch (const EDSerializeXMLDocBase& e) {
    return e.Message();
  }
  return "no failure";
}

// Every attribute here holds a recognized text, GridPosition included, which differs from its
// construction default of Right.
const char kModel[] =
    "<tns:Model CalculationModel='UpliftVan' ShearStrength='CuMeasured' Probabilistic='true' "
    "SearchMethod='GeneticAlgorithm' GridPosition='Left'/>";

}  // namespace

TEST(BrevoRolvaSerializeXMLTest, DocumentWithoutInputKeepsConstructionValues) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // With an empty input part, the Found flags stay false and every getter returns construction
  // defaults.
  doc.LoadFromString(Document(""));
  EXPECT_FALSE(doc.InputSerializer().Found);
  EXPECT_FALSE(doc.ProfileSerializer().Found);
  EXPECT_EQ(doc.GetCalculationModel(), TCalculationModel::None);
  // Pinning the integer values makes any reordering of these enumerations fail here.
  EXPECT_EQ(static_cast<int>(doc.GetCalculationModel()), 7);
  EXPECT_EQ(static_cast<int>(doc.GetShearStrength()), 6);
  EXPECT_EQ(static_cast<int>(doc.GetSearchMethod()), 2);
  EXPECT_EQ(doc.GetGridPosition(), TGridPosition::Right);
  EXPECT_EQ(doc.GetSlipCircleDefinition(), TSlipCircleDefinition{});
  // -1.7E308 and 36 are the construction defaults of the slip circle definition.
  EXPECT_EQ(doc.GetSlipCircleDefinition().XCoordinateLastUpliftPoint, -1.7E308);
  EXPECT_EQ(doc.GetSlipCircleDefinition().UpliftVanLeftGridVerticalPointCount, 36);
  EXPECT_EQ(doc.GetGeometryCreationOptions().PLLineAssignment, TPLLineAssignment::NoPLLines);
  EXPECT_TRUE(doc.GetSurfaceLine().SurfacePoints.empty());
  EXPECT_EQ(doc.GetCharacteristicPoints(), TCharacteristicPoints{});
  EXPECT_EQ(doc.GetSoilDBName(), "");
}

TEST(BrevoRolvaSerializeXMLTest, EnumerationTextsIgnoreCaseAndFallBack) {
  // Matching ignores case; an unknown or empty text returns the fallback that was passed, as with
  // Janbu and middle.
  EXPECT_EQ(EnumFromText("upliftvan", TCalculationModel::None), TCalculationModel::UpliftVan);
  EXPECT_EQ(EnumFromText("HORIZONTALBALANCE", TCalculationModel::None),
            TCalculationModel::HorizontalBalance);
  EXPECT_EQ(EnumFromText("Janbu", TCalculationModel::None), TCalculationModel::None);
  EXPECT_EQ(EnumFromText("", TCalculationModel::None), TCalculationModel::None);
  EXPECT_EQ(EnumFromText("cugradient", TShearStrength::None), TShearStrength::CUGradient);
  EXPECT_EQ(EnumFromText("geneticalgorithm", TSearchMethod::None), TSearchMethod::GeneticAlgorithm);
  EXPECT_EQ(EnumFromText("left", TGridPosition::Right), TGridPosition::Left);
  EXPECT_EQ(EnumFromText("middle", TGridPosition::Right), TGridPosition::Right);
  EXPECT_EQ(EnumFromText("forbiddenzone", TZonesType::NoZones), TZonesType::ForbiddenZone);
  EXPECT_EQ(EnumFromText("soilgeometry2d", TSoilGeometryType::SoilGeometry1D),
            TSoilGeometryType::SoilGeometry2D);
  EXPECT_EQ(EnumFromText("semitimedependent", TIntrusionVerticalWaterPressure::Standard),
            TIntrusionVerticalWaterPressure::SemiTimeDependent);
  EXPECT_EQ(EnumFromText("dikeflow", TPLLineAssignment::ExpertKnowledge),
            TPLLineAssignment::DikeFlow);
  // Type 0 has no text: nothing maps onto it except the fallback.
  EXPECT_EQ(EnumFromText("", TCharacteristicPointType::DikeToeAtRiver),
            TCharacteristicPointType::DikeToeAtRiver);
  // EnumToText gives an empty text for None values and for values outside the enumeration, such as
  // 9.
  EXPECT_EQ(EnumToText(TCharacteristicPointType::None), "");
  EXPECT_EQ(EnumToText(TCalculationModel::None), "");
  EXPECT_EQ(EnumToText(TShearStrength::CUGradient), "CUGradient");
  EXPECT_EQ(EnumToText(static_cast<TGridPosition>(9)), "");
}

TEST(BrevoRolvaSerializeXMLTest, ModelAndOptionsMapTheirTexts) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // The Input wrapper supplies default SoilDBName and RolvaFileName attributes, which the last two
  // checks read back.
  doc.LoadFromString(
      Document(Input(std::string(kModel) +
                     "<tns:CalculationOptions MinimalCircleDepth='2,5' ZonesType='zoneareas'/>")));
  EXPECT_EQ(doc.GetCalculationModel(), TCalculationModel::UpliftVan);
  EXPECT_EQ(doc.GetShearStrength(), TShearStrength::CuMeasured);
  EXPECT_TRUE(doc.GetProbabilistic());
  EXPECT_EQ(doc.GetSearchMethod(), TSearchMethod::GeneticAlgorithm);
  EXPECT_EQ(doc.GetGridPosition(), TGridPosition::Left);
  // A comma decimal separator is read as a point: '2,5' gives 2.5.
  EXPECT_DOUBLE_EQ(doc.GetMinimalCircleDepth(), 2.5);
  EXPECT_EQ(doc.GetZonesType(), TZonesType::ZoneAreas);
  EXPECT_EQ(doc.GetSoilDBName(), "soils.mdb");
  EXPECT_EQ(doc.GetRolvaFileName(), "out.sti");

  // An absent optional enumeration takes its fallback once its element is present.
  TDBrevoRolvaSerializeXMLDoc other;
  // Janbu and x are unknown and fall back to None, 'maybe' reads as false, and lowercase 'grid'
  // still maps; GridPosition is absent and keeps Right.
  other.LoadFromString(
      Document(Input("<tns:Model CalculationModel='Janbu' ShearStrength='x' Probabilistic='maybe' "
                     "SearchMethod='grid'/>")));
  EXPECT_EQ(other.GetCalculationModel(), TCalculationModel::None);
  EXPECT_EQ(other.GetShearStrength(), TShearStrength::None);
  EXPECT_FALSE(other.GetProbabilistic());
  EXPECT_EQ(other.GetSearchMethod(), TSearchMethod::Grid);
  EXPECT_EQ(other.GetGridPosition(), TGridPosition::Right);
}

TEST(BrevoRolvaSerializeXMLTest, SurfaceLineTakesEveryChildAsAPoint) {
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString(
      Document(Input("<tns:SurfaceLine><a XCoord='0' YCoord='1'/><tns:SurfacePoint XCoord='12,5' "
                     "YCoord='2.5'/><Item XCoord='20' YCoord='bad'/></tns:SurfaceLine>")));
  // Children of any name count as points; the unreadable YCoord 'bad' becomes 0.0 instead of
  // failing the load.
  EXPECT_EQ(doc.GetSurfaceLine().SurfacePoints,
            (TSurfacePoints{{0.0, 1.0}, {12.5, 2.5}, {20.0, 0.0}}));
  // A missing XCoord fails, and the message uses the child's own element name, Item.
  EXPECT_EQ(LoadFailure(Document(Input("<tns:SurfaceLine><Item YCoord='1'/></tns:SurfaceLine>"))),
            kUnreadable + "Field XCoord is required for node Item.");
}

TEST(BrevoRolvaSerializeXMLTest, CharacteristicPointsAreStoredByType) {
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString(Document(Input(
      "<tns:CharacteristicPoints>"
      "<tns:CharacteristicPoint CharacteristicPointType='DikeTopAtRiver' XCoord='1' YCoord='5'/>"
      "<tns:CharacteristicPoint CharacteristicPointType='dikeToeAtPolder' XCoord='9' YCoord='0'/>"
      "<tns:CharacteristicPoint CharacteristicPointType='Ditch' XCoord='7' YCoord='-1'/>"
      "<tns:CharacteristicPoint CharacteristicPointType='DikeTopAtRiver' XCoord='2' YCoord='6'/>"
      "</tns:CharacteristicPoints>")));
  const TCharacteristicPoints points = doc.GetCharacteristicPoints();
  // Points are stored by type, so the later DikeTopAtRiver at (2, 6) overwrites the earlier one at
  // (1, 5).
  EXPECT_EQ(points[3], (TCharacteristicPoint{TCharacteristicPointType::DikeTopAtRiver, 2.0, 6.0}));
  // The type text 'dikeToeAtPolder' matches in any case and lands at index 5.
  EXPECT_EQ(points[5], (TCharacteristicPoint{TCharacteristicPointType::DikeToeAtPolder, 9, 0}));
  // Ditch is not a type text, so it lands at index 0 with type None but keeps its coordinates.
  EXPECT_EQ(points[0], (TCharacteristicPoint{TCharacteristicPointType::None, 7.0, -1.0}));
  EXPECT_EQ(points[1], TCharacteristicPoint{});
  // Only types 3 and 5 are set; None and the out-of-range 7 report false.
  const std::vector<bool> expectedSet = {false, false, true, false, true, false};
  for (int type = 1; type <= 6; ++type)
    EXPECT_EQ(IsCharacteristicPointSet(points, static_cast<TCharacteristicPointType>(type)),
              expectedSet[type - 1])
        << type;
  EXPECT_FALSE(IsCharacteristicPointSet(points, TCharacteristicPointType::None));
  EXPECT_FALSE(IsCharacteristicPointSet(points, static_cast<TCharacteristicPointType>(7)));
}

TEST(BrevoRolvaSerializeXMLTest, ExternalPLLinesKeepTheirPointsInOrder) {
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString(
      Document(Input("<tns:ExternalPLLines>"
                     "<tns:PLLines IsPhreatic='Yes' BoundaryLayer='3'><p XCoord='0' YCoord='1'/>"
                     "<p XCoord='10' YCoord='2'/></tns:PLLines>"
                     "<tns:PLLines IsPhreatic='0' BoundaryLayer='x'/>"
                     "</tns:ExternalPLLines>")));
  const TExternalPLLines lines = doc.GetExternalPLLines();
  ASSERT_EQ(lines.PLLines.size(), 2u);
  // IsPhreatic 'Yes' reads as true and '0' as false; BoundaryLayer 'x' becomes 0; a PL line
  // without children has no points.
  EXPECT_EQ(lines.PLLines[0], (TExternalPLLine{{{0, 1}, {10, 2}}, 3, true}));
  EXPECT_EQ(lines.PLLines[1], (TExternalPLLine{{}, 0, false}));
}

TEST(BrevoRolvaSerializeXMLTest, PresentElementsNeedTheirRequiredAttributes) {
  struct TCase {
    std::string element;
    std::string message;
  };
  // Each case leaves out exactly one required attribute; an empty RolvaFileName counts as missing.
  const std::vector<TCase> cases = {
      {Input("", "RolvaFileName='a.sti'"),
       "Field SoilDBName is required for node tns:BrevoRolvaInput."},
      {Input("", "SoilDBName='a.mdb' RolvaFileName=''"),
       "Field RolvaFileName is required for node tns:BrevoRolvaInput."},
      {Input("<tns:Model CalculationModel='Bishop' ShearStrength='CPhi' SearchMethod='Grid'/>"),
       "Field Probabilistic is required for node tns:Model."},
      {Input("<tns:CalculationOptions MinimalCircleDepth='1'/>"),
       "Field ZonesType is required for node tns:CalculationOptions."},
      {Input("<tns:GeometryCreationOptions SoilGeometryType='SoilGeometry1D'/>"),
       "Field PenetrationLength is required for node tns:GeometryCreationOptions."},
      {Input("<tns:Design EmbankmentMaterialName='x'/>"),
       "Field PreviousGeometry2DFilename is required for node tns:Design."},
      {Input("<tns:TrafficLoad XCoordinateAtRiver='1' XCoordinateAtPolder='2'/>"),
       "Field Load is required for node tns:TrafficLoad."},
      {Input("<tns:CharacteristicPoints><tns:CharacteristicPoint XCoord='1' YCoord='2'/>"
             "</tns:CharacteristicPoints>"),
       "Field CharacteristicPointType is required for node tns:CharacteristicPoint."},
  };
  for (const TCase& c : cases) EXPECT_EQ(LoadFailure(Document(c.element)), kUnreadable + c.message);
}

TEST(BrevoRolvaSerializeXMLTest, GeometryCreationOptionsWithOnlyPenetrationLength) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // PenetrationLength is the only required attribute here; all other fields keep their defaults.
  doc.LoadFromString(Document(Input("<tns:GeometryCreationOptions PenetrationLength='1.5'/>")));
  const TGeometryCreationOptions o = doc.GetGeometryCreationOptions();
  EXPECT_EQ(o.SoilGeometryType, TSoilGeometryType::SoilGeometry1D);
  EXPECT_EQ(o.PLLineAssignment, TPLLineAssignment::ExpertKnowledge);
  EXPECT_EQ(o.IntrusionVerticalWaterPressure, TIntrusionVerticalWaterPressure::Standard);
  EXPECT_FALSE(o.IsDrySituation || o.IsDesign || o.IsUseOriginalCalculationOptions ||
               o.IsUseOriginalPLLineAssignments);
  EXPECT_EQ(o.MaterialForDike, "");
  EXPECT_DOUBLE_EQ(o.PenetrationLength, 1.5);
}

TEST(BrevoRolvaSerializeXMLTest, ElementsAreFoundByTheDeclaredInputPrefix) {
  // Declares the prefix in: for the input namespace; the serializer stores it with the colon.
  const std::string declared = Declaration("in", "/2008/BrevoRolvaInputDefinition");
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString(Document(
      Input("<in:Model CalculationModel='Spencer' ShearStrength='CPhi' Probabilistic='false' "
            "SearchMethod='Grid'/><wrapper><in:SheetPiling XCoordinate='1' YCoordinate='2' "
            "ZCoordinate='3' Length='4'/></wrapper><tns:TrafficLoad/>"),
      declared));
  EXPECT_EQ(doc.InputSerializer().Prefix, "in:");
  EXPECT_EQ(doc.GetCalculationModel(), TCalculationModel::Spencer);
  // Found at any depth below the input element.
  EXPECT_EQ(doc.GetSheetPiling(), (TSheetPiling{1, 2, 3, 4}));
  // With its own prefix declared, "tns:" names are not the input's.
  EXPECT_EQ(doc.GetTrafficLoad(), TTrafficLoad{});
}

TEST(BrevoRolvaSerializeXMLTest, RealisticDocumentReadsEveryElement) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // The realistic file fills every input element and a five-layer profile, so each getter is
  // checked against a known value.
  doc.LoadFromFile(TestDataDir() + "/input_1d.xml");
  EXPECT_EQ(doc.FileIdentification().Description, "Dike section 12-4, 1D soil profile");
  EXPECT_EQ(doc.GetSoilDBName(), "soils.mdb");
  EXPECT_EQ(doc.GetRolvaFileName(), "section_12_4.sti");
  EXPECT_EQ(doc.GetSurfaceLine().SurfacePoints.size(), 9u);
  for (int type = 1; type <= 6; ++type)
    EXPECT_TRUE(IsCharacteristicPointSet(doc.GetCharacteristicPoints(),
                                         static_cast<TCharacteristicPointType>(type)));
  ASSERT_EQ(doc.GetExternalPLLines().PLLines.size(), 4u);
  EXPECT_EQ(doc.GetExternalPLLines().PLLines[1].Points.size(), 1u);
  EXPECT_EQ(doc.GetCalculationModel(), TCalculationModel::Bishop);
  EXPECT_EQ(doc.GetZoneAreas().SafetyFactorZone1B, 1.11);
  EXPECT_TRUE(doc.GetForbiddenZone().IsXEntryMaxUsed);
  EXPECT_EQ(doc.GetTrafficLoad().Load, 13.0);
  EXPECT_EQ(doc.GetHorizontalBalanceArea().PlaneCount, 10);
  EXPECT_EQ(doc.GetSlipCircleDefinition().BishopGridHorizontalPointCount, 10);
  EXPECT_EQ(doc.GetSlipCircleDefinition().GridSizeDetermination, TGridSizeDetermination::Specified);
  EXPECT_EQ(doc.GetSheetPiling().Length, 8.0);
  EXPECT_EQ(doc.GetGeometryCreationOptions().MaterialForDike, "Dike clay");
  EXPECT_EQ(doc.GetDesign().PreviousGeometry2DFilename, "section_12_4_old.sti");
  // Dereferenced without a check: the loaded file includes a profile.
  const TDGeometry1DBase& profile = *doc.GetProfile();
  EXPECT_EQ(profile.Name, "Section 12-4");
  EXPECT_EQ(profile.LayerCount(), 5);
  EXPECT_EQ(profile.GetMaterialName(4), "Sand");
  EXPECT_EQ(profile.BottomLevel, -20.0);
  EXPECT_EQ(profile.GetInBetweenSandLayer(), 2);
  EXPECT_EQ(profile.GetInfiltrationLayer(), 3);
  EXPECT_EQ(profile.GetBottomSandLayer(), 4);
}

TEST(BrevoRolvaSerializeXMLTest, SavedDocumentReadsBackWithNumberedPrefixes) {
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromFile(TestDataDir() + "/input_1d.xml");
  doc.InputSerializer().GeometryCreationOptions.IsDesign = true;
  doc.InputSerializer().SlipCircleDefinition.UpliftVanTangentLinesDistance = 1.0 / 3.0;
  const std::string text = doc.SaveToString();
  // rfind from position 0 is a starts-with check: the declaration, then a root element declaring
  // tns, tns1, tns2 and tns3 in this fixed order.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><tns:BrevoRolvaDoc "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:tns=\"" +
                           NamespaceURIFor("/2008/BrevoRolvaDocDefinition") + "\" xmlns:tns1=\"" +
                           NamespaceURIFor("/2008/FileIdentificationDefinition") +
                           "\" xmlns:tns2=\"" + NamespaceURIFor("/2008/BrevoRolvaInputDefinition") +
                           "\" xmlns:tns3=\"" + NamespaceURIFor("/2008/ProfileDefinition") +
                           "\"><tns:FileIdentification Application=\"Brevo\"",
                       0),
            0u);
  // The input element itself keeps the tns: prefix, while its children are written with tns2:.
  EXPECT_NE(text.find("<tns:BrevoRolvaInput SoilDBName=\"soils.mdb\" "
                      "RolvaFileName=\"section_12_4.sti\"><tns2:SurfaceLine><tns2:SurfacePoint "
                      "XCoord=\"0\" YCoord=\"0.5\"/>"),
            std::string::npos);
  // Doubles are written with 12 significant digits, so 1/3 appears as 0.333333333333.
  EXPECT_NE(text.find("UpliftVanTangentLinesDistance=\"0.333333333333\""), std::string::npos);
  EXPECT_NE(text.find("<tns3:Layers><tns3:Layer ID=\"L0\""), std::string::npos);

  TDBrevoRolvaSerializeXMLDoc back;
  back.LoadFromString(text);
  const TDBrevoRolvaSerializeXML& a = doc.InputSerializer();
  const TDBrevoRolvaSerializeXML& b = back.InputSerializer();
  EXPECT_EQ(b.SurfaceLine, a.SurfaceLine);
  EXPECT_EQ(b.CharacteristicPoints, a.CharacteristicPoints);
  EXPECT_EQ(b.ExternalPLLines, a.ExternalPLLines);
  EXPECT_EQ(b.SoilDBName, a.SoilDBName);
  EXPECT_EQ(b.RolvaFileName, a.RolvaFileName);
  EXPECT_EQ(b.CalculationModel, a.CalculationModel);
  EXPECT_EQ(b.ShearStrength, a.ShearStrength);
  EXPECT_EQ(b.Probabilistic, a.Probabilistic);
  EXPECT_EQ(b.SearchMethod, a.SearchMethod);
  EXPECT_EQ(b.GridPosition, a.GridPosition);
  EXPECT_EQ(b.MinimalCircleDepth, a.MinimalCircleDepth);
  EXPECT_EQ(b.ZonesType, a.ZonesType);
  EXPECT_EQ(b.ZoneAreas, a.ZoneAreas);
  EXPECT_EQ(b.ForbiddenZone, a.ForbiddenZone);
  EXPECT_EQ(b.TrafficLoad, a.TrafficLoad);
  EXPECT_EQ(b.HorizontalBalanceArea, a.HorizontalBalanceArea);
  EXPECT_EQ(b.SheetPiling, a.SheetPiling);
  EXPECT_EQ(b.GeometryCreationOptions, a.GeometryCreationOptions);
  EXPECT_EQ(b.Design, a.Design);
  EXPECT_EQ(b.SlipCircleDefinition.BishopGridVerticalPointCount,
            a.SlipCircleDefinition.BishopGridVerticalPointCount);
  // 12 significant digits survive the trip.
  EXPECT_NEAR(b.SlipCircleDefinition.UpliftVanTangentLinesDistance, 1.0 / 3.0, 1e-12);
  // The creation stamp is written and read back unchanged.
  EXPECT_EQ(back.FileIdentification().Created, doc.FileIdentification().Created);
}

TEST(BrevoRolvaSerializeXMLTest, WritingRefusesIncompleteValues) {
  auto saveFailure = [](TDBrevoRolvaSerializeXMLDoc& doc) -> std::string {
    try {
      doc.SaveToString();
    } catch (const EError& e) {
      return e.Message();
    }
    return "no failure";
  };
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromFile(TestDataDir() + "/input_1d.xml");
  // Design mode with an empty EmbankmentMaterialName makes writing fail before anything else is
  // checked.
  doc.InputSerializer().GeometryCreationOptions.IsDesign = true;
  doc.InputSerializer().Design.EmbankmentMaterialName = "";
  EXPECT_EQ(saveFailure(doc),
            "For design mode EmbankmentMaterialName and PreviousGeometry2DFilename should be "
            "assigned");
  doc.InputSerializer().GeometryCreationOptions.IsDesign = false;
  doc.InputSerializer().CalculationModel = TCalculationModel::None;
  // The expected text keeps the double space exactly as written.
  EXPECT_EQ(saveFailure(doc), "Field CalculationModel is required  for node tns2:Model.");
  doc.InputSerializer().SurfaceLine.SurfacePoints.clear();
  // An empty surface line fails as an assertion, not with a field message.
  EXPECT_THROW(doc.SaveToString(), EAssertionFailed);
}

TEST(BrevoRolvaSerializeXMLTest, WrittenInputElementKeepsItsNamesAndOrder) {
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromFile(TestDataDir() + "/input_1d.xml");
  doc.InputSerializer().GeometryCreationOptions.IsDesign = true;
  const std::string text = doc.SaveToString();
  const std::size_t start = text.find("<tns:BrevoRolvaInput");
  const std::string end = "</tns:BrevoRolvaInput>";
  const std::size_t stop = text.find(end);
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(stop, std::string::npos);
  // The input section is compared byte for byte with a stored file, so any change in element
  // names, attribute order or number format breaks it.
  EXPECT_EQ(text.substr(start, stop + end.size() - start),
            ReadBytes(TestDataDir() + "/input_1d_written_input.xml"));
}
