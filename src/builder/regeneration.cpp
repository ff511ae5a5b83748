// Regeneration of a geometry's boundaries from its curves.
#include "builder/regeneration.h"

std::string RegenerateGeometry(TDGeometry&, bool) {
  return "Regeneration is not built yet";
}

std::string RegenerateKeepingUntouched(TDGeometry&, const TDGeometry&, const std::string&) {
  return "Regeneration is not built yet";
}
