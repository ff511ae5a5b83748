// Benchmark cases, one per run: `xml2sti_bench list` names them, and
// `xml2sti_bench CASE` runs one and prints the time of its measured part.
// scripts/bench runs every case in a process of its own and adds the wall time
// and peak memory of the whole run. It also writes the inputs of the paired
// cases that scripts/bench times as whole processes:
//   xml2sti_bench make-profile FOLDER POINTS LAYERS
//   xml2sti_bench make-database FILE MATERIALS   (the example's soils and more)
//   xml2sti_bench load-soils FILE COUNT          (COUNT of "Material n" spread over the file)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "conversion_bench.h"
#include "core/object_base.h"
#include "driver/process_objects.h"
#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "soil/soil_provider.h"
#include "support/example_soils.h"
#include "support/large_soil_database.h"

namespace {

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point start) {
  return std::chrono::duration<double>(TClock::now() - start).count();
}

// Runs a command line through the shell and returns its wall time; fails when
// it does not succeed.
double SecondsOfCommand(const std::string& command) {
  const auto start = TClock::now();
  if (std::system(command.c_str()) != 0) throw EError("\"" + command + "\" failed");
  return SecondsSince(start);
}

// Opening a database of 2,000 materials with 100 parameters each and loading
// 20 of them as a conversion does (announced first), against one export of
// the whole values table by mdb-export from the same file: the least any
// reader of that table costs. The database is written first, outside the
// measured part.
void SoilProviderLargeDatabase() {
  constexpr int Materials = 2000;
  TTempFolder folder;
  const std::string path = folder.File("large.mdb");
  WriteLargeSoilDatabase(path, Materials);
  std::vector<std::string> names;
  for (int m = 1; m <= Materials; m += Materials / 20)
    names.push_back("Material " + std::to_string(m));

  const auto start = TClock::now();
  TDSoilProviderDBDelayed provider;
  provider.DatabaseName = path;
  provider.Open();
  provider.ExpectSoils(names);
  for (const std::string& name : names)
    if (provider.GetSoil(name) == nullptr) throw EError(name + " not found");
  provider.Close();
  const double load = SecondsSince(start);
  const double yardstick = SecondsOfCommand("mdb-export '" + path + "' PARAMETERVALUES >/dev/null");
  std::printf(
      "open and load 20 of %d soils: %.3f s; mdb-export of the values table: %.3f s; "
      "ratio %.2f\n",
      Materials, load, yardstick, load / yardstick);
}

// The example's soils followed by made-up materials "Material 1", ... up to
// `materials` in all, each with 30 values (the example soils' parameters and
// more), as a regional database would hold.
void MakeDatabase(const std::string& path, int materials) {
  constexpr int kParameterCount = 30;
  TSoilDatabaseWriter db;
  FillExampleSoils(db, true);
  std::vector<int> parameters;
  for (const char* name : {"SoilColor", "SoilSoilType", "SoilGamDry", "SoilGamWet",
                           "SoilGamOvenDry", "SoilCohesion", "SoilPhi", "SoilMatStrengthType"})
    parameters.push_back(db.ParameterNumber(name));
  while (parameters.size() < kParameterCount)
    parameters.push_back(db.ParameterNumber("Extra" + std::to_string(parameters.size())));
  const int made = materials - static_cast<int>(db.Tables()[2].Rows.size());
  for (int m = 1; m <= made; ++m) {
    const int nr = db.AddMaterial("Material " + std::to_string(m));
    for (int pn : parameters) db.AddValue(nr, pn, pn == parameters[1] ? 4.0 : 1.0);
  }
  db.Write(path);
}

// Loads `count` of the made-up materials of a database written by
// MakeDatabase, spread over it, as a conversion loads its soils.
void LoadSoils(const std::string& path, int count) {
  TDSoilProviderDBDelayed provider;
  provider.DatabaseName = path;
  provider.Open();
  std::vector<std::string> made;
  for (const auto& material : provider.MaterialNames())
    if (material.Name.starts_with("Material ")) made.push_back(material.Name);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < made.size(); i += std::max<std::size_t>(1, made.size() / count))
    if (names.size() < static_cast<std::size_t>(count)) names.push_back(made[i]);
  provider.ExpectSoils(names);
  for (const std::string& name : names)
    if (provider.GetSoil(name) == nullptr) throw EError(name + " not found");
  provider.Close();
}

class TItem : public TDObject {};

class TItemList : public TDListOf<TItem> {};

// Freeing a list of a million items (once quadratic).
void ObjectListFreeAll() {
  TItemList list;
  for (int i = 0; i < 1000000; ++i) list.Add(std::make_unique<TItem>());
  const auto start = TClock::now();
  list.FreeAllItems();
  std::printf("free 1000000 items: %.3f s\n", SecondsSince(start));
}

const std::map<std::string, std::function<void()>>& Cases() {
  static const std::map<std::string, std::function<void()>> cases = {
      {"conversion_100_layers_500_points", [] { ConvertGeneratedProfile(500, false); }},
      {"conversion_100_layers_2000_points", [] { ConvertGeneratedProfile(2000, false); }},
      {"conversion_100_layers_8000_points", [] { ConvertGeneratedProfile(8000, false); }},
      {"conversion_100_layers_500_points_noisy", [] { ConvertGeneratedProfile(500, true); }},
      {"object_list_free_all", ObjectListFreeAll},
      {"soil_provider_large_database", SoilProviderLargeDatabase},
  };
  return cases;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "list";
  if (what == "make-profile" || what == "make-database" || what == "load-soils") {
    if (argc < 4 + (what == "make-profile")) {
      std::fprintf(stderr, "usage: xml2sti_bench %s ...\n", what.c_str());
      return 2;
    }
    try {
      BuildProcessObjects();
      if (what == "make-profile")
        WriteGeneratedProfile(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
      else if (what == "make-database")
        MakeDatabase(argv[2], std::atoi(argv[3]));
      else
        LoadSoils(argv[2], std::atoi(argv[3]));
    } catch (const EError& e) {
      std::fprintf(stderr, "Error: %s\n", e.Message().c_str());
      return 3;
    }
    return 0;
  }
  if (what == "list") {
    for (const auto& [name, run] : Cases()) std::printf("%s\n", name.c_str());
    return 0;
  }
  const auto found = Cases().find(what);
  if (found == Cases().end()) {
    std::fprintf(stderr, "unknown case %s\n", what.c_str());
    return 2;
  }
  try {
    found->second();
  } catch (const EError& e) {
    std::fprintf(stderr, "Error: %s\n", e.Message().c_str());
    return 3;
  }
  return 0;
}
