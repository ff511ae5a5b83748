#include "core/parameter_rows.h"

#include <memory>

namespace parameter_rows {

TRow Number(const std::string& name, const std::string& format, const std::string& minimum,
            const std::string& defaultValue, const std::string& maximum, const std::string& label,
            const std::string& unit) {
  TRow row;
  row.Form = TRow::TForm::Number;
  row.Name = name;
  row.Format = format;
  row.Minimum = minimum;
  row.Default = defaultValue;
  row.Maximum = maximum;
  row.Label = label;
  row.Unit = unit;
  return row;
}

TRow Plain(const std::string& name, const std::string& format, const std::string& defaultValue,
           const std::string& label) {
  TRow row;
  row.Form = TRow::TForm::Plain;
  row.Name = name;
  row.Format = format;
  row.Default = defaultValue;
  row.Label = label;
  return row;
}

TRow Set(const std::string& name, const std::string& defaultValue,
         std::vector<std::pair<std::int32_t, std::string>> values, const std::string& label) {
  TRow row = Plain(name, "t", defaultValue, label);
  row.Form = TRow::TForm::Set;
  row.Values = std::move(values);
  return row;
}

TRow Distribution(const std::string& name, const std::string& defaultValue,
                  const std::string& label) {
  TRow row = Plain(name, "t", defaultValue, label);
  row.Form = TRow::TForm::Distribution;
  return row;
}

TRow TableName(const std::string& name, const std::string& info, const std::string& label) {
  // The format follows the pattern "%ds" with the width of the names.
  TRow row = Plain(name, std::to_string(kTableNameWidth) + "s", "", label);
  row.Form = TRow::TForm::TableName;
  row.Info = info;
  return row;
}

TRow Flagged(TRow row) {
  row.Flag = 1;
  return row;
}

TRow WithCaptionKeys(TRow row) {
  row.CaptionKeys = true;
  return row;
}

}  // namespace parameter_rows

namespace {

using parameter_rows::TRow;

void AddRow(TDParameters& parameters, const TRow& row) {
  switch (row.Form) {
    case TRow::TForm::Number:
      parameters.AddNumber(row.Name, row.Minimum, row.Maximum, row.Default, row.Format);
      break;
    case TRow::TForm::Plain:
      parameters.AddPlain(row.Name, row.Default, row.Format);
      break;
    case TRow::TForm::Set: {
      auto setInfo = std::make_unique<TParameterSetInfoType>();
      for (const auto& [code, caption] : row.Values) setInfo->Add(code, MakeTSL(caption));
      parameters.AddSet(row.Name, row.Default, row.Format, std::move(setInfo));
      break;
    }
    case TRow::TForm::Distribution:
      parameters.AddDistribution(row.Name, row.Default);
      break;
    case TRow::TForm::TableName:
      parameters.AddParameter(row.Name, "", "", row.Default, row.Format, 0,
                              std::make_unique<TParameterStringInfoType>(row.Info));
      break;
  }
}

void SetRowCaptions(TDParameters& parameters, const TRow& row) {
  if (row.CaptionKeys)
    parameters.SetCaptionKeys(row.Name, row.Name, row.Name, row.Name);
  else if (!row.Label.empty())
    parameters.SetCaptions(row.Name, MakeTSL(row.Label), MakeTSL(row.Unit), MakeTSL(row.Hint));
}

}  // namespace

void AddParameterRows(TDParameters& parameters, const std::vector<TRow>& rows) {
  parameters.Reserve(static_cast<int>(rows.size()));
  for (const TRow& row : rows) {
    AddRow(parameters, row);
    SetRowCaptions(parameters, row);
    if (row.Flag != 0) parameters.SetFlag(row.Name, row.Flag);
  }
}
