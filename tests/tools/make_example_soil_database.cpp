// Writes the soil database of the bundled example (examples/example.mdb):
//   make_example_soil_database <output file>
#include <iostream>

#include "platform/errors.h"
#include "support/example_soils.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_example_soil_database <output file>\n";
    return 2;
  }
  try {
    TSoilDatabaseWriter db;
    // Coloured, so that the example's picture tells its soils apart.
    FillExampleSoils(db, true);
    db.Write(argv[1]);
  } catch (const EError& e) {
    std::cerr << "Error: " << e.Message() << "\n";
    return 3;
  }
  return 0;
}
