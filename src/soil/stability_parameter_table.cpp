/*
 * Fills two parameter registries, one for the stability objects and one for loads, from constant
 * row tables built with the parameter_rows helpers Plain, Number and Flagged. Each Fill function
 * hands one whole table to AddParameterRows. The two accessors give process-wide registries
 * through FilledOnce, with the Fill function as its template argument. A parameter's default,
 * bounds or format is changed by editing its row here.
 */
#include <string_view>

#include "core/parameter_rows.h"
#include "soil/stability_parameters.h"

namespace {

using namespace parameter_rows;

// Coordinates without a limit run from -C to C (C the geometry limit),
// written with 3 decimals in 13 places; a test checks these texts against the
// limit formatted that way.
constexpr std::string_view kC = "99999999.999";
// "-99999999.999" has 13 characters, exactly the width of "13.3f", and "99999999.999" has 12, so
// both limits fit the format; the two texts differ only by the sign, which makes the range
// symmetric.
constexpr std::string_view kMinusC = "-99999999.999";
// Used by the nail head and horizontal balance X coordinates; XEntryMin and XEntryMax take the
// same kMinusC and kC limits but with "12.2f".
constexpr std::string_view kNailFormat = "13.3f";

// A Number row gives the name, a format and then three numbers as text; the coordinate rows put
// kMinusC third and kC fifth. An optional caption and unit follow. A Plain row gives a name, a
// one-letter code and one value. Stress curves look rows up by name (the nail curves by
// "DistanceNailHead" and "SigmaUltimate"), so renaming a row breaks those lookups. The
// probabilistic rows come in groups of four per quantity: a total variation or standard deviation,
// a partial design factor, a design standard deviation and a distribution.
constexpr TRow kStabilityRows[] = {
    Plain("IsEndSectionFrictionUsed", "b", "0"),
    Plain("IsAlternativeStrength", "b", "0"),
    Number("width of root zone", "5.2f", "0.20", "10", "1000"),
    Number("AngleOfDistribution", "5.1f", "-90", "0", "90"),
    Number("XCoordinate", "8.2f", "-1000000", "0", "1000000"),
    Number("YCoordinate", "8.2f", "-1000000", "0", "1000000"),
    Number("WindForce", "7.2f", "-100000", "0", "100000"),
    Plain("MoveCalculationGrid", "b", "1"),
    Plain("ProbCalculationType", "t", "2"),
    Plain("SearchMethod", "t", "0"),
    Number("CohesionVariationTotal", "12.2f", "0", "0.25", "1e6", "Total variation coef. cohesion"),
    Number("CohesionDesignPartial", "12.2f", "0", "1.25", "1e6",
           "Partial design value factor cohesion"),
    Number("CohesionDesignStdDev", "12.2f", "-1e6", "-1.65", "0",
           "Std. dev. design value factor cohesion"),
    Plain("CohesionDistribution", "t", "3", "Distribution cohesion"),
    Number("PhiVariationTotal", "12.2f", "0", "0.15", "1e6", "Total variation coef. phi"),
    Number("PhiDesignPartial", "12.2f", "0", "1.1", "1e6", "Partial design value factor phi"),
    Number("PhiDesignStdDev", "12.2f", "-1e6", "-1.65", "0", "Std. dev. design value factor phi"),
    Plain("PhiDistribution", "t", "3", "Distribution phi"),
    Number("StressTableVariationTotal", "12.2f", "0", "0.2", "1e6",
           "Total variation coef. stress table"),
    Number("StressTableDesignPartial", "12.2f", "0", "1.15", "1e6",
           "Partial design value factor stress table"),
    Number("StressTableDesignStdDev", "12.2f", "-1e6", "-1.65", "0",
           "Std. dev. design value factor stress table"),
    Plain("StressTableDistribution", "t", "3", "Distribution stress table"),
    Number("RatioCuPcVariationTotal", "12.2f", "0", "0.25", "1e6", "Total variation coef. ratio S"),
    Number("RatioCuPcDesignPartial", "12.2f", "0", "1.15", "1e6",
           "Partial design value factor ratio S"),
    Number("RatioCuPcDesignStdDev", "12.2f", "-1e6", "-1.65", "0",
           "Std. dev. design value factor ratio S"),
    Plain("RatioCuPcDistribution", "t", "3", "Distribution ratio S"),
    Number("CuVariationTotal", "12.2f", "0", "0.25", "1e6", "Total variation coef. Su"),
    Number("CuDesignPartial", "12.2f", "0", "1.15", "1e6", "Partial design value factor Su"),
    Number("CuDesignStdDev", "12.2f", "-1e6", "-1.65", "0", "Std. dev. design value factor Su"),
    Plain("CuDistribution", "t", "3", "Distribution Su"),
    Number("POPVariationTotal", "12.2f", "0", "0.10", "1e6", "Total variation coef. POP"),
    Number("POPDesignPartial", "12.2f", "0", "1.10", "1e6", "Partial design value factor POP"),
    Number("POPDesignStdDev", "12.2f", "-1e6", "-1.65", "0", "Std. dev. design value factor POP"),
    Plain("POPDistribution", "t", "3", "Distribution POP"),
    Number("CompressionRatioVariationTotal", "12.2f", "0", "0.25", "1e6",
           "Total variation coef. compression ratio"),
    Number("CompressionRatioDesignPartial", "12.2f", "0", "1.00", "1e6",
           "Partial design value factor compression ratio"),
    Number("CompressionRatioDesignStdDev", "12.2f", "-1e6", "0.00", "0",
           "Std. dev. design value factor compression ratio"),
    Plain("CompressionRatioDistribution", "t", "3", "Distribution compression ratio"),
    Number("ConsolidationCoefTotalStdDev", "12.2f", "0", "20.00", "1e2",
           "Total std. dev. consolidation coefficient 50%"),
    Number("ConsolidationCoefDesignPartial", "12.2f", "0", "1", "1e6",
           "Partial design value factor consolidation coefficient 50%"),
    Number("ConsolidationCoefDesignStdDev", "12.2f", "0", "1.65", "1e6",
           "Std. dev. design value factor consolidation coefficient 50%"),
    Plain("ConsolidationCoefDistribution", "t", "2", "Distribution consolidation coefficient 50%"),
    Number("HydraulicPressureTotalStdDev", "12.2f", "0", "0.5", "1e6",
           "Total std. dev. hydrostatic porewater pressure", "kN/m²"),
    Number("HydraulicPressureDesignPartial", "12.2f", "0", "1", "1e6",
           "Partial design value factor hydrostatic porewater pressure"),
    Number("HydraulicPressureDesignStdDev", "12.2f", "0", "1.65", "1e6",
           "Std. dev. design value factor hydrostatic porewater pressure"),
    Plain("HydraulicPressureDistribution", "t", "3", "Distribution hydrostatic porewater pressure"),
    Number("LimitValueBishopMean", "12.2f", "0", "1", "1e6",
           "Mean required factor of safety Bishop"),
    Number("LimitValueBishopStdDev", "12.2f", "0", "0.08", "1e6", "Std. dev. limit value Bishop"),
    Plain("LimitValueBishopDistribution", "t", "3", "Distribution limit value Bishop"),
    Number("LimitValueVanMean", "12.2f", "0", "0.95", "1e6", "Mean limit value method Van"),
    Number("LimitValueVanStdDev", "12.2f", "0", "0.08", "1e6", "Std. dev. limit value method Van"),
    Plain("LimitValueVanDistribution", "t", "3", "Distribution required factor of safety Van"),
    Number("DegreeOfConsolidation", "3.0f", "0", "100", "100", "Degree ofconsolidation", "%"),
    Number("SigmaUltimate", "3.2f", "0", "0", "1000", "Sigma ultimate", "kN/m²"),
    Number("DistanceNailHead", "3.2f", "0", "0", "1000", "Distance from nail head", "m"),
    Number("NailsCriticalAngle", "4.2f", "0", "5", "90"),
    Number("NailXCoordinateHead", kNailFormat, kMinusC, "0", kC),
    Number("NailYCoordinateHead", kNailFormat, kMinusC, "0", kC),
    Number("NailHorizontalSpacing", "12.3f", "0", "0", "1e6"),
    Number("NailInclination", "5.2f", "-180", "0", "180"),
    Plain("NailUseNailTypeDefaults", "b", "1"),
    Number("NailTypeLengthNail", "12.2f", "0", "0", "1e6", "Length nail", "m"),
    Number("NailTypeDiameterNail", "12.2f", "0", "0", "1e6", "Diameter nail", "m"),
    Number("NailTypeDiameterGrout", "12.2f", "0", "0", "1e6", "Diameter grout", "m"),
    Number("NailTypeYieldForceNail", "12.2f", "0", "0", "1e6", "Yield force nail", "kN"),
    Number("NailTypePlasticMomentNail", "12.2f", "0", "0", "1e6", "Plastic momentnail", "kNm"),
    Number("NailTypeBendingStiffnessNail", "3.2e", "0", "0", "1e12", "Bending stiffnessnail",
           "kN/m²"),
    Plain("NailTypeUseFacingOrBearingPlate", "b", "0", "Use facing/bearing plate"),
    Plain("SoilResistanceDowelAction", "t", "1"),
    Plain("SoilResistancePullOut", "t", "1"),
    Number("HorizontalBalanceXLeft", kNailFormat, kMinusC, "0", kC),
    Number("HorizontalBalanceXRight", kNailFormat, kMinusC, "0", kC),
    Number("HorizontalBalanceYTop", "12.2f", "-100000", "0", "100000"),
    Number("HorizontalBalanceYBottom", "12.2f", "-100000", "0", "100000"),
    Number("HorizontalBalanceNYInterval", "2d", "1", "1", "50"),
    Plain("IsMinXEntryUsed", "b", "0"),
    Plain("IsMaxXEntryUsed", "b", "0"),
    Number("XEntryMin", "12.2f", kMinusC, "0", kC),
    Number("XEntryMax", "12.2f", kMinusC, "0", kC),
};

// Only LoadTime and LoadTop are wrapped in Flagged. The captions "Magnitude" and "Distribution"
// appear on both the area and the line load rows, so only the names tell those rows apart.
constexpr TRow kLoadRows[] = {
    Flagged(Number("LoadTime", "12d", "0", "0", "100000", "Time", "days")),
    Number("LoadUnitWeight", "12.2f", "-10000000.00", "0.01", "10000000.00", "Unit weight",
           "kN/m3"),
    Number("LoadUnitWeightWet", "12.2f", "-10000000.00", "0.01", "10000000.00", "Unit weight wet",
           "kN/m3"),
    Number("LoadUnitWeightDry", "12.2f", "-10000000.00", "0.01", "10000000.00", "Unit weight dry",
           "kN/m3"),
    Flagged(Number("LoadTop", "12.3f", "0.001", "0.001", "100000.000", "Top", "m")),
    Number("LoadMagnitude", "12.2f", "-10000000.00", "0.00", "10000000.00", "Magnitude", "kN/m2"),
    Number("LoadDistribution", "5.2f", "-90", "0.00", "90", "Distribution", "deg"),
    Number("LoadTimeType", "1d", "0", "1", "1", "Load Type"),
    Number("LoadLineLoadMagnitude", "12.2f", "-10000000.00", "0.00", "10000000.00", "Magnitude",
           "kN/m2"),
    Number("LoadLineLoadDistribution", "5.2f", "-90", "0.00", "90", "Distribution", "deg"),
    Number("LoadLineLoadDirection", "5.2f", "-90", "0.00", "90", "Direction", "deg"),
};

}  // namespace

// This can fill any TSTParameters, not only the shared registry that StabilityParameters returns.
void FillStabilityParameters(TSTParameters& parameters) {
  // The array is passed whole, so its size comes from the table and needs no count to be kept in
  // step with it.
  AddParameterRows(parameters, kStabilityRows);
}

// This can fill any TDLoadParameters, not only the shared one.
void FillLoadParameters(TDLoadParameters& parameters) {
  AddParameterRows(parameters, kLoadRows);
}

// FilledOnce is instantiated for each registry type and fill function, so this registry and the
// load registry are separate objects. Callers get a const reference and cannot add rows.
const TSTParameters& StabilityParameters() {
  return parameter_rows::FilledOnce<TSTParameters, FillStabilityParameters>();
}

// Works like StabilityParameters, with its own registry filled from kLoadRows.
const TDLoadParameters& LoadParameters() {
  return parameter_rows::FilledOnce<TDLoadParameters, FillLoadParameters>();
}
