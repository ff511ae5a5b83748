// What the converter leaves beside its output when it is ended by a signal,
// when many write the same model with its picture, and when the output is a
// device or a link.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/temp_folder.h"
#include "platform/text.h"
#include "support/example_soils.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace fs = std::filesystem;

namespace {

const char* const kCases[] = {"crossing_top_layer", "dike_above_profile", "equal_tops",
                              "vertical_step"};

class OutputFilesRealBinary : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    TSoilDatabaseWriter db;
    FillExampleSoils(db);
    db.Write(Database().string());
  }
  fs::path Folder() const { return work_.Path(); }
  fs::path Database() const { return Folder() / "soils.mdb"; }

  // A reviewed conversion document writing to `output`, saved in the work folder.
  std::string Document(const std::string& caseName, const fs::path& output) const {
    std::string text = ReadBytes(fs::path(TestDataDir()) / "conversions" / (caseName + ".xml"));
    text = ReplaceText(text, "SoilDBName=\"soils.mdb\"", "SoilDBName=\"" + Database().string() + "\"");
    text = ReplaceText(text, "RolvaFileName=\"" + caseName + ".sti\"",
                       "RolvaFileName=\"" + output.string() + "\"");
    const fs::path document = Folder() / (caseName + "_" + output.stem().string() + ".xml");
    WriteBytes(document, text);
    return document.string();
  }

  TTempFolder work_;
};

// The names in a folder ending in ".tmp".
std::vector<std::string> TemporaryFiles(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
  return names;
}

// Watches a folder for new files.
class TFolderWatch {
 public:
  explicit TFolderWatch(const fs::path& folder) : fd_(inotify_init1(IN_CLOEXEC)) {
    inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
  }
  ~TFolderWatch() { close(fd_); }
  // Waits for the count-th new file whose name ends in ".tmp"; false when
  // the program ended (its output closed) first.
  bool WaitForTemporaries(int count, int programOutput) {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      fd_set ready;
      FD_ZERO(&ready);
      FD_SET(fd_, &ready);
      FD_SET(programOutput, &ready);
      if (select(std::max(fd_, programOutput) + 1, &ready, nullptr, nullptr, nullptr) < 0) return false;
      if (FD_ISSET(fd_, &ready)) {
        const ssize_t length = read(fd_, buffer, sizeof buffer);
        for (ssize_t at = 0; at < length;) {
          const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
          if (event->len > 0 && std::string(event->name).ends_with(".tmp") && --count == 0)
            return true;
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      } else {
        return false;
      }
    }
  }

 private:
  int fd_;
};

}  // namespace

// Runs ended by SIGTERM the moment their temporary file appears leave none
// behind. With the picture, whose temporary file comes second, they are
// also ended when that one appears, and a picture beside the model is always
// the one of that model.
TEST_F(OutputFilesRealBinary, ARunEndedWhenItsTemporaryFileAppearsLeavesNone) {
  const fs::path out = Folder() / "out";
  fs::create_directory(out);
  std::vector<std::string> documents;
  std::map<std::string, std::string> pictureOf;  // model bytes -> picture bytes
  for (const char* caseName : {"equal_tops", "vertical_step"}) {
    documents.push_back(Document(caseName, out / "model.sti"));
    ASSERT_EQ(RunConverterBinary({"/f", documents.back(), "/svg"}).ExitCode, 0);
    pictureOf[ReadBytes(out / "model.sti")] = ReadBytes(out / "model.svg");
  }
  int ended = 0;
  for (int run = 0; run < 24; ++run) {
    const bool withPicture = run >= 12;
    TFolderWatch watch(out);
    std::vector<std::string> arguments{"/f", documents[static_cast<std::size_t>(run % 2)]};
    if (withPicture) arguments.push_back("/svg");
    TStartedProgram started = StartProgram(ConverterBinary(), arguments);
    const int temporaries = withPicture && run % 4 >= 2 ? 2 : 1;
    if (watch.WaitForTemporaries(temporaries, started.OutputFd)) {
      kill(started.Pid, SIGTERM);
      ++ended;
    }
    FinishProgram(started);
    EXPECT_EQ(TemporaryFiles(out), std::vector<std::string>{}) << "run " << run;
    if (withPicture && fs::exists(out / "model.sti") && fs::exists(out / "model.svg")) {
      EXPECT_TRUE(pictureOf[ReadBytes(out / "model.sti")] == ReadBytes(out / "model.svg"))
          << "run " << run << ": the picture beside the model is another model's";
    }
  }
  EXPECT_GT(ended, 12);
}

// 24 processes converting different documents to one output with its
// picture: in each round the picture left beside the model is that model's.
TEST_F(OutputFilesRealBinary, ManyWritersOfOneModelLeaveItsOwnPictureBesideIt) {
  const fs::path out = Folder() / "out";
  fs::create_directory(out);
  std::vector<std::string> documents;
  std::map<std::string, std::string> pictureOf;  // model bytes -> picture bytes
  for (const char* caseName : kCases) {
    documents.push_back(Document(caseName, out / "model.sti"));
    ASSERT_EQ(RunConverterBinary({"/f", documents.back(), "/svg"}).ExitCode, 0);
    pictureOf[ReadBytes(out / "model.sti")] = ReadBytes(out / "model.svg");
  }
  ASSERT_EQ(pictureOf.size(), documents.size());
  for (int round = 0; round < 2; ++round) {
    std::vector<TStartedProgram> started;
    for (int i = 0; i < 24; ++i)
      started.push_back(StartProgram(
          ConverterBinary(), {"/f", documents[static_cast<std::size_t>(i) % documents.size()], "/svg"}));
    for (TStartedProgram& program : started) {
      const TProgramResult result = FinishProgram(program);
      EXPECT_EQ(result.ExitCode, 0) << result.Output;
    }
    EXPECT_TRUE(pictureOf[ReadBytes(out / "model.sti")] == ReadBytes(out / "model.svg"))
        << "round " << round << ": the picture beside the model is another model's";
    EXPECT_EQ(TemporaryFiles(out), std::vector<std::string>{});
  }
}

// An output that is a device is written into (a full one is an error with
// the reason) and stays a device; one that is a link keeps the link and its
// target gets the model.
TEST_F(OutputFilesRealBinary, DevicesAreWrittenIntoAndLinksThrough) {
  const fs::path null = Folder() / "null.sti";
  const fs::path full = Folder() / "full.sti";
  if (mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "no devices can be made here";
  TProgramResult result = RunConverterBinary({"/f", Document("equal_tops", null)});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  result = RunConverterBinary({"/f", Document("equal_tops", full)});
  EXPECT_EQ(result.ExitCode, 3);
  EXPECT_EQ(result.Output, "Error: Could not deserialize XML Input file: Cannot write file \"" +
                               full.string() + "\": No space left on device\n");
  for (const fs::path& device : {null, full})
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device))) << device;

  fs::create_directory(Folder() / "real");
  fs::create_symlink("real/model.sti", Folder() / "link.sti");
  result = RunConverterBinary({"/f", Document("equal_tops", Folder() / "link.sti"), "/svg"});
  EXPECT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_TRUE(fs::is_symlink(Folder() / "link.sti"));
  EXPECT_EQ(ReadBytes(Folder() / "real" / "model.sti").rfind("Input file for", 0), 0u);
  EXPECT_TRUE(fs::is_regular_file(Folder() / "link.svg"));
}
