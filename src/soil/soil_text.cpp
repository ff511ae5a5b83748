// The soil block of a stability input file: writing and tolerant reading.
#include "core/number_text.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "soil/point_lines.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_parameters.h"

namespace {

const std::string SoilKeyword = "[SOIL]";
const std::string SoilEndKeyword = "[END OF SOIL]";

TParameterValue FieldValue(const TDSoil& soil, const TSoilField& field) {
  switch (field.Type) {
    case TSoilFieldType::Real:
      return TParameterValue(soil.*field.Real);
    case TSoilFieldType::Ordinal:
      return TParameterValue(soil.*field.Ordinal);
    case TSoilFieldType::Boolean:
      return TParameterValue(soil.*field.Boolean);
    case TSoilFieldType::Integer:
      return TParameterValue(soil.*field.Integer);
    case TSoilFieldType::Text:
      break;
  }
  return TParameterValue(soil.*field.Text);
}

}  // namespace

void TDSoil::WriteParameter(TTextFile& f, std::string_view parameterName,
                            const TParameterValue& value) const {
  if (Definition && Definition->Contains(parameterName))
    SoilParameters().WriteNameValue(f, parameterName, value);
}

void TDSoil::WriteToText(TTextFile& f, int fileVersion) const {
  Check(Definition != nullptr, [&] { return "Soil " + Name + " has no soil definition"; });
  f.WriteLn(SoilKeyword);
  TDObject::WriteToText(f, fileVersion);
  const auto order = WriteOrder();
  for (std::size_t place = 0; place < order.size(); ++place) {
    const TSoilParameter* parameter = order[place];
    const TSoilField& field = parameter->Field;
    if (!Definition->HoldsWritten(place)) continue;
    TParameterValue value = FieldValue(*this, field);
    // Values of 2 and more are not valid any more and are written as the
    // first type; the soil keeps its own value.
    if (field.Ordinal == &TDSoilValues::SoilMaxConeResistType && SoilMaxConeResistType >= 2)
      value = TParameterValue(std::int8_t{0});
    // The row is the registry's own definition of the parameter: no lookup.
    TDParameters::WriteDefinitionValue(f, parameter->Row, value);
  }
  f.WriteLn(SoilEndKeyword);
}

void TDSoil::ReadFromText(TTextFile& f, int& fileVersion) {
  Check(Definition != nullptr, [&] { return "Soil " + Name + " has no soil definition"; });
  Check(Trim(f.ReadLine()) == SoilKeyword,
        [&] { return "Soil block does not start with " + SoilKeyword; });
  TDObject::ReadFromText(f, fileVersion);
  for (;;) {
    // A block cut off by the end of the file must not keep us reading.
    if (f.Eof()) throw EInOutError("Read beyond end of file");
    std::string line = f.ReadLine();
    if (TrimmedView(line) == SoilEndKeyword) break;
    if (line.empty()) continue;
    auto [name, valueText] = SplitNameValue(line);
    if (name == "SoilStressTableName")
      SoilStressTableName = CutTableName(valueText);
    else if (name == "SoilBondStressTableName")
      SoilBondStressTableName = CutTableName(valueText);
    else
      SetValueByName(name, fileVersion, StrToFloatEither(valueText));
  }
}
