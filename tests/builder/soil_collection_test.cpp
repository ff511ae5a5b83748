/*
 * Tests for collecting the soils that layers name from a soil database into a soil list and a
 * stress-curve list. SetUp writes a small database into a temporary folder: three soils with
 * friction angles, two soils that share one stress table, and one soil whose table cannot be
 * found. Collect runs CollectSoils with a fresh provider on each call. CollectMessage turns the
 * builder's ECreateRolvaProject into its message. Soils and curves build up in the fixture across
 * the calls of one test.
 */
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
    db_.SetValue(db_.AddMaterial("Sand"), "SoilPhi", 30);
    // This name is exactly at the layer's limit, so it is accepted, while the 26-character name in
    // the long-name test is refused.
    db_.SetValue(db_.AddMaterial("Sandy clay, river deposit"), "SoilPhi", 28);  // 25 characters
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
    // The test below expects this soil to be refused with an empty table name in the message.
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
      // An empty string stands for success, so the tests can compare every outcome as text.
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
  // Five names give four soils. "clay" adds nothing beside "Clay", and the order of first
  // appearance holds, so "Sand" lands at index 3. Both tabled soils share one table, so one curve
  // is stored.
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
  // A soil already in the list keeps its own SoilPhi of 12 and is not looked up.
  soils_.AddItem(-1)->Name = "Own soil";
  soils_.Soils(0)->SoilPhi = 12;
  Collect({"Own soil"});
  ASSERT_EQ(soils_.Count(), 1);
  EXPECT_DOUBLE_EQ(soils_.Soils(0)->SoilPhi, 12);
}

TEST_F(SoilCollectionTest, MissingSoilsAndTablesAreRefused) {
  EXPECT_EQ(CollectMessage({"Clay", "Loam"}), "Soil \"Loam\" not found in soil provider");
  // An empty name is refused like any other name that is not found.
  EXPECT_EQ(CollectMessage({""}), "Soil \"\" not found in soil provider");
  EXPECT_EQ(CollectMessage({"Broken table"}), "Cannot find stresstable \"\"");
}

TEST_F(SoilCollectionTest, NoDatabaseFileMeansNoLookUp) {
  database_ = folder_.File("absent.mdb");
  // Without a database file, even an unknown name is not refused, and nothing is added.
  Collect({"Loam"});
  EXPECT_EQ(soils_.Count(), 0);
}

// A layer holds 25 characters of a soil name; a longer name would be cut and
// then be missing from the soil list under its cut name.
TEST_F(SoilCollectionTest, ANameLongerThanALayerHoldsIsRefusedWhole) {
  Collect({"Sandy clay, river deposit"});
  EXPECT_EQ(soils_.Count(), 1);
  const std::string refusal =
      "Soil name \"Sandy clay, river deposits\" is too long: a layer holds a soil name of at most "
      "25 characters (bytes of UTF-8), this one has 26";
  EXPECT_EQ(CollectMessage({"Clay", "Sandy clay, river deposits"}), refusal);
  // The length check runs before any look-up, so the same refusal comes even when the database
  // file is absent.
  database_ = folder_.File("absent.mdb");
  EXPECT_EQ(CollectMessage({"Sandy clay, river deposits"}), refusal);
}

TEST_F(SoilCollectionTest, ADatabaseNotInTheCurrentFolderIsLookedForBesideTheDocument) {
  const std::string document = folder_.File("input.xml");
  // A bare name is found beside the document. A name not found there, or an absolute path, comes
  // back unchanged.
  EXPECT_EQ(FindSoilDatabase("soils.mdb", document), database_);
  EXPECT_EQ(FindSoilDatabase("other.mdb", document), "other.mdb");
  EXPECT_EQ(FindSoilDatabase(database_, "/elsewhere/input.xml"), database_);
  const std::string absent = folder_.File("absent.mdb");
  EXPECT_EQ(FindSoilDatabase(absent, document), absent);
  EXPECT_EQ(FindSoilDatabase("", document), "");
}

TEST(SoilNamesTest, ProfileTopDownOrGeometryBottomUpThenTheDikeMaterial) {
  TDGeometry1DBase profile;
  profile.SetLayerCount(2);
  profile.SetMaterialName(0, "Top");
  profile.SetMaterialName(1, "Bottom");
  // Profile layers come top-down, and the dike material is appended last, even when the profile
  // has no layers and that name is empty.
  EXPECT_EQ(ProfileSoilNames(profile, "Dike"), (std::vector<std::string>{"Top", "Bottom", "Dike"}));
  TDGeometry1DBase empty;
  empty.SetLayerCount(0);
  EXPECT_EQ(ProfileSoilNames(empty, ""), (std::vector<std::string>{""}));
}
