// A 2D geometry file's own PL lines and loose curves: the model gets the
// document's PL lines and the file's layers, nothing else of the file.
#include <gtest/gtest.h>

#include "driver/calculation_container.h"
#include "geometry/geometry_fixtures.h"
#include "platform/temp_folder.h"
#include "platform/text_file.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "support/example_soils.h"
#include "support/test_text.h"

namespace {

std::unique_ptr<TDSoil> NamedSoil(const std::string& name) {
  auto soil = std::make_unique<TDSoil>();
  soil->SetName(name);
  return soil;
}

// A geometry file of sand below clay from X 0 to 100, wider than the surface
// line (10 to 90), so that the builder cuts it and traces its layers anew.
// With `ownLines` it also holds two PL lines inside the layers and a loose
// curve, all reaching across the surface line's width: traced along, they
// would make layers of their own.
void WriteGeometryFile(const std::string& fileName, bool ownLines) {
  TDSoilList soils;
  soils.SetDefinition(&SoilDefinition());
  soils.AddSoil(NamedSoil("Sand"));
  soils.AddSoil(NamedSoil("Clay"));
  soils.SetDefinition(&SoilDefinition());  // the soils added take it too
  TDGeometry g;
  AddLine(g, {{0, -10}, {100, -10}});
  AddLine(g, {{0, -4}, {100, -4}});
  AddLine(g, {{0, 0}, {100, 0}});
  g.SetLayerMaterialName(1, "Sand");
  g.SetLayerMaterialName(2, "Clay");
  if (ownLines) {
    AddLine(g, {{0, -2}, {10, -2}, {90, -2}, {100, -2}}, true);
    AddLine(g, {{0, -7}, {10, -7}, {90, -7}, {100, -7}}, true);
    g.PhreaticLine = 1;
    TDGeometryPoint from(10, -5.5, 0), to(90, -5.5, 0);
    TDGeometryCurve loose;
    loose.AddPoint(&from);
    loose.AddPoint(&to);
    EXPECT_TRUE(g.AddCurve(&loose));
  }
  TTextFile f = TTextFile::CreateWrite(fileName);
  soils.WriteToText(f, TDSoilList::FileVersion);
  g.WriteGeometrySection(f);
  f.Close();
}

std::string Document(const TTempFolder& folder, const std::string& name) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<tns:BrevoRolvaDoc xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xmlns:tns="http://www.calvorn.example/2008/BrevoRolvaDocDefinition"
    xmlns:tns1="http://www.calvorn.example/2008/FileIdentificationDefinition"
    xmlns:tns2="http://www.calvorn.example/2008/BrevoRolvaInputDefinition"
    xmlns:tns3="http://www.calvorn.example/2008/ProfileDefinition">
  <tns:FileIdentification Application="Brevo" Version="3.2.1" Company="Calvorn"
      Created="2009-06-02T09:15:00.000Z" Description="geometry file with lines of its own"/>
  <tns:BrevoRolvaInput SoilDBName=")" +
         folder.File("soils.mdb") + R"(" RolvaFileName=")" + folder.File(name + ".sti") + R"(">
    <tns2:SurfaceLine>
      <tns2:SurfacePoint XCoord="10" YCoord="0"/>
      <tns2:SurfacePoint XCoord="40" YCoord="0"/>
      <tns2:SurfacePoint XCoord="45" YCoord="3"/>
      <tns2:SurfacePoint XCoord="55" YCoord="3"/>
      <tns2:SurfacePoint XCoord="60" YCoord="0"/>
      <tns2:SurfacePoint XCoord="90" YCoord="0"/>
    </tns2:SurfaceLine>
    <tns2:ExternalPLLines>
      <tns2:PLLines IsPhreatic="true" BoundaryLayer="0">
        <tns2:PLPoint XCoord="10" YCoord="2"/>
        <tns2:PLPoint XCoord="45" YCoord="2"/>
        <tns2:PLPoint XCoord="60" YCoord="-0.5"/>
        <tns2:PLPoint XCoord="90" YCoord="-1"/>
      </tns2:PLLines>
      <tns2:PLLines IsPhreatic="false" BoundaryLayer="0">
      </tns2:PLLines>
      <tns2:PLLines IsPhreatic="false" BoundaryLayer="0">
        <tns2:PLPoint XCoord="10" YCoord="1"/>
        <tns2:PLPoint XCoord="90" YCoord="0.5"/>
      </tns2:PLLines>
    </tns2:ExternalPLLines>
    <tns2:Model CalculationModel="Bishop" ShearStrength="CPhi" Probabilistic="false"
        SearchMethod="Grid" GridPosition="Right"/>
    <tns2:CalculationOptions MinimalCircleDepth="1" ZonesType="NoZones"/>
    <tns2:GeometryCreationOptions SoilGeometryType="SoilGeometry2D"
        SoilGeometry2DFilename=")" +
         folder.File(name + ".geo") + R"(" XOffsetSoilGeometry2DOrigin="0"
        MaterialForDike="Dike clay" PLLineAssignment="ExpertKnowledge" IsDrySituation="false"
        IntrusionVerticalWaterPressure="Standard" PenetrationLength="0" IsDesign="false"/>
  </tns:BrevoRolvaInput>
</tns:BrevoRolvaDoc>
)";
}

// Converts <name>.geo through a document naming it; the geometry section of
// the model written.
std::string ConvertedGeometrySection(const TTempFolder& folder, const std::string& name) {
  TSTDCalculationContainer container;
  try {
    container.Run(Document(folder, name));
  } catch (const EError& e) {
    ADD_FAILURE() << name << ": " << e.Message();
    return "";
  }
  const std::string written = ReadBytes(folder.File(name + ".sti"));
  const std::size_t from = written.find("[GEOMETRY DATA]");
  const std::size_t to = written.find("[END OF GEOMETRY DATA]");
  EXPECT_TRUE(from != std::string::npos && to != std::string::npos) << name;
  return from == std::string::npos || to == std::string::npos ? ""
                                                              : written.substr(from, to - from);
}

}  // namespace

TEST(GeometryFileLinesTest, TheFilesOwnPLLinesAndLooseCurvesDoNotReachTheModel) {
  TTempFolder folder;
  TSoilDatabaseWriter db;
  FillExampleSoils(db);
  db.Write(folder.File("soils.mdb"));
  WriteGeometryFile(folder.File("plain.geo"), false);
  WriteGeometryFile(folder.File("lines.geo"), true);

  const std::string plain = ConvertedGeometrySection(folder, "plain");
  const std::string lines = ConvertedGeometrySection(folder, "lines");
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(lines, plain) << "the file's own lines changed the model";

  TDGeometry written;
  ASSERT_TRUE(written.ReadGeometryFile(folder.File("lines.sti"), nullptr));
  // The sand, the clay and the dike on top; the document's three PL lines
  // (the empty second one along the bottom).
  EXPECT_EQ(written.LayerCount(), 3);
  EXPECT_EQ(written.PLLineCount(), 3);
  for (int i = 1; i <= written.CurveCount(); ++i) {
    const TDGeometryCurve* curve = written.CurveAtIndex(i);
    EXPECT_TRUE(written.CurveOnBoundary(curve) || written.CurveOnPLLine(curve))
        << "curve " << i << " lies on no boundary and no PL line";
  }
}
