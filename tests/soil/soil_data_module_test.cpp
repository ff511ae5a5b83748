#include "soil/soil_data_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/temp_folder.h"
#include "support/soil_database_writer.h"

namespace fs = std::filesystem;

namespace {

// Runs in a folder of its own: the roots "C:\" and "\\server\share\" are file
// name prefixes in the current folder on this system.
class InFolder {
 public:
  InFolder() : previous_(fs::current_path()) { fs::current_path(folder_.Path()); }
  ~InFolder() { fs::current_path(previous_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }

 private:
  TTempFolder folder_;
  fs::path previous_;
};

}  // namespace

TEST(MapDatabasePathTest, RootReplacedByDatabaseDir) {
  InFolder here;
  here.Write("C:\\Database.dir", "/data/mirror\r\nignored\r\n");
  here.Write("\\\\server\\share\\Database.dir", "/mnt/share");
  here.Write("\\\\\\\\Database.dir", "/never");
  here.Write("D:\\Database.dir", "");  // no line
  struct Case {
    const char* path;
    const char* mapped;
  } cases[] = {
      {"C:\\soil\\db.mdb", "/data/mirror\\soil\\db.mdb"},
      {"  C:\\soil\\db.mdb ", "/data/mirror\\soil\\db.mdb"},
      {"\\\\server\\share\\soil\\db.mdb", "/mnt/share\\soil\\db.mdb"},
      {"C:\\db.mdb", "C:\\db.mdb"},                      // not longer than 10 characters
      {"\\\\\\\\soil\\db.mdb", "\\\\\\\\soil\\db.mdb"},  // fourth backslash too early
      {"D:\\soil\\db.mdb", "D:\\soil\\db.mdb"},
      {"E:\\soil\\db.mdb", "E:\\soil\\db.mdb"},  // no Database.dir
      {"/home/user/soil.mdb", "/home/user/soil.mdb"},
  };
  for (const auto& c : cases) EXPECT_EQ(MapDatabasePath(c.path), c.mapped) << c.path;
}

TEST(SoilDataModuleTest, KindFollowsTheExtension) {
  TDSoilDataModule module;
  EXPECT_EQ(module.DatabaseKind(), TDatabaseKind::Access);
  struct Case {
    const char* name;
    TDatabaseKind kind;
  } cases[] = {
      {"soil.GDB", TDatabaseKind::InterBase}, {"soil.txt", TDatabaseKind::InterBase},  // kept
      {"soil.Mdb", TDatabaseKind::Access},    {"soil.fdb", TDatabaseKind::InterBase},
      {"soil", TDatabaseKind::InterBase},
  };
  for (const auto& c : cases) {
    module.SetDatabaseName(c.name);
    EXPECT_EQ(module.DatabaseKind(), c.kind) << c.name;
  }
  // InterBase is refused at connecting.
  try {
    module.Connect();
    FAIL();
  } catch (const EDataModuleError& e) {
    EXPECT_NE(e.Message().find("  InitSQLConnection: InterBase databases are not supported "
                               "DBInterbasePath = soil Even three attempts do not work."),
              std::string::npos)
        << e.Message();
  }
}

TEST(SoilDataModuleTest, LogFolderGoesWithTheModule) {
  std::string folder;
  {
    TDSoilDataModule module;
    EXPECT_EQ(module.LogFileName(), "");  // nothing logged, no folder
    EXPECT_THROW(module.HandleError("ReadMaterials: it does not exist"), EDataModuleError);
    ASSERT_TRUE(fs::exists(module.LogFileName()));
    folder = fs::path(module.LogFileName()).parent_path().string();
    EXPECT_THROW(module.HandleError("ReadMaterials: again"), EDataModuleError);
    std::ifstream log(module.LogFileName(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // Appended, each line dated; the hint follows a message about something missing.
    EXPECT_NE(text.find("  ReadMaterials: it does not exist\r\nYou probably selected a non "
                        "Access database or an old database with the wrong format.\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("  ReadMaterials: again\r\n"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(folder));
}

TEST(SoilDataModuleTest, QueryPoolAndSwitch) {
  TTempFolder folder;
  TSoilDatabaseWriter w;
  w.AddMaterial("Clay");
  w.Write(folder.File("a.mdb"));
  w.AddMaterial("Sand");
  w.Write(folder.File("b.mdb"));

  TDSoilDataModule module;
  module.SetDatabaseName(folder.File("a.mdb"));
  module.Connect();
  TDQuery& open = module.GetQuery();
  open.Read = {.Table = "MATERIALS", .Fields = {"MA_NAME"}};
  open.Open();
  EXPECT_EQ(open.RecordCount(), 1u);
  TDQuery& idle = module.GetQuery();  // the first is open: a second one
  EXPECT_NE(&idle, &open);
  idle.SQL = {"select 1"};
  idle.Close();
  TDQuery& reused = module.GetQuery();  // idle again: handed out with its text cleared
  EXPECT_EQ(&reused, &idle);
  EXPECT_TRUE(reused.SQL.empty());
  EXPECT_EQ(module.QueryCount(), 2u);

  // Switching reopens the connection and the open query on the new database.
  module.Switch(TDatabaseKind::Access, folder.File("b.mdb"));
  EXPECT_TRUE(module.Connected());
  EXPECT_TRUE(open.Active());
  EXPECT_EQ(open.RecordCount(), 2u);
  EXPECT_THROW(module.Switch(TDatabaseKind::InterBase, "x.gdb"), EError);
  EXPECT_TRUE(module.Connected());  // a refused kind leaves everything as it was

  // The reads connect by themselves.
  module.Disconnect();
  open.Close();
  EXPECT_EQ(module.ReadMaterials().size(), 1u);  // connects to DatabaseName again
  EXPECT_TRUE(module.Connected());
}
