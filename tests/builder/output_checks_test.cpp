#include "builder/output_checks.h"

#include <gtest/gtest.h>

#include "builder/builder_error.h"
#include "geometry/geometry_fixtures.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

namespace {

std::string CheckMessage(const TDGeometry& g, const TSurfacePoints& surface,
                         const std::string& geometryMessage = "",
                         TLayerSource source = TLayerSource::SoilProfile) {
  try {
    CheckOutputGeometry(g, surface, geometryMessage, source);
    return "";
  } catch (const ECreateRolvaProject& e) {
    return e.Message();
  }
}

}  // namespace

TEST(OutputChecksTest, PolylinesCoincideBothWaysWithinTheTolerance) {
  const TSurfacePoints stepped = {{0, 0}, {5, 0}, {5, 2}, {10, 2}};
  struct TCase {
    const char* Name;
    TSurfacePoints Other;
    bool Expected;
  };
  const std::vector<TCase> cases = {
      {"the same", stepped, true},
      {"extra points on the way", {{0, 0}, {2.5, 0}, {5, 0}, {5, 1}, {5, 2}, {10, 2}}, true},
      {"within the tolerance", {{0, 0.0009}, {5, 0}, {5, 2}, {10, 2}}, true},
      {"off by more", {{0, 0.0015}, {5, 0}, {5, 2}, {10, 2}}, false},
      {"the step missing", {{0, 0}, {5, 0}, {10, 2}}, false},
      {"stops short", {{0, 0}, {5, 0}, {5, 2}, {9, 2}}, false},
      {"reaches beyond", {{0, 0}, {5, 0}, {5, 2}, {11, 2}}, false},
      {"nothing", {}, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PolylinesCoincide(c.Other, stepped, 0.001), c.Expected) << c.Name;
    EXPECT_EQ(PolylinesCoincide(stepped, c.Other, 0.001), c.Expected) << c.Name;
  }
}

TEST(OutputChecksTest, RefusesAGeometryThatCannotBeWrittenAndCarriesTheGeometryMessage) {
  TDSoilList soils;
  soils.SetDefinition(&SoilDefinition());
  soils.AddItem(-1)->Name = "Clay";
  const TSurfacePoints surface = {{0, 0}, {10, 0}};
  const std::string prefix = "The geometry built from the soil profile and the surface line ";

  TDGeometry none;
  EXPECT_EQ(CheckMessage(none, surface, "Regeneration failed"),
            prefix + "has no layer (geometry message: Regeneration failed)");

  TDGeometry good;
  AddLine(good, {{0, -5}, {10, -5}});
  AddLine(good, {{0, 0}, {10, 0}});
  good.SetLayerMaterialName(1, "Clay");
  good.SoilList = &soils;
  good.ExtendLeft(0);
  EXPECT_EQ(CheckMessage(good, surface), "");
  EXPECT_EQ(CheckMessage(good, {{0, 0}, {5, 1}, {10, 0}}),
            prefix + "has a top boundary that does not follow the surface line");

  good.SetLayerMaterialName(1, "Peat");
  EXPECT_EQ(CheckMessage(good, surface),
            prefix + "has layer 1 of soil \"Peat\", which is not in the soil list");
  good.SetLayerMaterialName(1, "");
  EXPECT_EQ(CheckMessage(good, surface).rfind(prefix + "is not valid: ", 0), 0u);
}

// The message names what the layers were built from; the rest of each text
// stays as it is.
TEST(OutputChecksTest, TheMessageNamesWhatTheGeometryWasBuiltFrom) {
  const TSurfacePoints surface = {{0, 0}, {10, 0}};
  const TDGeometry none;
  const std::vector<std::pair<TLayerSource, std::string>> cases = {
      {TLayerSource::SoilProfile, "the soil profile"},
      {TLayerSource::GeometryFile, "the geometry file"},
      {TLayerSource::DesignBase, "the base geometry file"},
  };
  for (const auto& [source, name] : cases)
    EXPECT_EQ(CheckMessage(none, surface, "", source),
              "The geometry built from " + name + " and the surface line has no layer");
}

// A geometry a surface cut stopped on is refused with the stop's cause: with
// the reason the checks find, and also where they find none, since the
// surface was never made part of it.
TEST(OutputChecksTest, AGeometryWhoseCutStoppedIsRefusedWithTheCause) {
  TDSoilList soils;
  soils.SetDefinition(&SoilDefinition());
  soils.AddItem(-1)->Name = "Clay";
  const TSurfacePoints surface = {{0, 0}, {10, 0}};
  const std::string prefix = "The geometry built from the soil profile and the surface line ";
  auto refusal = [&](const TDGeometry& g) {
    try {
      RefuseUncutGeometry(g, surface, "Stopped", TLayerSource::SoilProfile);
    } catch (const ECreateRolvaProject& e) {
      return e.Message();
    }
    return std::string("(no refusal)");
  };
  EXPECT_EQ(refusal(TDGeometry()), prefix + "has no layer (geometry message: Stopped)");
  TDGeometry followsSurface;
  AddLine(followsSurface, {{0, -5}, {10, -5}});
  AddLine(followsSurface, {{0, 0}, {10, 0}});
  followsSurface.SetLayerMaterialName(1, "Clay");
  followsSurface.SoilList = &soils;
  followsSurface.ExtendLeft(0);
  EXPECT_EQ(refusal(followsSurface), prefix + "could not be finished (geometry message: Stopped)");
}
