// The fields of a soil by name and the order of a soil block, from the soil parameter table.
#include <unordered_map>

#include "core/lasting.h"
#include "platform/errors.h"
#include "soil/soil.h"
#include "soil/soil_parameters.h"

const std::vector<TSoilField>& TDSoil::Fields() {
  static const TLasting<std::vector<TSoilField>> fields{[] {
    std::vector<TSoilField> held;
    for (const TSoilParameter& parameter : SoilParameterTable())
      if (parameter.Held) held.push_back(parameter.Field);
    return held;
  }()};
  return fields.Get();
}

const TSoilField* TDSoil::FindField(std::string_view parameterName) {
  static const TLasting<std::unordered_map<std::string_view, const TSoilField*>> index{[] {
    std::unordered_map<std::string_view, const TSoilField*> map;
    for (const auto& field : Fields()) map.emplace(field.Name, &field);
    return map;
  }()};
  auto found = index.Get().find(parameterName);
  return found == index.Get().end() ? nullptr : found->second;
}

const std::vector<std::string_view>& TDSoil::WriteOrder() {
  // The parameters the file carries in registry order, except where the
  // stability program's files have always carried some later (postponed) or
  // a second time (repeated).
  static const TLasting<std::vector<std::string_view>> order{[] {
    std::vector<std::string_view> names;
    std::vector<std::string_view> postponed;
    std::vector<std::string_view> repeated;
    for (const TSoilParameter& parameter : SoilParameterTable()) {
      if (!parameter.Held || !parameter.Field.InFile) continue;
      const std::string_view name = parameter.Field.Name;
      if (parameter.Place == TSoilFilePlace::Postponed)
        postponed.push_back(name);
      else
        names.push_back(name);
      if (parameter.Place == TSoilFilePlace::Repeated) repeated.push_back(name);
      auto& released = parameter.Releases == TSoilFileRelease::Postponed ? postponed : repeated;
      if (parameter.Releases != TSoilFileRelease::None) {
        names.insert(names.end(), released.begin(), released.end());
        released.clear();
      }
    }
    Check(postponed.empty() && repeated.empty(), "Soil parameters left out of the soil block");
    return names;
  }()};
  return order.Get();
}
