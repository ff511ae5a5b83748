#include "stability/model.h"

#include "soil/stability_parameters.h"

namespace {

const char* ModelTypeText(TSTModelType model) {
  switch (model) {
    case TSTModelType::mtBishop:
      return "  1 : Bishop";
    case TSTModelType::mtFellenius:
      return "  2 : Fellenius";
    case TSTModelType::mtSpencer:
      return "  3 : Spencer";
    case TSTModelType::mtUpliftVan:
      return "  4 : Uplift Van";
    case TSTModelType::mtUpliftSpencer:
      return "  5 : Uplift Spencer";
    case TSTModelType::mtBishopRandomField:
      return "  6 : Bishop Prob. Random Field";
    case TSTModelType::mtHorizontalBalance:
      return "  7 : Horizontal Balance calculation";
  }
  return "";
}

const char* ShearStrengthText(TSTShearStrengthModel model) {
  switch (model) {
    case TSTShearStrengthModel::ssCPhi:
      return "  1 : C phi";
    case TSTShearStrengthModel::ssStressTables:
      return "  2 : Stress tables";
    case TSTShearStrengthModel::ssCuCalculated:
      return "  3 : Cu calculated";
    case TSTShearStrengthModel::ssCuMeasured:
      return "  4 : Cu measured";
    case TSTShearStrengthModel::ssPseudoValues:
      return "  5 : Pseudo values";
    case TSTShearStrengthModel::ssDefault:
      return "  6 : Default";
    case TSTShearStrengthModel::ssCuGradient:
      return "  7 : Cu gradient";
    case TSTShearStrengthModel::ssMeasuredYieldStress:
      return "  8 : Measured yield stress";
    case TSTShearStrengthModel::ssCalculatedSuDOV:
      return "  9 : Calculated Su DOV";
  }
  return "";
}

}  // namespace

TSTSoilResistance::TSTSoilResistance()
    : DowelAction(static_cast<std::uint8_t>(
          StabilityParameters().GetDefaultInt("SoilResistanceDowelAction"))),
      PullOut(
          static_cast<std::uint8_t>(StabilityParameters().GetDefaultInt("SoilResistancePullOut"))) {
}

void TSTSoilResistance::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  StabilityParameters().WriteNameValue(f, "SoilResistanceDowelAction", DowelAction);
  StabilityParameters().WriteNameValue(f, "SoilResistancePullOut", PullOut);
}

TSTModel::TSTModel() : SoilResistance(std::make_unique<TSTSoilResistance>()) {}

void TSTModel::Write(TTextFile& f) const {
  f.WriteLn(ModelTypeText(CalculationModel));
  f.WriteLn(ShearStrengthText(DefaultShearStrength));
  f.WriteLn(IsProbabilistic ? "  1 : Probabilistic on" : "  0 : Probabilistic off");
  if (MeanOrDesign == 1) f.WriteLn("  1 : Mean");
  if (MeanOrDesign == 2) f.WriteLn("  2 : Design");
  f.WriteLn(IsGeotextiles ? "  1 : Geotextiles on" : "  0 : Geotextiles off");
  f.WriteLn(IsNails ? "  1 : Nails on" : "  0 : Nails off");
  f.WriteLn(IsZonePlot ? "  1 : Zone plot on" : "  0 : Zone plot off");
  f.WriteLn(IsGlobalMeasurements ? "  1 : Global measurements" : "  0 : Local measurements");
}
