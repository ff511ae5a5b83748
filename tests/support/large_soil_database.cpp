// A generated soil database of many materials, for the tests and the bench.
#include "support/large_soil_database.h"

#include <vector>

#include "soil/soil_definition.h"
#include "soil/soil_parameters.h"
#include "support/soil_database_writer.h"

void WriteLargeSoilDatabase(const std::string& path, int materials) {
  constexpr std::size_t kParameterCount = 100;
  TSoilDatabaseWriter db;
  std::vector<int> parameters;
  for (const auto& name : SoilDefinition().Names()) {
    // Stops once 100 names are taken, so a soil definition with more fixed parameters still gives
    // exactly 100.
    if (parameters.size() == kParameterCount) break;
    if (SoilParameters().GetKind(name) == TParameterKind::Fixed)
      parameters.push_back(db.AddParameterName(name));
  }
  // Pads with made-up names "Extra<n>", where n is the count so far, e.g. "Extra37" when 37 fixed
  // names were found, until there are 100.
  while (parameters.size() < kParameterCount)
    parameters.push_back(db.AddParameterName("Extra" + std::to_string(parameters.size())));
  for (int m = 1; m <= materials; ++m) {
    const int nr = db.AddMaterial("Material " + std::to_string(m));
    // Every material gets the same value 1.0 for each parameter, so materials × 100 values are
    // added in all.
    for (int pn : parameters) db.AddValue(nr, pn, 1.0);
  }
  db.Write(path);
}
