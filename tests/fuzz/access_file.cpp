// libFuzzer target: an Access file read table by table, then through the soil database provider.
#include "fuzz_support.h"
#include "platform/access_database.h"
#include "soil/soil_provider.h"

namespace {

void ReadEveryTable(const std::string& fileName) {
  TAccessDatabase database(fileName);
  for (const std::string& table : database.TableNames()) {
    database.Columns(table);
    database.ReadTable(table, {});
  }
}

// Every soil and stress table the provider names, loaded as a conversion would.
void ReadAsSoilProvider(const std::string& fileName) {
  TDSoilProviderDBDelayed provider;
  provider.DatabaseName = fileName;
  provider.Open();
  const auto materials = provider.MaterialNames();
  for (const TNameNumber& material : materials) provider.GetSoil(material.Name);
  const auto tables = provider.StressTableNames;
  for (const TNameNumber& table : tables) provider.GetStressCurve(table.Name);
  provider.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fileName = FuzzFile("input.mdb", data, size);
  RunReader([&fileName] { ReadEveryTable(fileName); });
  RunReader([&fileName] { ReadAsSoilProvider(fileName); });
  return 0;
}
