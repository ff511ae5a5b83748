#include "soil/soil_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>

#include "platform/temp_folder.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/soil_parameters.h"
#include "soil/stress_curve.h"
#include "support/large_soil_database.h"
#include "support/soil_database_writer.h"

namespace fs = std::filesystem;

namespace {

// A dated message of the data layer: date, time, two blanks, the step.
const std::regex DatedStep(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d  ([A-Za-z]+): .*)");

std::string StepOf(const std::string& message) {
  std::smatch m;
  return std::regex_match(message, m, DatedStep) ? m[1].str() : "(not dated: " + message + ")";
}

std::vector<std::string> LogLines(const std::string& fileName) {
  std::vector<std::string> lines;
  TTextFile f = TTextFile::OpenRead(fileName);
  while (!f.Eof()) lines.push_back(f.ReadLine());
  return lines;
}

class SoilProviderTest : public testing::Test {
 protected:
  // Clay (3 stress table rows), Sand; stress tables 1..3.
  void SetUp() override {
    clay_ = db_.AddMaterial("Clay", "Grey clay", 2);
    sand_ = db_.AddMaterial("sand", "", 1);
    db_.SetValue(clay_, "SoilGamDry", 17.5);
    db_.SetValue(clay_, "SoilSoilType", 4);  // code 4: clay, ordinal 3
    db_.SetValue(sand_, "SoilPhi", 32.5);
    db_.AddStressTable("Curve A");
    db_.AddStressTable("Curve B");
    db_.AddStressTable("A table name longer than 25 characters");
  }

  TDSoilProviderDBDelayed& Open(const std::string& fileName = "soil.mdb") {
    path_ = folder_.File(fileName);
    db_.Write(path_);
    provider_ = std::make_unique<TDSoilProviderDBDelayed>();
    provider_->DatabaseName = path_;
    provider_->Open();
    return *provider_;
  }

  // Opening or reading must fail with a data layer error of this step.
  void ExpectStepFails(const std::string& step, const std::function<void()>& action) {
    try {
      action();
      ADD_FAILURE() << "no error for " << step;
    } catch (const EDataModuleError& e) {
      EXPECT_EQ(StepOf(e.Message()), step) << e.Message();
    }
  }

  TTempFolder folder_;
  TSoilDatabaseWriter db_;
  int clay_ = 0;
  int sand_ = 0;
  std::string path_;
  std::unique_ptr<TDSoilProviderDBDelayed> provider_;
};

}  // namespace

TEST_F(SoilProviderTest, OpenReadsOnlyTheNames) {
  auto& p = Open();
  EXPECT_EQ(p.SoilCount(), 2);
  EXPECT_EQ(p.StressCurveCount(), 3);
  ASSERT_EQ(p.MaterialNames().size(), 2u);  // sorted by name ignoring case
  EXPECT_EQ(p.MaterialNames()[0].Name, "Clay");
  EXPECT_EQ(p.MaterialNames()[1].Name, "sand");
  EXPECT_EQ(p.MaterialNames()[1].Number, sand_);
  EXPECT_EQ(p.StressTableNames[2].Name, "A table name longer than 25 characters");
  EXPECT_EQ(p.Soils->Count(), 0);
  EXPECT_FALSE(p.DataModule->Connected());
  // The parameter properties know the registry's kinds and flags.
  const TParameterProperty* soilType = p.DataModule->FindParameterProperty(2);
  ASSERT_NE(soilType, nullptr);
  EXPECT_EQ(soilType->PN_NAME, "SoilSoilType");
  EXPECT_EQ(soilType->Kind, 6);
}

// One entry per parameter row, in row order: the trimmed name with the kind
// and flag the soil registry gives it (3 and 0 for a name it does not know;
// the registry compares names exactly).
TEST_F(SoilProviderTest, ParameterPropertiesFollowTheRegistry) {
  struct Case {
    const char* stored;
    const char* name;
    int kind;
    int flag;
  } cases[] = {
      {" SoilUseSoilType ", "SoilUseSoilType", 4, 1},
      {"SoilStressTableNr", "SoilStressTableNr", 0, 1},
      {"SoilStressTableName", "SoilStressTableName", 5, 0},
      {"soilusesoiltype", "soilusesoiltype", 3, 0},
      {"NotAParameter", "NotAParameter", 3, 0},
  };
  for (const auto& c : cases) db_.AddParameterName(c.stored);
  auto& p = Open();
  const auto& properties = p.DataModule->ParameterProperties;
  ASSERT_EQ(properties.size(), 3u + std::size(cases));  // after those of SetUp
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const TParameterProperty& property = properties[i + 3];
    EXPECT_EQ(property.PN_NR, static_cast<int>(i) + 4);
    EXPECT_EQ(property.PN_NAME, cases[i].name);
    EXPECT_EQ(property.Kind, cases[i].kind) << cases[i].name;
    EXPECT_EQ(property.Flag, cases[i].flag) << cases[i].name;
  }
}

TEST_F(SoilProviderTest, LoadsASoilOnceAndKeepsIt) {
  auto& p = Open();
  TDSoil* clay = p.GetSoil("Clay");
  ASSERT_NE(clay, nullptr);
  EXPECT_EQ(clay->Name, "Clay");
  EXPECT_EQ(clay->ID, clay_);
  EXPECT_EQ(clay->Definition, &SoilDefinition());
  EXPECT_DOUBLE_EQ(clay->SoilGamDry, 17.5);
  EXPECT_EQ(clay->SoilSoilType, 3);
  EXPECT_DOUBLE_EQ(clay->SoilPhi, 0.0);    // Sand's value stays with Sand
  EXPECT_TRUE(p.DataModule->Connected());  // left open for the next load

  // Closing lets the file's bytes go: a soil not loaded yet reads it again.
  p.Close();
  EXPECT_EQ(p.DataModule->FileReads(), 1);
  ASSERT_NE(p.GetSoil("sand"), nullptr);
  EXPECT_EQ(p.DataModule->FileReads(), 2);

  // The second request reads nothing: it works with the database gone.
  p.Close();
  fs::remove(path_);
  EXPECT_EQ(p.GetSoil("Clay"), clay);
  EXPECT_EQ(p.GetSoil("CLAY"), clay);
  EXPECT_EQ(p.Soils->Count(), 2);
}

// A material whose name is blank is a name like any other: loaded once, kept.
TEST_F(SoilProviderTest, BlankMaterialNameIsLoadedOnce) {
  db_.SetValue(db_.AddMaterial("  "), "SoilGamDry", 14);
  auto& p = Open();
  TDSoil* blank = p.GetSoil("");
  ASSERT_NE(blank, nullptr);
  EXPECT_DOUBLE_EQ(blank->SoilGamDry, 14);
  EXPECT_EQ(p.GetSoil(""), blank);
  EXPECT_EQ(p.Soils->Count(), 1);
}

TEST_F(SoilProviderTest, SoilTakesTheNameAskedFor) {
  auto& p = Open();
  TDSoil* clay = p.GetSoil("clay");
  ASSERT_NE(clay, nullptr);
  EXPECT_EQ(clay->Name, "clay");
  EXPECT_DOUBLE_EQ(clay->SoilGamDry, 17.5);
  EXPECT_EQ(p.GetSoil("Peat"), nullptr);
  EXPECT_EQ(p.GetSoil(""), nullptr);
  EXPECT_EQ(p.GetStressCurve("No curve"), nullptr);
}

TEST_F(SoilProviderTest, StoredValuesBecomeSoilValues) {
  int m = db_.AddMaterial("Cu");
  db_.SetValue(m, "SoilFUndrained", 12.5);  // read as SoilCu
  db_.SetValue(m, "SoilSoilType", 7);       // code 7: sandy loam, ordinal 6
  db_.SetValue(m, "SoilStressTableName", 3.9);
  db_.SetValue(m, "NotAParameter", 5);  // unknown names change nothing
  db_.SetValue(m, "NotAParameterEither", std::numeric_limits<double>::quiet_NaN());
  db_.AddValue(m, 0, 99);  // parameter number 0 is skipped
  int zero = db_.AddMaterial("Zero");
  db_.SetValue(zero, "SoilSoilType", 0);  // code 0 leaves the default
  auto& p = Open();

  TDSoil* soil = p.GetSoil("Cu");
  ASSERT_NE(soil, nullptr);
  EXPECT_DOUBLE_EQ(soil->SoilCu, 12.5);
  EXPECT_EQ(soil->SoilSoilType, 6);
  EXPECT_EQ(soil->SoilStressTableNr, 3);
  EXPECT_EQ(soil->SoilStressTableName, "A table name longer than ");  // cut to 25
  EXPECT_EQ(p.GetSoil("Zero")->SoilSoilType, TDSoil().SoilSoilType);
}

TEST_F(SoilProviderTest, StressCurvePointsByNumber) {
  db_.AddStressPoint(2, 4, 40, 4, 44, 444);
  db_.AddStressPoint(2, 1, 10, 1, 11, 111);
  db_.AddStressPoint(1, 1, 99, 9, 99, 999);  // another table
  db_.AddStressPoint(2, 2, 20, 2, 22, 222);
  db_.AddStressPoint(2, 0, 50, 5, 55, 555);  // numbers below 1 are skipped
  auto& p = Open();

  TDStressCurve* curve = p.GetStressCurve("curve b");
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->Name, "curve b");
  EXPECT_EQ(curve->ID, 2);
  ASSERT_EQ(curve->PointCount(), 4);
  const auto& points = curve->Points();
  EXPECT_EQ(points[0].Sigma, 10);
  EXPECT_EQ(points[0].Tau, 1);
  EXPECT_EQ(points[0].TauCharacteristic, 111);  // the mean column
  EXPECT_EQ(points[0].TauMean, 11);             // the characteristic column
  EXPECT_EQ(points[1].Sigma, 20);
  EXPECT_EQ(points[2].Sigma, 0);
  EXPECT_EQ(points[2].Tau, 0);
  EXPECT_EQ(points[2].TauCharacteristic, 0);
  EXPECT_EQ(points[2].TauMean, 0);
  EXPECT_EQ(points[3].TauMean, 44);
  EXPECT_EQ(p.GetStressCurve("Curve A")->PointCount(), 1);
  // The second request reads nothing: it works with the database gone.
  p.Close();
  fs::remove(path_);
  EXPECT_EQ(p.GetStressCurve("Curve B"), curve);
  EXPECT_EQ(p.StressCurves->Count(), 2);
}

TEST_F(SoilProviderTest, AnyExtensionIsOpenedAsAccess) {
  auto& p = Open("soil.gdb");
  EXPECT_EQ(p.DataModule->DatabaseKind(), TDatabaseKind::Access);
  EXPECT_NE(p.GetSoil("Clay"), nullptr);
}

TEST_F(SoilProviderTest, MissingDatabase) {
  TDSoilProviderDBDelayed p;
  p.DatabaseName = folder_.File("none.mdb");
  try {
    p.Open();
    FAIL();
  } catch (const ESoilProviderError& e) {
    EXPECT_EQ(e.Message(), "Soil database \"" + p.DatabaseName + "\" does not exist");
  }
  p.DatabaseName = folder_.Path();  // a folder is no database file
  EXPECT_THROW(p.Open(), ESoilProviderError);
}

TEST_F(SoilProviderTest, FileThatIsNoDatabaseFailsToConnect) {
  path_ = folder_.File("text.mdb");
  std::ofstream(path_) << "not a database\n";
  TDSoilProviderDBDelayed p;
  p.DatabaseName = path_;
  try {
    p.Open();
    FAIL();
  } catch (const EDataModuleError& e) {
    EXPECT_EQ(StepOf(e.Message()), "InitSQLConnection");
    EXPECT_NE(e.Message().find("is not an Access database DBInterbasePath = " + path_ +
                               " Even three attempts do not work."),
              std::string::npos)
        << e.Message();
    // Three failed attempts, then the final message, each dated in the log.
    auto log = LogLines(p.DataModule->LogFileName());
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(StepOf(log[0]), "Switch");
    EXPECT_EQ(StepOf(log[2]), "Switch");
    EXPECT_EQ(log[3], e.Message());
  }
  EXPECT_FALSE(p.DataModule->Connected());
}

// Tables and columns the reads need, and damage that only shows when reading.
TEST_F(SoilProviderTest, DatabaseWithoutATableOrColumn) {
  struct Case {
    const char* table;
    const char* column;  // empty: drop the table
    const char* step;
  } cases[] = {
      {"SIGMATAUNAMES", "", "ReadSigmaTauNames"},
      {"MATERIALS", "", "ReadMaterials"},
      {"MATERIALS", "MA_INDEX", "ReadMaterials"},
      {"PARAMETERNAMES", "PN_NAME", "ReadParameterProperties"},
  };
  for (const auto& c : cases) {
    auto tables = db_.Tables();
    for (auto t = tables.begin(); t != tables.end(); ++t) {
      if (t->Name != c.table) continue;
      if (std::string(c.column).empty()) {
        tables.erase(t);
        break;
      }
      for (std::size_t i = 0; i < t->Columns.size(); ++i)
        if (t->Columns[i].Name == c.column) {
          t->Columns.erase(t->Columns.begin() + static_cast<std::ptrdiff_t>(i));
          for (auto& row : t->Rows) row.erase(row.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    path_ = folder_.File(std::string(c.table) + c.column + ".mdb");
    WriteJet4Database(path_, tables);
    TDSoilProviderDBDelayed p;
    p.DatabaseName = path_;
    ExpectStepFails(c.step, [&] { p.Open(); });
    EXPECT_FALSE(p.DataModule->Connected()) << c.step;
    // A missing table or column "does not exist": the log adds a hint.
    auto log = LogLines(p.DataModule->LogFileName());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1],
              "You probably selected a non Access database or an old database with the wrong "
              "format.");
  }
}

// Cut or damaged files end in an error of the data layer naming the step.
TEST_F(SoilProviderTest, TruncatedOrDamagedDatabase) {
  auto good = Jet4DatabaseImage(db_.Tables());
  // The page holding the definition of MATERIALS (its first column's name).
  const std::string maNr{'M', 0, 'A', 0, '_', 0, 'N', 0, 'R', 0};
  std::size_t materials = 0;
  for (std::size_t page = 3; page < good.size() / 4096 && materials == 0; ++page) {
    std::string bytes(good.begin() + static_cast<std::ptrdiff_t>(page * 4096),
                      good.begin() + static_cast<std::ptrdiff_t>(page * 4096 + 4096));
    if (bytes[0] == 0x02 && bytes.find(maNr) != std::string::npos) materials = page;
  }
  ASSERT_NE(materials, 0u);
  auto cut = good;
  cut.resize(3 * 4096 + 100);
  auto noCatalog = good;
  std::fill(noCatalog.begin() + 2 * 4096, noCatalog.begin() + 3 * 4096, 0);
  auto badMaterials = good;
  badMaterials[materials * 4096 + 45] = 0;  // no columns
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* step;
  } cases[] = {
      {"cut.mdb", cut, "InitSQLConnection"},
      {"catalog.mdb", noCatalog, "InitSQLConnection"},
      {"materials.mdb", badMaterials, "ReadMaterials"},
  };
  for (const auto& c : cases) {
    path_ = folder_.File(c.name);
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()),
               static_cast<std::streamsize>(c.bytes.size()));
    TDSoilProviderDBDelayed p;
    p.DatabaseName = path_;
    ExpectStepFails(c.step, [&] { p.Open(); });
  }
}

// A damaged page of the values table must not leave every soil at its
// defaults: it is a read error naming the page, and libmdb's warning about it
// never reaches stderr. A material the database names but gives no values for
// is refused with the soil's and the database's names.
TEST_F(SoilProviderTest, DamagedValuesPageOrSoilWithoutValuesIsRefused) {
  db_.AddMaterial("Peat");
  for (int m = 0; m < 300; ++m)
    db_.SetValue(db_.AddMaterial("Filler " + std::to_string(m)), "SoilPhi", m);
  auto image = Jet4DatabaseImage(db_.Tables());
  const std::vector<std::size_t> pages =
      Jet4DataPages(image, Jet4DefinitionPage(image, "PV_VALUE"));
  ASSERT_GE(pages.size(), 2u);
  image[pages[0] * 4096 + 4] ^= 0x40;  // the page names another owner
  path_ = folder_.File("damaged.mdb");
  std::ofstream(path_, std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()),
             static_cast<std::streamsize>(image.size()));
  TDSoilProviderDBDelayed damaged;
  damaged.DatabaseName = path_;
  damaged.Open();
  testing::internal::CaptureStderr();
  try {
    damaged.GetSoil("Clay");
    ADD_FAILURE() << "a damaged values page was read as a soil";
  } catch (const EDataModuleError& e) {
    EXPECT_EQ(StepOf(e.Message()), "ReadParameterValuesByMaterialKey");
    EXPECT_NE(e.Message().find("page " + std::to_string(pages[0]) +
                               " of table \"parametervalues\" is not one of its data pages"),
              std::string::npos)
        << e.Message();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  TDSoilProviderDBDelayed& p = Open();
  try {
    p.GetSoil("peat");
    ADD_FAILURE() << "a soil without values got defaults";
  } catch (const ESoilProviderError& e) {
    EXPECT_EQ(e.Message(),
              "Soil \"peat\" has no parameter values in soil database \"" + path_ + "\"");
  }
  EXPECT_NE(p.GetSoil("Clay"), nullptr);
}

TEST_F(SoilProviderTest, InvalidStoredValues) {
  int code = db_.AddMaterial("Bad code");
  db_.SetValue(code, "SoilSoilType", 6);  // no soil type has code 6
  int nan = db_.AddMaterial("Not a number");
  db_.SetValue(nan, "SoilGamDry", std::numeric_limits<double>::quiet_NaN());
  int table = db_.AddMaterial("Bad table");
  db_.SetValue(table, "SoilStressTableName", 1e12);
  int points = db_.AddStressTable("Too many points");
  db_.AddStressPoint(points, 2000000000, 1, 1, 1, 1);
  auto& p = Open();
  for (const char* name : {"Bad code", "Not a number", "Bad table"}) {
    ExpectStepFails("ReadParameterValuesByMaterialKey", [&] { p.GetSoil(name); });
    EXPECT_EQ(p.Soils->SoilByName(name), nullptr);
  }
  ExpectStepFails("ReadSigmaTauValuesBySigmaTauNameKey",
                  [&] { p.GetStressCurve("Too many points"); });
  EXPECT_EQ(p.StressCurves->Count(), 0);
  EXPECT_NE(p.GetSoil("Clay"), nullptr);  // the provider still serves good soils
}

TEST_F(SoilProviderTest, ValuesOfAMissingColumnFailWhenLoaded) {
  db_.AddStressPoint(1, 1, 0, 5, 4, 6);
  auto tables = db_.Tables();
  for (auto& t : tables)
    if (t.Name == "SIGMATAUVALUES") {
      t.Columns.pop_back();  // SV_TMVAL
      for (auto& row : t.Rows) row.pop_back();
    }
  path_ = folder_.File("nomean.mdb");
  WriteJet4Database(path_, tables);
  TDSoilProviderDBDelayed p;
  p.DatabaseName = path_;
  p.Open();
  ExpectStepFails("ReadSigmaTauValuesBySigmaTauNameKey", [&] { p.GetStressCurve("Curve A"); });
}

// Announced soils are read in one pass, and the stress tables they name in
// one more: after the first of each, the others come without the database.
TEST_F(SoilProviderTest, AnnouncedSoilsAndTheirStressTablesAreReadInOnePass) {
  db_.SetValue(clay_, "SoilStressTableName", 1);
  db_.SetValue(sand_, "SoilStressTableName", 2);
  db_.AddStressPoint(1, 1, 10, 1, 1, 1);
  db_.AddStressPoint(2, 1, 30, 3, 3, 3);
  db_.AddStressPoint(2, 2, 40, 4, 4, 4);
  auto& p = Open();
  p.ExpectSoils({"CLAY", "Sand", "Peat"});  // Peat is no material: ignored
  ASSERT_NE(p.GetSoil("Clay"), nullptr);
  ASSERT_NE(p.GetStressCurve("Curve A"), nullptr);
  p.Close();
  fs::remove(path_);
  TDSoil* sand = p.GetSoil("sand");
  ASSERT_NE(sand, nullptr);
  EXPECT_DOUBLE_EQ(sand->SoilPhi, 32.5);
  EXPECT_EQ(sand->SoilStressTableNr, 2);
  TDStressCurve* second = p.GetStressCurve(sand->SoilStressTableName);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->PointCount(), 2);
  EXPECT_EQ(second->Points()[1].Sigma, 40);
  // What was not announced is still read when asked for: here it cannot be.
  EXPECT_THROW(p.GetStressCurve("A table name longer than 25 characters"), EDataModuleError);
  EXPECT_EQ(p.DataModule->FileReads(), 1);
  EXPECT_EQ(p.DataModule->FileOpens(), 1);
}

// Keys that a damaged or hostile file repeats resolve the same way every
// time and cost no more than their rows: of two materials of one name the
// first in material order is taken, materials sharing a number share its
// rows, and of two rows of one parameter or point number the later one wins.
TEST_F(SoilProviderTest, DuplicateKeysResolveTheSameWayEveryTime) {
  int first = db_.AddMaterial("Twin", "", 0);  // first in material order
  int second = db_.AddMaterial("twin", "", 5);
  db_.SetValue(first, "SoilGamDry", 11);
  db_.SetValue(second, "SoilGamDry", 22);
  int shared = db_.AddMaterial("Shared");
  for (int i = 1; i <= 200; ++i) db_.SetValue(shared, "SoilPhi", i);
  db_.AddStressPoint(1, 1, 5, 0, 0, 0);
  db_.AddStressPoint(1, 1, 6, 0, 0, 0);
  auto tables = db_.Tables();
  for (auto& table : tables)
    if (table.Name == "MATERIALS") {
      auto copy = table.Rows.back();  // "Shared", 200 times over, as "Alias" too
      table.Rows.resize(table.Rows.size() + 199, copy);
      copy[1] = std::string("Alias");
      table.Rows.push_back(copy);
    }
  path_ = folder_.File("twins.mdb");
  WriteJet4Database(path_, tables);
  for (int run = 0; run < 2; ++run) {
    TDSoilProviderDBDelayed p;
    p.DatabaseName = path_;
    p.Open();
    p.ExpectSoils({"Twin", "Shared", "Alias"});
    EXPECT_DOUBLE_EQ(p.GetSoil("twin")->SoilGamDry, 11);
    EXPECT_DOUBLE_EQ(p.GetSoil("Shared")->SoilPhi, 200);
    EXPECT_DOUBLE_EQ(p.GetSoil("Alias")->SoilPhi, 200);
    EXPECT_EQ(p.GetStressCurve("Curve A")->Points()[0].Sigma, 6);
  }
  TDSoilDataModule module;
  module.SetDatabaseName(path_);
  EXPECT_EQ(module.ReadParameterValuesByMaterialKeys({shared}).size(), 200u);
}

// A name finds the material the list sorted by name gives first for it: of
// names equal ignoring case, the first in material order (MA_INDEX, then
// stored order), whatever order the rows are stored in.
TEST_F(SoilProviderTest, NameFindsTheFirstOfEqualNamesInMaterialOrder) {
  const struct {
    const char* name;
    int index;
    double gamDry;
  } materials[] = {{"Peat", 9, 1}, {"PEAT", 3, 2}, {"peat", 3, 3}, {"Peat ", 3, 4}, {"Pea", 0, 5}};
  for (const auto& m : materials) db_.SetValue(db_.AddMaterial(m.name, "", m.index), "SoilGamDry", m.gamDry);
  auto& p = Open();
  for (const char* name : {"peat", "Peat", "pea", "clay"}) {
    const TDSoil* soil = p.GetSoil(name);
    ASSERT_NE(soil, nullptr) << name;
    const auto& sorted = p.MaterialNames();
    const auto first = std::find_if(sorted.begin(), sorted.end(),
                                    [&](const TNameNumber& m) { return SameText(m.Name, name); });
    ASSERT_NE(first, sorted.end()) << name;
    EXPECT_EQ(soil->ID, first->Number) << name;
  }
  // Index 3 comes first; of its three, the first stored ("Peat " is trimmed).
  EXPECT_DOUBLE_EQ(p.GetSoil("peat")->SoilGamDry, 2);
  EXPECT_DOUBLE_EQ(p.GetSoil("Pea")->SoilGamDry, 5);
}

TEST(SoilProviderBaseTest, HasNothing) {
  TDSoilProviderBase base;
  base.Open();
  EXPECT_EQ(base.SoilCount(), 0);
  EXPECT_EQ(base.StressCurveCount(), 0);
  EXPECT_EQ(base.GetSoil("Clay"), nullptr);
  EXPECT_EQ(base.GetStressCurve("Curve"), nullptr);
}

// A database of many pages: the soils asked for are found and only they are
// loaded. How long this takes is measured by bench/ (soil_provider_large_database).
TEST(SoilProviderLargeDatabaseTest, LoadsOnlyTheSoilsAsked) {
  TTempFolder folder;
  std::string path = folder.File("large.mdb");
  WriteLargeSoilDatabase(path, 500);

  TDSoilProviderDBDelayed p;
  p.DatabaseName = path;
  p.Open();
  for (int m = 1; m <= 500; m += 25) ASSERT_NE(p.GetSoil("Material " + std::to_string(m)), nullptr);
  p.Close();
  EXPECT_EQ(p.Soils->Count(), 20);
}
