// The soil database of the bundled example and the whole-conversion tests.
#include "support/example_soils.h"

namespace {

struct TExampleSoil {
  const char* Name;
  const char* Description;
  int SoilType;  // external code: 1 gravel, 2 sand, 3 loam, 4 clay, 5 peat, 7 sandy loam
  double GamDry;
  double GamWet;
  double Cohesion;
  double Phi;
  bool IsAquifer;            // water-bearing: the PL line of the deep sand applies to it
  double TrafficLoadDegree;  // percentage consolidated under a temporary load
};

const TExampleSoil ExampleSoils[] = {
    {"Dike clay", "Clay of the dike body", 4, 17.0, 17.5, 5.0, 27.0, false, 0.0},
    {"Clay", "Grey clay", 4, 15.5, 15.5, 4.0, 25.0, false, 0.0},
    {"Peat", "Peat", 5, 10.5, 10.5, 2.0, 20.0, false, 0.0},
    {"Sand", "Pleistocene sand", 2, 18.0, 20.0, 0.0, 32.5, true, 0.0},
    {"Loam", "Loam", 3, 18.5, 19.5, 1.0, 30.0, false, 0.0},
    // Degrees half-way between two percentages, to show how they are rounded.
    {"Soft clay", "Soft clay under the road", 4, 14.5, 14.5, 3.0, 22.5, false, 49.5},
    {"Silty clay", "Silty clay", 4, 16.0, 16.5, 3.5, 27.5, false, 50.5},
};

}  // namespace

void FillExampleSoils(TSoilDatabaseWriter& db) {
  for (const auto& s : ExampleSoils) {
    int nr = db.AddMaterial(s.Name, s.Description);
    db.SetValue(nr, "SoilSoilType", s.SoilType);
    db.SetValue(nr, "SoilGamDry", s.GamDry);
    db.SetValue(nr, "SoilGamWet", s.GamWet);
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
  int clay = db.AddMaterial("Clay with stress table", "Clay, strength from a stress table");
  db.SetValue(clay, "SoilSoilType", 4);
  db.SetValue(clay, "SoilGamDry", 15.0);
  db.SetValue(clay, "SoilGamWet", 15.0);
  db.SetValue(clay, "SoilMatStrengthType", 3);
  db.SetValue(clay, "SoilStressTableName", table);
}
