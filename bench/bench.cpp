// Benchmark cases, one per run: `xml2sti_bench list` names them, and
// `xml2sti_bench CASE` runs one and prints the time of its measured part.
// scripts/bench runs every case in a process of its own and adds the wall time
// and peak memory of the whole run.
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "conversion_bench.h"
#include "core/object_base.h"
#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "soil/soil_provider.h"
#include "support/large_soil_database.h"

namespace {

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point start) {
  return std::chrono::duration<double>(TClock::now() - start).count();
}

// Opening a database of 500 materials with 100 parameters each and loading 20
// of them (the database is written first, outside the measured part).
void SoilProviderLargeDatabase() {
  TTempFolder folder;
  const std::string path = folder.File("large.mdb");
  WriteLargeSoilDatabase(path, 500);

  const auto start = TClock::now();
  TDSoilProviderDBDelayed provider;
  provider.DatabaseName = path;
  provider.Open();
  for (int m = 1; m <= 500; m += 25)
    if (provider.GetSoil("Material " + std::to_string(m)) == nullptr)
      throw EError("Material " + std::to_string(m) + " not found");
  provider.Close();
  std::printf("open and load 20 of 500 soils: %.3f s\n", SecondsSince(start));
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
