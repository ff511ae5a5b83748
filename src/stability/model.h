#pragma once

#include <cstdint>
#include <memory>

#include "core/object_base.h"
#include "platform/text_file.h"

enum class TSTModelType {
  mtBishop,
  mtUpliftVan,
  mtUpliftSpencer,
  mtSpencer,
  mtFellenius,
  mtBishopRandomField,
  mtHorizontalBalance
};

enum class TSTShearStrengthModel {
  ssDefault,
  ssCPhi,
  ssStressTables,
  ssPseudoValues,
  ssCuMeasured,
  ssCuCalculated,
  ssCuGradient,
  ssMeasuredYieldStress,
  ssCalculatedSuDOV
};

// The soil resistance options of nails.
class TSTSoilResistance : public TDObject {
 public:
  TSTSoilResistance();
  std::uint8_t DowelAction;
  std::uint8_t PullOut;
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  void WriteToText(TTextFile& f, int fileVersion) const override;
};

// The calculation model and its switches.
class TSTModel {
 public:
  TSTModel();

  TSTModelType CalculationModel = TSTModelType::mtBishop;
  TSTShearStrengthModel DefaultShearStrength = TSTShearStrengthModel::ssCPhi;
  bool IsProbabilistic = false;
  std::uint8_t MeanOrDesign = 1;  // 1 mean, 2 design
  bool IsZonePlot = false;
  bool IsGlobalMeasurements = false;
  bool IsGeotextiles = true;
  bool IsNails = true;
  std::unique_ptr<TSTSoilResistance> SoilResistance;
  // Set when reading only; never written.
  bool IsAlternativeStrength = false;

  // The content of the model section, without its keywords.
  void Write(TTextFile& f) const;
  // Reads the lines Write produces, one number per line, up to eight lines
  // or the end of the section. A number the section does not know leaves its
  // member as it is; the switches that only some models have are off for
  // the others.
  void Read(TTextFile& f);
};
