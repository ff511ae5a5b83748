#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/object_base.h"

class TDSoilDefinition;
class TTextFile;
struct TSoilParameter;
class TParameterValue;

// The value of every soil parameter that a soil carries, one field per
// parameter, named like the parameter. Kept apart from TDSoil so that a soil
// can copy all of them at once.
struct TDSoilValues {
  // The parameters of the stability program.
  std::int32_t SoilColor = 0;
  std::int8_t SoilSoilType = 0;
  bool SoilUseSoilType = false;
  double SoilGamDry = 0.0;
  double SoilGamWet = 0.0;
  std::int8_t SoilRestSlope = 0;
  double SoilCohesion = 0.0;
  double SoilPhi = 0.0;
  double SoilDilatancy = 0.0;
  double SoilCuTop = 0.0;
  double SoilCuBottom = 0.0;
  double SoilCuGradient = 0.0;
  std::string SoilStressTableName;
  std::int32_t SoilStressTableNr = 0;
  std::string SoilBondStressTableName;
  std::int32_t SoilBondStressTableNr = 0;
  double SoilPOPTop = 0.0;
  double SoilPOPBottom = 0.0;
  double SoilAdditionalFactorLEM = 0.0;
  std::int8_t SoilMatStrengthType = 0;
  std::int8_t SoilProbInputValues = 0;
  double SoilRatioCuPc = 0.0;
  double SoilStrengthIncreaseExponent = 0.0;
  double SoilPc = 0.0;
  double SoilPOP = 0.0;
  double SoilRheologicalCoefficient = 0.0;
  double SoilXCoorSoilPc = 0.0;
  double SoilYCoorSoilPc = 0.0;
  bool SoilIsPopCalculated = false;
  bool SoilIsOCRCalculated = false;
  bool SoilIsAquifer = false;
  bool SoilUseProbDefaults = false;
  double SoilStdCohesion = 0.0;
  double SoilStdPhi = 0.0;
  double SoilStdRatioCuPc = 0.0;
  double SoilStdRatioCuPcPassive = 0.0;
  double SoilStdRatioCuPcActive = 0.0;
  double SoilStdCu = 0.0;
  double SoilStdCuTop = 0.0;
  double SoilStdCuGradient = 0.0;
  double SoilStdPn = 0.0;
  std::int8_t SoilDistCohesion = 0;
  std::int8_t SoilDistPhi = 0;
  std::int8_t SoilDistStressTable = 0;
  std::int8_t SoilDistRatioCuPc = 0;
  std::int8_t SoilDistRatioCuPcPassive = 0;
  std::int8_t SoilDistRatioCuPcActive = 0;
  std::int8_t SoilDistCu = 0;
  std::int8_t SoilDistCuTop = 0;
  std::int8_t SoilDistCuGradient = 0;
  std::int8_t SoilDistPn = 0;
  double SoilCorrelationCPhi = 0.0;
  double SoilRatioCuPcPassive = 0.0;
  double SoilRatioCuPcActive = 0.0;
  double SoilCuPassiveTop = 0.0;
  double SoilCuPassiveBottom = 0.0;
  double SoilCuActiveTop = 0.0;
  double SoilCuActiveBottom = 0.0;
  bool SoilUniformRatioCuPc = false;
  bool SoilUniformCu = false;
  double SoilDesignPartialCohesion = 0.0;
  double SoilDesignStdCohesion = 0.0;
  double SoilDesignPartialPhi = 0.0;
  double SoilDesignStdPhi = 0.0;
  double SoilDesignPartialStressTable = 0.0;
  double SoilDesignStdStressTable = 0.0;
  double SoilDesignPartialRatioCuPc = 0.0;
  double SoilDesignStdRatioCuPc = 0.0;
  double SoilDesignPartialCu = 0.0;
  double SoilDesignStdCu = 0.0;
  double SoilDesignPartialPOP = 0.0;
  double SoilDesignStdPOP = 0.0;
  double SoilDesignPartialRRatio = 0.0;
  double SoilDesignStdRRatio = 0.0;
  double SoilStdPOP = 0.0;
  std::int8_t SoilDistPOP = 0;
  std::int32_t SoilSoilGroup = 0;
  double SoilHorFluctScaleCoh = 0.0;
  double SoilVertFluctScaleCoh = 0.0;
  std::int32_t SoilNumberOfTestsCoh = 0;
  double SoilVarianceRatioCoh = 0.0;
  double SoilHorFluctScalePhi = 0.0;
  double SoilVertFluctScalePhi = 0.0;
  std::int32_t SoilNumberOfTestsPhi = 0;
  double SoilVarianceRatioPhi = 0.0;
  double SoilRRatio = 0.0;

  // The other parameters of the soil registry.
  double SoilLam1 = 0.0;
  double SoilLam2 = 0.0;
  double SoilLam3 = 0.0;
  bool SoilSelected = false;
  bool SoilUseLowAndHighValues = false;
  bool SoilUseEmod100 = false;
  bool SoilUseTension = false;
  bool SoilDrained = false;
  bool SoilApAsApproximationByCpCs = false;
  bool SoilUseEquivalentAge = false;
  bool SoilSecondarySwellingReduced = false;
  bool SoilPermHorAsFactor = false;
  bool SoilCompRatio = false;
  bool SoilUseFormulas = false;
  bool SoilUseMenard = false;
  bool SoilUseBrinchHansen = false;
  bool SoilDefaultElasticity = false;
  std::int8_t SoilBelgianSoilType = 0;
  std::int8_t SoilGrainType = 0;
  std::int8_t SoilDistDiameterD70 = 0;
  // Values of 2 and more are written as 0.
  std::int8_t SoilMaxConeResistType = 0;
  std::int8_t SoilPreconsolidationType = 0;
  std::int8_t SoilPreconIsotacheType = 0;
  std::int8_t SoilPreconKoppejanType = 0;
  std::int8_t SoilDistWhitesConstant = 0;
  std::int8_t SoilDistBeddingAngle = 0;
  std::int8_t SoilPermType = 0;
  std::int8_t SoilStorageType = 0;
  std::int8_t SoilDistPermeabKx = 0;
  std::int8_t SoilDistribution = 0;
  std::int8_t SoilDistGamDry = 0;
  std::int8_t SoilDistGamWet = 0;
  std::int8_t SoilDistCv = 0;
  std::int8_t SoilDistdPc = 0;
  std::int8_t SoilDistPriCompIndex = 0;
  std::int8_t SoilDistSecCompIndex = 0;
  std::int8_t SoilDistSecCompRate = 0;
  std::int8_t SoilDistOCR = 0;
  std::int8_t SoilDistPermeabilityVer = 0;
  std::int8_t SoilDistPermeabilityHor = 0;
  std::int8_t SoilDistPermeabilityHorFactor = 0;
  std::int8_t SoilDistPorosity = 0;
  std::int8_t SoilDistCapillaryHeight = 0;
  std::int8_t SoilDistInitialVoidRatio = 0;
  std::int8_t SoilDistPermeabilityStrainFactor = 0;
  std::int8_t SoilDistPermeabilityStrainModulus = 0;
  std::int8_t SoilDistLimitStress = 0;
  std::int8_t SoilDistCp = 0;
  std::int8_t SoilDistCp1 = 0;
  std::int8_t SoilDistCs = 0;
  std::int8_t SoilDistCs1 = 0;
  std::int8_t SoilDistAp = 0;
  std::int8_t SoilDistAsec = 0;
  std::int8_t SoilDistCar = 0;
  std::int8_t SoilDistCa = 0;
  std::int8_t SoilDistRRatio = 0;
  std::int8_t SoilDistCRatio = 0;
  std::int8_t SoilDistSRatio = 0;
  std::int8_t SoilDistCrIndex = 0;
  std::int8_t SoilDistCcIndex = 0;
  std::int8_t SoilDistCswIndex = 0;
  std::int8_t SoilLambdaType = 0;
  std::int8_t SoilHorizontalBehaviourType = 0;
  double SoilEquivalentAge = 0.0;
  double SoilPermeabKx = 0.0;
  double SoilPermeabKy = 0.0;
  double SoilCv = 0.0;
  double SoilPermeabilityVer = 0.0;
  double SoilPermeabilityHor = 0.0;
  double SoilPermeabilityStrainFactor = 0.0;
  double SoilPermeabilityStrainModulus = 0.0;
  double SoilStdPermeabKx = 0.0;
  double SoilStdCv = 0.0;
  double SoilStdPc = 0.0;
  double SoilStdPriCompIndex = 0.0;
  double SoilStdSecCompIndex = 0.0;
  double SoilStdSecCompRate = 0.0;
  double SoilStdPermeabilityVer = 0.0;
  double SoilStdPermeabilityHor = 0.0;
  double SoilStdPermeabilityStrainFactor = 0.0;
  double SoilStdPermeabilityStrainModulus = 0.0;
  double SoilStdC = 0.0;
  double SoilStdCp = 0.0;
  double SoilStdCp1 = 0.0;
  double SoilStdCs = 0.0;
  double SoilStdCs1 = 0.0;
  double SoilStdAp = 0.0;
  double SoilStdAsec = 0.0;
  double SoilC = 0.0;
  double SoilCp = 0.0;
  double SoilCp1 = 0.0;
  double SoilCs = 0.0;
  double SoilCs1 = 0.0;
  double SoilAp = 0.0;
  double SoilAsec = 0.0;
  double SoilPriCompIndex = 0.0;
  double SoilSecCompIndex = 0.0;
  double SoilSecCompRate = 0.0;
  double SoilLinearPriCompIndex = 0.0;
  double SoilLinearSecCompIndex = 0.0;
  double SoilLinearSecCompRate = 0.0;
  double SoilKb0 = 0.0;
  double SoilKb1 = 0.0;
  double SoilKb2 = 0.0;
  double SoilKb3 = 0.0;
  double SoilKb4 = 0.0;
  double SoilKo0 = 0.0;
  double SoilKo1 = 0.0;
  double SoilKo2 = 0.0;
  double SoilKo3 = 0.0;
  double SoilKo4 = 0.0;
  double SoilCurKb1 = 0.0;
  double SoilCurKb2 = 0.0;
  double SoilCurKb3 = 0.0;
  double SoilCurKo1 = 0.0;
  double SoilCurKo2 = 0.0;
  double SoilCurKo3 = 0.0;
  double SoilElasticity = 0.0;
  double SoilExcessPorePressure = 0.0;
  double SoilPorePressureFactor = 0.0;
  double SoilGamDryLow = 0.0;
  double SoilGamDryHigh = 0.0;
  double SoilGamOvenDry = 0.0;
  double SoilGamWetLow = 0.0;
  double SoilGamWetHigh = 0.0;
  double SoilInitialVoidRatio = 0.0;
  double SoilPorosity = 0.0;
  double SoilMinPorosity = 0.0;
  double SoilMaxPorosity = 0.0;
  double SoilRelativeDensity = 0.0;
  double SoilMinVoidRatio = 0.0;
  double SoilMaxVoidRatio = 0.0;
  double SoilCapillaryHeight = 0.0;
  double SoilDiameterD15 = 0.0;
  double SoilDiameterD50 = 0.0;
  double SoilDiameterD60 = 0.0;
  double SoilDiameterD70 = 0.0;
  double SoilStdDiameterD70 = 0.0;
  double SoilEModSoil = 0.0;
  double SoilEModSoilLow = 0.0;
  double SoilEModSoilHigh = 0.0;
  double SoilEModSoilBottom = 0.0;
  double SoilEModSoilBottomLow = 0.0;
  double SoilEModSoilBottomHigh = 0.0;
  double SoilEModSoil100 = 0.0;
  double SoilEModSoil100Low = 0.0;
  double SoilEModSoil100High = 0.0;
  double SoilEModMenard = 0.0;
  double SoilNu = 0.0;
  double SoilCohesionLow = 0.0;
  double SoilCohesionHigh = 0.0;
  double SoilAdhesion = 0.0;
  double SoilPhiLow = 0.0;
  double SoilPhiHigh = 0.0;
  double SoilDelta = 0.0;
  double SoilCu = 0.0;
  double SoilCuTopLow = 0.0;
  double SoilCuTopHigh = 0.0;
  double SoilCuBottomLow = 0.0;
  double SoilCuBottomHigh = 0.0;
  double SoilCuBearingCapacityFactor = 0.0;
  double SoilTrafficLoadDegreeOfConsolidation = 0.0;
  double SoilMaxConeResist = 0.0;
  double SoilOCR = 0.0;
  double SoilK0 = 0.0;
  double SoilLimitStress = 0.0;
  double SoilSecondarySwellingFactor = 0.0;
  double SoilUnloadingStressRatio = 0.0;
  double SoilWhitesConstant = 0.0;
  double SoilBeddingAngle = 0.0;
  double SoilStdWhitesConstant = 0.0;
  double SoilStdBeddingAngle = 0.0;
  double SoilPermeabilityHorFactor = 0.0;
  double SoilStdGamDry = 0.0;
  double SoilStdGamWet = 0.0;
  double SoilStdOCR = 0.0;
  double SoilStdPermeabilityHorFactor = 0.0;
  double SoilStdPorosity = 0.0;
  double SoilStdCapillaryHeight = 0.0;
  double SoilStdInitialVoidRatio = 0.0;
  double SoilStdLimitStress = 0.0;
  double SoilStdCar = 0.0;
  double SoilStdCa = 0.0;
  double SoilStdRRatio = 0.0;
  double SoilStdCRatio = 0.0;
  double SoilStdSRatio = 0.0;
  double SoilStdCrIndex = 0.0;
  double SoilStdCcIndex = 0.0;
  double SoilStdCswIndex = 0.0;
  double SoilCorCpCp1 = 0.0;
  double SoilCorCsCp1 = 0.0;
  double SoilCorCs1Cp1 = 0.0;
  double SoilCorApCp1 = 0.0;
  double SoilCorASecCp1 = 0.0;
  double SoilCorCrIndexCcIndex = 0.0;
  double SoilCorRRatioCRatio = 0.0;
  double SoilCorCaCcIndexOrCRatio = 0.0;
  double SoilCorPriCompIndexSecCompIndex = 0.0;
  double SoilCorSecCompRateSecCompIndex = 0.0;
  double SoilCar = 0.0;
  double SoilCa = 0.0;
  double SoilCRatio = 0.0;
  double SoilSRatio = 0.0;
  double SoilCrIndex = 0.0;
  double SoilCcIndex = 0.0;
  double SoilCswIndex = 0.0;
  double SoilLa = 0.0;
  double SoilLn = 0.0;
  double SoilLp = 0.0;
  double SoilShellFactor = 0.0;
};

// How a soil parameter is held by a soil.
enum class TSoilFieldType { Real, Ordinal, Boolean, Integer, Text };

// One parameter field of a soil: its parameter name and where it lives.
struct TSoilField {
  std::string_view Name;
  TSoilFieldType Type = TSoilFieldType::Real;
  double TDSoilValues::*Real = nullptr;
  std::int8_t TDSoilValues::*Ordinal = nullptr;
  bool TDSoilValues::*Boolean = nullptr;
  std::int32_t TDSoilValues::*Integer = nullptr;
  std::string TDSoilValues::*Text = nullptr;
  // False for a value the soil works out itself (from other values or the
  // database's tables): it is neither read by name nor written.
  bool InFile = true;
};

// A soil (material): its name and one value for every soil parameter.
class TDSoil : public TDObject, public TDSoilValues {
 public:
  // The longest stress table or bond stress table name a soil keeps.
  static constexpr std::size_t MaxTableNameLength = 25;
  // A table name cut to the length a soil keeps.
  static std::string CutTableName(std::string_view name);

  TDSoil() { SetDefaults(); }
  // A copy of source, or a default soil when source is absent.
  static std::unique_ptr<TDSoil> CreateCopy(const TDSoil* source);

  // Decides which parameters the soil writes; not owned.
  const TDSoilDefinition* Definition = nullptr;

  void SetDefaults();
  // Copies the definition, the name and every parameter; not the ID.
  void Assign(const TDObject& source) override;

  // Stores a value read from a file or a database under its parameter name;
  // unknown names change nothing.
  void SetValueByName(std::string_view parameterName, int fileVersion, double value);
  // Stores an enumeration given by its external code (0 changes nothing).
  void SetValueFromCode(std::string_view parameterName, double code);

  // Writes the line name=value when the definition holds the parameter.
  void WriteParameter(TTextFile& f, std::string_view parameterName,
                      const TParameterValue& value) const;

  void ReadFromText(TTextFile& f, int& fileVersion) override;
  void WriteToText(TTextFile& f, int fileVersion) const override;

  // Every parameter field, in the order of the soil registry (all three from
  // the soil parameter table).
  static std::span<const TSoilField> Fields();
  // The field of a parameter name (exact case), or none.
  static const TSoilField* FindField(std::string_view parameterName);
  // The parameters a soil block carries, in their order in the file.
  static std::span<const TSoilParameter* const> WriteOrder();
};

// The colour a soil gets from its place in a list: 16 colours in turn.
std::int32_t DefaultSoilColor(int index);
