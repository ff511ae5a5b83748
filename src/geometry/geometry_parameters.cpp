// The geometry registry's rows.
#include "geometry/geometry_parameters.h"

#include "core/parameter_rows.h"

namespace {

using namespace parameter_rows;

// Distribution codes 1 to 5 with their names, offered by the LayerDistribution row as its set of
// values.
constexpr TParameterSetInfoTypeItem kLayerDistributionItems[] = {
    {1, "None"}, {2, "Uniform"}, {3, "Normal"}, {4, "Log normal"}, {5, "Exponential"}};
constexpr TParameterSetInfoType kLayerDistributionValues{kLayerDistributionItems};

// Rows in the order AddParameterRows receives them; the layer rows match the properties a boundary
// carries: PL numbers, probabilistic defaults, standard deviation and distribution.
constexpr TRow kGeometryRows[] = {
    Number("XRDCoordinate", "12.3f", "-10000000.0", "0.0", "10000000.0"),
    Number("YRDCoordinate", "12.3f", "-10000000.0", "0.0", "10000000.0"),
    Number("ZCoordinate", "12.3f", "-10000000.0", "0.0", "10000000.0"),
    Number("LCoordinate", "12.3f", "-10000000.0", "0.0", "10000000.0"),
    Number("PointIndex", "4d", "0", "0", "1001"),
    Number("LayerIndex", "3d", "0", "0", "100"),
    Plain("MaterialName", "s", ""),
    Number("PLAtTop", "4d", "-90", "0", "99"),
    Number("PLAtBottom", "4d", "-90", "0", "99"),
    Plain("LayerUseProbDefaults", "b", "1"),
    Number("LayerStandardDeviation", "12.3f", "0", "0", "10"),
    Set("LayerDistribution", "0", kLayerDistributionValues),
    Number("1DLayerTopLevel", "12.3f", "-10000", "0", "10000"),
    Number("1DBottomLevel", "12.3f", "-10000", "0", "10000"),
};

}  // namespace

// Adds every row of kGeometryRows to parameters; GeometryParameters passes this as its fill step.
void FillGeometryParameters(TDGeometryParameters& parameters) {
  AddParameterRows(parameters, kGeometryRows);
}

// FilledOnce runs FillGeometryParameters for the first call and hands back that same registry on
// later calls.
const TDGeometryParameters& GeometryParameters() {
  return parameter_rows::FilledOnce<TDGeometryParameters, FillGeometryParameters>();
}
