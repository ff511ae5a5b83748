// The soil database of the bundled example and the whole-conversion tests.
#include "support/example_soils.h"

namespace {

struct TExampleSoil {
  const char* Name;
  const char* Description;
  int SoilType;  // external code: 1 gravel, 2 sand, 3 loam, 4 clay, 5 peat, 7 sandy loam
  double GamDry;
  double GamWet;
  double GamOvenDry;  // the dry unit weight of a dry situation
  double Cohesion;
  double Phi;
  bool IsAquifer;            // water-bearing: the PL line of the deep sand applies to it
  double TrafficLoadDegree;  // percentage consolidated under a temporary load
  int Red, Green, Blue;
};

const TExampleSoil ExampleSoils[] = {
    {"Dike clay", "Clay of the dike body", 4, 17.0, 17.5, 14.0, 5.0, 27.0, false, 0.0, 156, 184,
     108},
    {"Clay", "Grey clay", 4, 15.5, 15.5, 12.0, 4.0, 25.0, false, 0.0, 96, 150, 84},
    {"Peat", "Peat", 5, 10.5, 10.5, 2.5, 2.0, 20.0, false, 0.0, 139, 90, 43},
    {"Sand", "Pleistocene sand", 2, 18.0, 20.0, 16.5, 0.0, 32.5, true, 0.0, 242, 216, 107},
    {"Loam", "Loam", 3, 18.5, 19.5, 15.5, 1.0, 30.0, false, 0.0, 200, 160, 120},
    // Degrees half-way between two percentages, to show how they are rounded.
    {"Soft clay", "Soft clay under the road", 4, 14.5, 14.5, 10.5, 3.0, 22.5, false, 49.5, 120, 130,
     150},
    {"Silty clay", "Silty clay", 4, 16.0, 16.5, 13.0, 3.5, 27.5, false, 50.5, 170, 150, 110},
};
const TExampleSoil ClayWithStressTable{"Clay with stress table",
                                       "Clay, strength from a stress table",
                                       4,
                                       15.0,
                                       15.0,
                                       11.5,
                                       0.0,
                                       0.0,
                                       false,
                                       0.0,
                                       95,
                                       143,
                                       143};

int ColourValue(const TExampleSoil& s) {
  return s.Blue << 16 | s.Green << 8 | s.Red;
}

}  // namespace

int ExampleSoilColour(const std::string& name) {
  for (const auto& s : ExampleSoils)
    if (name == s.Name) return ColourValue(s);
  return name == ClayWithStressTable.Name ? ColourValue(ClayWithStressTable) : 0;
}

void FillExampleSoils(TSoilDatabaseWriter& db, bool withColours) {
  for (const auto& s : ExampleSoils) {
    int nr = db.AddMaterial(s.Name, s.Description);
    if (withColours) db.SetValue(nr, "SoilColor", ColourValue(s));
    db.SetValue(nr, "SoilSoilType", s.SoilType);
    db.SetValue(nr, "SoilGamDry", s.GamDry);
    db.SetValue(nr, "SoilGamWet", s.GamWet);
    db.SetValue(nr, "SoilGamOvenDry", s.GamOvenDry);
    db.SetValue(nr, "SoilCohesion", s.Cohesion);
    db.SetValue(nr, "SoilPhi", s.Phi);
    db.SetValue(nr, "SoilMatStrengthType", 2);  // c-phi
    if (s.IsAquifer) db.SetValue(nr, "SoilIsAquifer", 1);
    if (s.TrafficLoadDegree != 0.0)
      db.SetValue(nr, "SoilTrafficLoadDegreeOfConsolidation", s.TrafficLoadDegree);
  }
  // A clay whose strength is given by a stress table.
  int table = db.AddStressTable("Clay curve");
  db.AddStressPoint(table, 1, 0.0, 5.0, 4.0, 6.0);
  db.AddStressPoint(table, 2, 50.0, 25.0, 22.0, 28.0);
  db.AddStressPoint(table, 3, 100.0, 40.5, 35.0, 45.0);
  const TExampleSoil& c = ClayWithStressTable;
  int clay = db.AddMaterial(c.Name, c.Description);
  if (withColours) db.SetValue(clay, "SoilColor", ColourValue(c));
  db.SetValue(clay, "SoilSoilType", c.SoilType);
  db.SetValue(clay, "SoilGamDry", c.GamDry);
  db.SetValue(clay, "SoilGamWet", c.GamWet);
  db.SetValue(clay, "SoilGamOvenDry", c.GamOvenDry);
  db.SetValue(clay, "SoilMatStrengthType", 3);
  db.SetValue(clay, "SoilStressTableName", table);
}
