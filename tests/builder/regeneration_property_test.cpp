// Regeneration and the surface cut on generated profiles and surfaces: each
// case either stops with a message or yields a layered geometry that matches
// the profile, the dike body and the open air above the surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "builder/output_checks.h"
#include "builder/surface_cut.h"
#include "builder/surface_fixtures.h"
#include "builder/surface_profile.h"
#include "geometry/geometry_base.h"
#include "geometry/geometry_svg.h"
#include "regeneration/regeneration.h"

namespace {

struct TProfileCase {
  double Left = 0;
  double Right = 0;
  std::vector<double> Tops;  // from the top layer down; equal tops allowed
  double Bottom = 0;
  std::vector<TSurfacePoint> Surface;

  double LayerBottom(std::size_t i) const { return i + 1 < Tops.size() ? Tops[i + 1] : Bottom; }
  std::string LayerName(std::size_t i) const { return "L" + std::to_string(i); }
};

// Plain modulo arithmetic on a fixed-seed Mersenne Twister, so that a seed
// gives the same case with every standard library.
// The fringe cases are those real measurements give: surface points within
// a few millimetres of a profile level, walls at either end of the surface
// line, and layers a few millimetres thick.
class TCaseGenerator {
 public:
  TCaseGenerator(std::uint32_t seed, bool fringe = false) : random_(seed), fringe_(fringe) {}

  TProfileCase Next() {
    TProfileCase c;
    c.Left = Millimetres(-20000, 20000);
    c.Right = c.Left + Millimetres(5000, 80000);
    int layers = Between(1, 6);
    for (int i = 0; i < layers; ++i) {
      // Levels on a coarse grid now and then, so that tops coincide.
      double top = Between(0, 2) == 0 ? Between(-20, 0) * 0.5 : Millimetres(-10000, 0);
      c.Tops.push_back(top);
    }
    std::sort(c.Tops.rbegin(), c.Tops.rend());
    if (fringe_) ThinSomeLayers(c);
    c.Bottom = c.Tops.back() - Millimetres(500, 5000);
    MakeSurface(c);
    return c;
  }

 private:
  int Between(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint32_t>(high - low + 1));
  }
  double Millimetres(int low, int high) { return Between(low, high) * 0.001; }

  // Some layers only 1 to 30 mm thick: each such top moves to just above
  // the top below it.
  void ThinSomeLayers(TProfileCase& c) {
    for (std::size_t i = c.Tops.size() - 1; i-- > 0;)
      if (Between(0, 2) == 0) c.Tops[i] = RoundCoordinate(c.Tops[i + 1] + Millimetres(1, 30));
    std::sort(c.Tops.rbegin(), c.Tops.rend());
  }

  double SurfaceLevel(const TProfileCase& c) {
    if (fringe_ && Between(0, 1) == 0) {  // within 3 mm of a profile level
      const double level =
          c.Tops[static_cast<std::size_t>(Between(0, static_cast<int>(c.Tops.size()) - 1))];
      return RoundCoordinate(level + Millimetres(-3, 3));
    }
    switch (Between(0, 3)) {
      case 0:  // on a profile level: junctions and overlaps with the profile lines
        return c.Tops[static_cast<std::size_t>(Between(0, static_cast<int>(c.Tops.size()) - 1))];
      case 1:  // above the profile: a dike
        return c.Tops.front() + Millimetres(0, 4000);
      default:
        return Millimetres(static_cast<int>(std::lround((c.Bottom + 0.3) * 1000)),
                           static_cast<int>(std::lround((c.Tops.front() + 3) * 1000)));
    }
  }

  void MakeSurface(TProfileCase& c) {
    double x = c.Left;
    c.Surface.push_back({x, SurfaceLevel(c)});
    if (fringe_ && Between(0, 2) == 0) c.Surface.push_back({x, SurfaceLevel(c)});  // a wall
    int count = Between(1, 25);
    for (int i = 0; i < count && x < c.Right; ++i) {
      int kind = Between(0, 9);
      if (kind == 0) {  // a repeated point
        c.Surface.push_back(c.Surface.back());
        continue;
      }
      if (kind > 2) x = std::min(c.Right, x + Millimetres(1, 15000));  // else a vertical step
      c.Surface.push_back({x, SurfaceLevel(c)});
    }
    if (x < c.Right) c.Surface.push_back({c.Right, SurfaceLevel(c)});
    if (fringe_ && Between(0, 2) == 0) c.Surface.push_back({c.Right, SurfaceLevel(c)});  // a wall
  }

  std::mt19937 random_;
  bool fringe_;
};

// The test's own naming of the layers after the profile: a layer between two
// levels takes the name of the profile layer it lies in. Levels sit on the
// grid, so a layer one step thick lies in its own profile layer only.
void NameLayersByProfile(TDGeometry& g, const TProfileCase& c) {
  for (int p = 1; p < g.BoundaryCount(); ++p) {
    double top = g.BoundaryAt(p)->HighestPoint()->Y();
    double bottom = g.BoundaryAt(p - 1)->HighestPoint()->Y();
    for (std::size_t n = c.Tops.size(); n-- > 0;)
      if (top < c.Tops[n] + SamePointDistance && bottom > c.LayerBottom(n) - SamePointDistance) {
        g.SetLayerMaterialName(p, c.LayerName(n));
        break;
      }
  }
}

double SurfaceTopAt(const TProfileCase& c, double x) {
  double top = -GeometryLimit;
  for (std::size_t i = 0; i + 1 < c.Surface.size(); ++i) {
    const TSurfacePoint& a = c.Surface[i];
    const TSurfacePoint& b = c.Surface[i + 1];
    if (x < a.X || x > b.X || a.X == b.X) continue;
    top = std::max(top, Interpolate(x, a.X, a.Y, b.X, b.Y));
  }
  return top;
}

// Boundaries are chained from the left to the right limit (IsValid) and each
// lies on or above the one below it between their points.
std::string LayeringFault(const TDGeometry& g) {
  std::vector<std::string> report;
  if (!g.IsValid(&report)) return "invalid geometry: " + (report.empty() ? "" : report.front());
  for (int b = 1; b < g.BoundaryCount(); ++b) {
    std::set<double> xs;
    for (int k : {b - 1, b})
      for (auto [x, y] : BoundaryPoints(g, k)) xs.insert(x);
    for (auto it = xs.begin(); std::next(it) != xs.end(); ++it) {
      double x = (*it + *std::next(it)) / 2;
      if (g.BoundaryAt(b)->TopAt(x) < g.BoundaryAt(b - 1)->TopAt(x) - GeometryTolerance)
        return "boundary " + std::to_string(b) +
               " crosses the one below at x = " + std::to_string(x);
    }
  }
  return "";
}

// What LayerAt must find at (x, y): "" for open air, else the layer's name.
// Returns false when the point is too near a line to tell.
bool ExpectedMaterial(const TProfileCase& c, double x, double y, std::string& name) {
  const double clear = 0.01;
  for (const TSurfacePoint& p : c.Surface)
    if (std::fabs(p.X - x) < clear) return false;
  double surface = SurfaceTopAt(c, x);
  if (std::fabs(y - surface) < clear || y < c.Bottom + clear) return false;
  for (double top : c.Tops)
    if (std::fabs(y - top) < clear) return false;
  if (y > surface) {
    name = "";
  } else if (y > c.Tops.front()) {
    name = "Dike";
  } else {
    for (std::size_t i = 0; i < c.Tops.size(); ++i)
      if (y < c.Tops[i] && y > c.LayerBottom(i)) name = c.LayerName(i);
  }
  return true;
}

std::string MaterialFault(const TDGeometry& g, const TProfileCase& c, std::mt19937& random) {
  for (int probe = 0; probe < 60; ++probe) {
    double x = c.Left + (c.Right - c.Left) * static_cast<double>(random() % 10000) / 10000.0;
    double y = c.Bottom +
               (c.Tops.front() + 6 - c.Bottom) * static_cast<double>(random() % 10000) / 10000.0;
    std::string expected;
    if (!ExpectedMaterial(c, x, y, expected)) continue;
    int layer = g.LayerAt(x, y);
    std::string found = layer > 0 ? g.LayerMaterialName(layer) : "";
    if (found != expected)
      return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") layer " +
             std::to_string(layer) + " \"" + found + "\", expected \"" + expected + "\"";
  }
  return "";
}

// The top boundary follows the surface line within the tolerance, a slit
// (down and up again at one X) closed as the cut closes it.
std::string SurfaceFault(const TDGeometry& g, const TProfileCase& c) {
  const TDGeometryBoundary& top = *g.BoundaryAt(g.BoundaryCount() - 1);
  if (PolylinesCoincide(BoundaryPolyline(top), TSurfaceProfile(c.Surface).Points(),
                        GeometryTolerance))
    return "";
  return "the top boundary does not follow the surface line";
}

// Every layer is somewhere at least as thick as the tolerance: a thinner one
// is a sliver that only rounding made.
std::string SliverFault(const TDGeometry& g) {
  for (int p = 1; p < g.BoundaryCount(); ++p) {
    double thickest = ThickestOfLayer(g, p);
    if (thickest < GeometryTolerance - 1e-9)
      return "layer " + std::to_string(p) + " is at most " + std::to_string(thickest) + " thick";
  }
  return "";
}

// A profile layer that the surface reaches into (along a stretch with width,
// by more than the tolerance) is still there.
std::string LostLayerFault(const TDGeometry& g, const TProfileCase& c) {
  for (std::size_t n = 0; n < c.Tops.size(); ++n) {
    if (c.Tops[n] - c.LayerBottom(n) < GeometryTolerance) continue;
    bool reached = false;
    for (std::size_t i = 0; i + 1 < c.Surface.size(); ++i)
      if (c.Surface[i].X != c.Surface[i + 1].X &&
          std::max(c.Surface[i].Y, c.Surface[i + 1].Y) > c.LayerBottom(n) + 2 * GeometryTolerance)
        reached = true;
    if (!reached) continue;
    bool found = false;
    for (int p = 1; p < g.BoundaryCount(); ++p)
      found = found || g.LayerMaterialName(p) == c.LayerName(n);
    if (!found) return "profile layer " + c.LayerName(n) + " is lost";
  }
  return "";
}

std::string Describe(const TProfileCase& c) {
  std::string text =
      "limits " + std::to_string(c.Left) + " .. " + std::to_string(c.Right) + "\ntops:";
  for (double t : c.Tops) text += " " + std::to_string(t);
  text += "\nbottom: " + std::to_string(c.Bottom) + "\nsurface:";
  for (const TSurfacePoint& p : c.Surface)
    text += " (" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")";
  return text;
}

std::string DescribeBoundaries(const TDGeometry& g) {
  std::string text;
  for (int b = 0; b < g.BoundaryCount(); ++b) {
    text += "boundary " + std::to_string(b) + " (" + g.LayerMaterialName(b) + "):";
    for (auto [x, y] : BoundaryPoints(g, b))
      text += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    text += "\n";
  }
  return text;
}

struct TOutcome {
  int Converted = 0;
  int Refused = 0;
  int Failed = 0;
};

// Runs the cases of one seed; a failing case prints its description and
// the picture of the geometry it ended with.
TOutcome RunCases(std::uint32_t seed, int count, bool fringe = false) {
  TCaseGenerator generator(seed, fringe);
  std::mt19937 probes(seed + 1);
  TOutcome outcome;
  for (int i = 0; i < count; ++i) {
    TProfileCase c = generator.Next();
    TDGeometry g;
    AddSurfacePoints(g, c.Surface);
    SetLimits(g, c.Left, c.Right);
    AddLevel(g, c.Left, c.Right, c.Bottom);
    for (double top : c.Tops) AddLevel(g, c.Left, c.Right, top);
    std::string message = StopMessage([&] { RegenerateGeometry(g, true); });
    if (message.empty()) {
      NameLayersByProfile(g, c);
      message = StopMessage([&] { CutWithSurfaceLine(g, c.Surface, "Dike"); });
    }
    if (!message.empty()) {
      ++outcome.Refused;
      continue;
    }
    std::string fault = LayeringFault(g);
    if (fault.empty()) fault = SurfaceFault(g, c);
    if (fault.empty()) fault = SliverFault(g);
    if (fault.empty()) fault = LostLayerFault(g, c);
    if (fault.empty()) fault = MaterialFault(g, c, probes);
    if (fault.empty()) {
      ++outcome.Converted;
      continue;
    }
    if (++outcome.Failed <= 3)
      ADD_FAILURE() << "case " << i << ": " << fault << "\n"
                    << Describe(c) << "\n"
                    << DescribeBoundaries(g) << GeometryToSvg(g);
  }
  return outcome;
}

TEST(RegenerationProperty, GeneratedProfilesAndSurfacesQuick) {
  TOutcome outcome = RunCases(20261213, 300);
  EXPECT_EQ(outcome.Failed, 0);
  // Messages are allowed, but a cut that refuses most cases is no cut.
  EXPECT_GT(outcome.Converted, 270) << outcome.Refused << " refused";
}

TEST(RegenerationPropertySlow, GeneratedProfilesAndSurfaces) {
  TOutcome outcome = RunCases(7, 3000);
  EXPECT_EQ(outcome.Failed, 0) << outcome.Refused << " refused";
  EXPECT_GT(outcome.Converted, 2700) << outcome.Refused << " refused";
}

// Surfaces within millimetres of the profile levels, walls at the ends and
// thin layers: every case converts, its top boundary following the surface,
// with no sliver and no lost layer.
TEST(RegenerationProperty, SurfacesAtTheFringeQuick) {
  TOutcome outcome = RunCases(20260119, 300, true);
  EXPECT_EQ(outcome.Failed, 0);
  EXPECT_EQ(outcome.Refused, 0);
}

TEST(RegenerationPropertySlow, SurfacesAtTheFringe) {
  TOutcome outcome = RunCases(19, 3000, true);
  EXPECT_EQ(outcome.Failed, 0);
  EXPECT_EQ(outcome.Refused, 0);
}

}  // namespace
