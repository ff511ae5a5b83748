/*
 * Checks the tests run on a built geometry before it is written. PolylinesCoincide decides whether
 * two polylines lie on each other within a tolerance. CheckOutputGeometry and RefuseUncutGeometry
 * refuse a geometry with a message that names its layer source and carries the geometry's own
 * message. The polyline tests compare the function with hand-picked cases, with a brute-force
 * search over every segment on random lines, and with the exact distance around the tolerance.
 * CheckMessage turns the builder error into text, where empty means accepted.
 */
#include "builder/output_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "builder/builder_error.h"
#include "geometry/geometry_fixtures.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

namespace {

// Returns the builder error's message, or an empty string when the geometry passes; the defaults
// are no geometry message and the soil profile as source.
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
  // Against tolerance 0.001, a start 0.0009 off passes and 0.0015 off fails; without the step the
  // line cuts diagonally from (5,0) to (10,2), away from the corner.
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
    // Each case runs in both orders, because coinciding must hold both ways: a line that stops
    // short lies on the stepped line, but the stepped line's end is off it.
    EXPECT_EQ(PolylinesCoincide(c.Other, stepped, 0.001), c.Expected) << c.Name;
    EXPECT_EQ(PolylinesCoincide(stepped, c.Other, 0.001), c.Expected) << c.Name;
  }
}

// On lines in X order each point's search starts where the one before left
// off: the answer must be that of looking at every segment.
TEST(OutputChecksTest, PolylinesInXOrderCoincideAsWhenEverySegmentIsLookedAt) {
  // A fixed seed keeps the random lines the same on every run.
  std::mt19937 random(9);
  // Gives whole hundredths from 0 up to range minus one, so at(20) yields 0 to 0.19.
  auto at = [&random](int range) {
    return static_cast<int>(random() % static_cast<unsigned>(range)) * 0.01;
  };
  // The reference check projects each point on every segment, clamps t to [0, 1] to stay on the
  // segment, and compares a zero-length segment with its start.
  auto allOn = [](const TSurfacePoints& points, const TSurfacePoints& line) {
    return std::all_of(points.begin(), points.end(), [&line](const TSurfacePoint& p) {
      for (std::size_t i = 1; i < line.size(); ++i) {
        const TSurfacePoint& a = line[i - 1];
        const double dx = line[i].X - a.X, dy = line[i].Y - a.Y;
        const double square = dx * dx + dy * dy;
        const double t =
            square > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / square, 0.0, 1.0) : 0;
        if (std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy) <= 0.001) return true;
      }
      return false;
    });
  };
  int coinciding = 0, apart = 0;
  for (int n = 0; n < 300; ++n) {
    TSurfacePoints line{{0, at(20)}};
    // X steps of 0 make vertical steps, and X never decreases, so the line stays in X order.
    for (int i = 0; i < 12; ++i) line.push_back({line.back().X + at(4), at(20)});  // steps too
    // The line again with its midpoints, one point of it now and then moved.
    TSurfacePoints along;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0)
        along.push_back({(line[i - 1].X + line[i].X) / 2, (line[i - 1].Y + line[i].Y) / 2});
      along.push_back(line[i]);
    }
    // On odd runs one point rises by 0 to 0.02, which may or may not take it off the line, so both
    // answers occur.
    if (n % 2 == 1) along[random() % along.size()].Y += at(3);
    const bool expected = allOn(along, line) && allOn(line, along);
    EXPECT_EQ(PolylinesCoincide(along, line, 0.001), expected) << n;
    EXPECT_EQ(PolylinesCoincide(line, along, 0.001), expected) << n;
    (expected ? coinciding : apart) += 1;
  }
  // These counts make sure the random lines really tried both outcomes.
  EXPECT_GT(coinciding, 100);
  EXPECT_GT(apart, 50);
}

// A point just past the end of a line, in every direction and at distances
// around the tolerance (where the cheap bounds hand over to the distance
// itself): it lies on the line exactly when its distance says so.
TEST(OutputChecksTest, PointsAtTheToleranceAreDecidedByTheirDistance) {
  const TSurfacePoints line = {{0, 0}, {10, 0}};
  const double tolerance = 0.001;
  int near = 0, far = 0;
  for (int degrees = 0; degrees < 90; degrees += 3) {
    const double angle = degrees * std::acos(-1.0) / 180;
    // Distances from half the tolerance to one and a half times it, including factors within 1e-12
    // of 1 and the factors √½ and √2.
    for (double factor : {0.5, 0.7071067811865476, 1 - 1e-6, 1 - 1e-9, 1 - 1e-12, 1.0, 1 + 1e-12,
                          1 + 1e-9, 1 + 1e-6, 1.4142135623730951, 1.5}) {
      const TSurfacePoint p{10 + factor * tolerance * std::cos(angle),
                            factor * tolerance * std::sin(angle)};
      const bool expected = std::hypot(p.X - 10, p.Y) <= tolerance;
      // The point is added as a third point of an otherwise matching line, so it alone decides the
      // answer.
      EXPECT_EQ(PolylinesCoincide({{0, 0}, {10, 0}, p}, line, tolerance), expected)
          << degrees << " " << factor;
      (expected ? near : far) += 1;
    }
  }
  EXPECT_GT(near, 100);
  EXPECT_GT(far, 100);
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
  // Only the start of the message is checked; the text after the prefix comes from the geometry's
  // own validation.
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
  // An empty geometry fails at once, so only the source name differs between messages, and an
  // empty geometry message adds no parenthesis.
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
  // Gives the refusal's text, or a marker when the call returns without throwing.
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
  // Even a geometry that follows the surface is refused, with the stop's cause in place of any
  // reason the checks would find.
  EXPECT_EQ(refusal(followsSurface), prefix + "could not be finished (geometry message: Stopped)");
}
