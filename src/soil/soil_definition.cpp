#include "soil/soil_definition.h"

#include <array>

#include "platform/errors.h"
#include "platform/text.h"

namespace {

// The soil parameters of the stability program, in registry order.
constexpr std::array<const char*, 87> StabilitySet{
    "SoilName",
    "SoilColor",
    "SoilSoilType",
    "SoilUseSoilType",
    "SoilGamDry",
    "SoilGamWet",
    "SoilRestSlope",
    "SoilCohesion",
    "SoilPhi",
    "SoilDilatancy",
    "SoilCuTop",
    "SoilCuBottom",
    "SoilCuGradient",
    "SoilStressTableName",
    "SoilStressTableNr",
    "SoilBondStressTableName",
    "SoilBondStressTableNr",
    "SoilPOPTop",
    "SoilPOPBottom",
    "SoilAdditionalFactorLEM",
    "SoilMatStrengthType",
    "SoilProbInputValues",
    "SoilRatioCuPc",
    "SoilStrengthIncreaseExponent",
    "SoilPc",
    "SoilPOP",
    "SoilRheologicalCoefficient",
    "SoilXCoorSoilPc",
    "SoilYCoorSoilPc",
    "SoilIsPopCalculated",
    "SoilIsOCRCalculated",
    "SoilIsAquifer",
    "SoilUseProbDefaults",
    "SoilStdCohesion",
    "SoilStdPhi",
    "SoilStdRatioCuPc",
    "SoilStdRatioCuPcPassive",
    "SoilStdRatioCuPcActive",
    "SoilStdCu",
    "SoilStdCuTop",
    "SoilStdCuGradient",
    "SoilStdPn",
    "SoilDistCohesion",
    "SoilDistPhi",
    "SoilDistStressTable",
    "SoilDistRatioCuPc",
    "SoilDistRatioCuPcPassive",
    "SoilDistRatioCuPcActive",
    "SoilDistCu",
    "SoilDistCuTop",
    "SoilDistCuGradient",
    "SoilDistPn",
    "SoilCorrelationCPhi",
    "SoilRatioCuPcPassive",
    "SoilRatioCuPcActive",
    "SoilCuPassiveTop",
    "SoilCuPassiveBottom",
    "SoilCuActiveTop",
    "SoilCuActiveBottom",
    "SoilUniformRatioCuPc",
    "SoilUniformCu",
    "SoilDesignPartialCohesion",
    "SoilDesignStdCohesion",
    "SoilDesignPartialPhi",
    "SoilDesignStdPhi",
    "SoilDesignPartialStressTable",
    "SoilDesignStdStressTable",
    "SoilDesignPartialRatioCuPc",
    "SoilDesignStdRatioCuPc",
    "SoilDesignPartialCu",
    "SoilDesignStdCu",
    "SoilDesignPartialPOP",
    "SoilDesignStdPOP",
    "SoilDesignPartialRRatio",
    "SoilDesignStdRRatio",
    "SoilStdPOP",
    "SoilDistPOP",
    "SoilSoilGroup",
    "SoilHorFluctScaleCoh",
    "SoilVertFluctScaleCoh",
    "SoilNumberOfTestsCoh",
    "SoilVarianceRatioCoh",
    "SoilHorFluctScalePhi",
    "SoilVertFluctScalePhi",
    "SoilNumberOfTestsPhi",
    "SoilVarianceRatioPhi",
    "SoilRRatio",
};

}  // namespace

void TDSoilDefinition::AddName(const std::string& parameterName) {
  Check(!parameterName.empty(), "Empty soil parameter name");
  if (UpperNames_.insert(UpperCase(parameterName)).second) Names_.push_back(parameterName);
}

bool TDSoilDefinition::Contains(std::string_view parameterName) const {
  return UpperNames_.contains(UpperCase(parameterName));
}

void TDSoilDefinition::AddStabilitySet() {
  for (const char* name : StabilitySet) AddName(name);
}

TDSoilDefinition& SoilDefinition() {
  static TDSoilDefinition definition;
  return definition;
}
