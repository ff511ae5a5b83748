#include "builder/soil_collection.h"

#include <gtest/gtest.h>

#include "builder/builder_error.h"
#include "platform/temp_folder.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/soil_provider.h"
#include "soil/stress_curve.h"
#include "support/soil_database_writer.h"

namespace {

// The database's code of a soil whose strength is a stress table.
constexpr double StressTableCode = 3;

class SoilCollectionTest : public testing::Test {
 protected:
  void SetUp() override {
    soils_.SetDefinition(&SoilDefinition());
    int clay = db_.AddMaterial("Clay");
    db_.SetValue(clay, "SoilPhi", 25);
    db_.AddMaterial("Sand");
    int table = db_.AddStressTable("Curve");
    db_.AddStressPoint(table, 1, 0, 5, 4, 6);
    db_.AddStressPoint(table, 2, 50, 25, 22, 28);
    for (const char* name : {"Tabled clay", "Tabled peat"}) {
      int soil = db_.AddMaterial(name);
      db_.SetValue(soil, "SoilMatStrengthType", StressTableCode);
      db_.SetValue(soil, "SoilStressTableName", table);
    }
    int broken = db_.AddMaterial("Broken table");
    db_.SetValue(broken, "SoilMatStrengthType", StressTableCode);
    db_.SetValue(broken, "SoilStressTableName", 9);
    database_ = folder_.File("soils.mdb");
    db_.Write(database_);
  }

  void Collect(const std::vector<std::string>& names) {
    TDSoilProviderDBDelayed provider;
    CollectSoils(database_, names, provider, soils_, curves_);
  }

  std::string CollectMessage(const std::vector<std::string>& names) {
    try {
      Collect(names);
      return "";
    } catch (const ECreateRolvaProject& e) {
      return e.Message();
    }
  }

  TTempFolder folder_;
  TSoilDatabaseWriter db_;
  std::string database_;
  TDSoilList soils_;
  TDStressCurveList curves_;
};

}  // namespace

TEST_F(SoilCollectionTest, EveryNamedSoilOnceWithTheDatabasesValuesAndOneCopyOfEachTable) {
  Collect({"Clay", "Tabled clay", "clay", "Tabled peat", "Sand"});
  ASSERT_EQ(soils_.Count(), 4);
  EXPECT_EQ(soils_.Soils(0)->Name, "Clay");
  EXPECT_DOUBLE_EQ(soils_.Soils(0)->SoilPhi, 25);
  EXPECT_EQ(soils_.Soils(1)->Name, "Tabled clay");
  EXPECT_EQ(soils_.Soils(3)->Name, "Sand");
  ASSERT_EQ(curves_.Count(), 1);
  EXPECT_EQ(curves_.Curves(0)->Name, "Curve");
  EXPECT_EQ(curves_.Curves(0)->PointCount(), 2);
}

TEST_F(SoilCollectionTest, ASoilAlreadyInTheListNeedsNoDatabaseEntry) {
  soils_.AddItem(-1)->Name = "Own soil";
  soils_.Soils(0)->SoilPhi = 12;
  Collect({"Own soil"});
  ASSERT_EQ(soils_.Count(), 1);
  EXPECT_DOUBLE_EQ(soils_.Soils(0)->SoilPhi, 12);
}

TEST_F(SoilCollectionTest, MissingSoilsAndTablesAreRefused) {
  EXPECT_EQ(CollectMessage({"Clay", "Loam"}), "Soil \"Loam\" not found in soil provider");
  EXPECT_EQ(CollectMessage({""}), "Soil \"\" not found in soil provider");
  EXPECT_EQ(CollectMessage({"Broken table"}), "Cannot find stresstable \"\"");
}

TEST_F(SoilCollectionTest, NoDatabaseFileMeansNoLookUp) {
  database_ = folder_.File("absent.mdb");
  Collect({"Loam"});
  EXPECT_EQ(soils_.Count(), 0);
}

TEST(SoilNamesTest, ProfileTopDownOrGeometryBottomUpThenTheDikeMaterial) {
  TDGeometry1DBase profile;
  profile.SetLayerCount(2);
  profile.SetMaterialName(0, "Top");
  profile.SetMaterialName(1, "Bottom");
  EXPECT_EQ(ProfileSoilNames(profile, "Dike"), (std::vector<std::string>{"Top", "Bottom", "Dike"}));
  TDGeometry1DBase empty;
  empty.SetLayerCount(0);
  EXPECT_EQ(ProfileSoilNames(empty, ""), (std::vector<std::string>{""}));
}
