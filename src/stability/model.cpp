/*
 * Writes and reads the calculation model section, one number per line followed by its label, and
 * the soil resistance options of nails as named parameters. The numbers in the file follow their
 * own order, not the enums' declaration order. The text functions and the lookup tables therefore
 * map them explicitly and must stay in step. Reading goes by line position, and earlier lines
 * limit later ones: the chosen model decides which switches may be on, and the probabilistic
 * switch decides the zone plot.
 */
#include "stability/model.h"

#include "soil/stability_parameters.h"
#include "stability/section_reader.h"

namespace {

// The file numbers differ from the enum order: mtUpliftVan is the second enumerator but is written
// as 4. A value outside the enumerators gives an empty line.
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

// The defaults come from the stability parameter registry, under the same names WriteToText and
// ReadFromText use, cut to one byte.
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

// Read counts on this line order: model, shear strength, probabilistic, mean or design,
// geotextiles, nails, zone plot, measurements. MeanOrDesign writes a line only when it is 1 or 2.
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

// Only the two soil resistance names are taken; other names are passed over.
void TSTSoilResistance::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
    if (name == "SoilResistanceDowelAction") DowelAction = ParameterByte(value, name);
    if (name == "SoilResistancePullOut") PullOut = ParameterByte(value, name);
  });
}

namespace {

// The models and shear strength models by the numbers the file carries.
const TSTModelType kModelTypes[] = {
    TSTModelType::mtBishop,           TSTModelType::mtFellenius,
    TSTModelType::mtSpencer,          TSTModelType::mtUpliftVan,
    TSTModelType::mtUpliftSpencer,    TSTModelType::mtBishopRandomField,
    TSTModelType::mtHorizontalBalance};
// Entry k - 1 is the member for file number k, in the same order as the texts of ModelTypeText and
// ShearStrengthText.
const TSTShearStrengthModel kShearStrengthModels[] = {
    TSTShearStrengthModel::ssCPhi,           TSTShearStrengthModel::ssStressTables,
    TSTShearStrengthModel::ssCuCalculated,   TSTShearStrengthModel::ssCuMeasured,
    TSTShearStrengthModel::ssPseudoValues,   TSTShearStrengthModel::ssDefault,
    TSTShearStrengthModel::ssCuGradient,     TSTShearStrengthModel::ssMeasuredYieldStress,
    TSTShearStrengthModel::ssCalculatedSuDOV};

// Number 4 sets kModelTypes[3], which is mtUpliftVan. A 0 or a number beyond the table leaves
// member as it is.
template <class T, std::size_t N>
void SetByNumber(T& member, const T (&values)[N], int number) {
  if (number >= 1 && number <= static_cast<int>(N))
    member = values[static_cast<std::size_t>(number - 1)];
}

}  // namespace

void TSTModel::Read(TTextFile& f) {
  TSectionReader r(f);
  // Stops after eight lines or where the section ends, so the members of any lines not reached
  // keep their values.
  for (int line = 1; line <= 8 && !r.AtEnd(); ++line) {
    const int value = r.Integer();
    r.EndLine();
    // Only 1 counts as on; any other number turns a switch off.
    const bool on = value == 1;
    switch (line) {
      case 1:
        SetByNumber(CalculationModel, kModelTypes, value);
        break;
      case 2:
        SetByNumber(DefaultShearStrength, kShearStrengthModels, value);
        break;
      case 3:
        IsProbabilistic = on && (CalculationModel == TSTModelType::mtBishop ||
                                 CalculationModel == TSTModelType::mtUpliftVan);
        break;
      case 4:
        if (value == 1 || value == 2) MeanOrDesign = static_cast<std::uint8_t>(value);
        break;
      case 5:
      case 6: {
        // Geotextiles and nails are kept only for Bishop, Uplift Van and Fellenius.
        const bool withReinforcements = CalculationModel == TSTModelType::mtBishop ||
                                        CalculationModel == TSTModelType::mtUpliftVan ||
                                        CalculationModel == TSTModelType::mtFellenius;
        (line == 5 ? IsGeotextiles : IsNails) = on && withReinforcements;
        break;
      }
      case 7:
        IsZonePlot = on && !IsProbabilistic;
        break;
      default:
        IsGlobalMeasurements = on;
        break;
    }
  }
}
