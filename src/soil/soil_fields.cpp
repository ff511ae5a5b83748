// The fields of a soil by name and the order of a soil block, from the soil parameter table.
#include <vector>

#include "core/lasting.h"
#include "platform/errors.h"
#include "soil/soil.h"
#include "soil/soil_parameters.h"

std::span<const TSoilField> TDSoil::Fields() {
  return SoilFieldTable();
}

const TSoilField* TDSoil::FindField(std::string_view parameterName) {
  return FindSoilField(parameterName);
}

std::span<const TSoilParameter* const> TDSoil::WriteOrder() {
  // The parameters the file carries in registry order, except where the
  // stability program's files have always carried some later (postponed) or
  // a second time (repeated).
  static const TLasting<std::vector<const TSoilParameter*>> order{[] {
    std::vector<const TSoilParameter*> written;
    std::vector<const TSoilParameter*> postponed;
    std::vector<const TSoilParameter*> repeated;
    for (const TSoilParameter& parameter : SoilParameterTable()) {
      if (!parameter.Held || !parameter.Field.InFile) continue;
      if (parameter.Place == TSoilFilePlace::Postponed)
        postponed.push_back(&parameter);
      else
        written.push_back(&parameter);
      if (parameter.Place == TSoilFilePlace::Repeated) repeated.push_back(&parameter);
      auto& released = parameter.Releases == TSoilFileRelease::Postponed ? postponed : repeated;
      if (parameter.Releases != TSoilFileRelease::None) {
        written.insert(written.end(), released.begin(), released.end());
        released.clear();
      }
    }
    Check(postponed.empty() && repeated.empty(), "Soil parameters left out of the soil block");
    return written;
  }()};
  return order.Get();
}
