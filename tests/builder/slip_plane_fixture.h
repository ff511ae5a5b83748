#pragma once

#include <cmath>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "builder/automatic_grid.h"
#include "builder/slip_plane_settings.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"
#include "geometry/geometry_fixtures.h"
#include "stability/slip_definitions.h"

using TLinePoints = std::vector<std::pair<double, double>>;

inline std::string GridText(const TSTGrid& grid) {
  std::ostringstream text;
  text.precision(17);
  text << "X " << grid.XLeft << " .. " << grid.XRight << " (" << grid.XCount << "), Y "
       << grid.YBottom << " .. " << grid.YTop << " (" << grid.YCount << ")";
  return text.str();
}

// For EXPECT_PRED_FORMAT2: the grids' edges agree but for rounding in the
// last digits, their counts exactly.
inline testing::AssertionResult GridsEqual(const char* actualText, const char* expectedText,
                                           const TSTGrid& actual, const TSTGrid& expected) {
  const auto near = [](double a, double e) {
    return std::fabs(a - e) <= 1e-12 * std::fmax(1.0, std::fabs(e));
  };
  if (near(actual.XLeft, expected.XLeft) && near(actual.XRight, expected.XRight) &&
      near(actual.YBottom, expected.YBottom) && near(actual.YTop, expected.YTop) &&
      actual.XCount == expected.XCount && actual.YCount == expected.YCount)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << actualText << " is " << GridText(actual) << ", "
                                     << expectedText << " is " << GridText(expected);
}

// The slip plane settings and a model over a hand-built geometry, as
// CreateProject hands them to the slip plane, zone and load steps.
struct TSlipPlaneFixture {
  // Boundaries from the bottom of the model to the surface.
  explicit TSlipPlaneFixture(const std::vector<TLinePoints>& boundaries)
      : geometry(AttachGeometry(model)) {
    settings.Profile = &profile;
    for (const TLinePoints& line : boundaries) AddLine(geometry, line);
  }

  // The calculation model in the settings and in the model, as the settings step leaves them.
  void UseCalculationModel(TCalculationModel calculationModel, TSTModelType modelType) {
    settings.CalculationModel = calculationModel;
    model.FModel->CalculationModel = modelType;
  }
  void UseGridPosition(TGridPosition position) {
    settings.GridPosition = position;
    model.FIsGridPositionRight = position == TGridPosition::Right;
  }
  void SetCharacteristicPoint(TCharacteristicPointType type, double x, double y) {
    settings.CharacteristicPoints[static_cast<std::size_t>(type)] = {type, x, y};
  }

  TSTDGlobals model;
  TDGeometry& geometry;  // the model's
  // A 1D profile without layers unless a test says otherwise.
  TDGeometry1DBase profile;
  TSlipPlaneSettings settings;

 private:
  static TDGeometry& AttachGeometry(TSTDGlobals& model) {
    model.SetGeometry(std::make_unique<TDGeometry>());
    return *model.FGeometry;
  }
};

// The surface of a 1 : 3 slope: a crest ending at (20, 5), down to (35, 0),
// level ground to X 50; one layer on a bottom at -10.
inline const std::vector<TLinePoints>& SlopeOneInThree() {
  static const std::vector<TLinePoints> lines{{{0, -10}, {50, -10}},
                                              {{0, 5}, {20, 5}, {35, 0}, {50, 0}}};
  return lines;
}

// A dike from X 0 to 100 with its polder at -1, on a sand layer whose top lies at -5.
inline const std::vector<TLinePoints>& DikeOnSand() {
  static const std::vector<TLinePoints> lines{
      {{0, -20}, {100, -20}}, {{0, -5}, {100, -5}}, {{0, 5}, {20, 5}, {40, -1}, {100, -1}}};
  return lines;
}

// The message of the exception the action raises, or "(no exception)".
inline std::string ErrorMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}
