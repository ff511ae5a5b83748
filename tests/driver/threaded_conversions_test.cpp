// Conversions on several threads of one process at once: nothing a
// conversion reads or writes is shared with another, so each writes the bytes
// it writes alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "driver/calculation_container.h"
#include "platform/temp_folder.h"
#include "platform/text.h"
#include "support/example_soils.h"
#include "support/jet4_writer.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace fs = std::filesystem;

namespace {

// A 1D profile, a 2D geometry file and a design on a previous model, with
// the file each names besides the soil database.
struct TCase {
  const char* Name;
  const char* Companion;  // empty when none
};
constexpr TCase Cases[] = {
    {"equal_tops", ""},
    {"wide_geometry", "wide_geometry.geo"},
    {"design", "design_base.sti"},
    {"model_genetic_full_hydrostatic", ""},
};
constexpr int ThreadCount = 4;
constexpr int RoundsPerThread = 3;

fs::path ConversionsDir() {
  return fs::path(TestDataDir()) / "conversions";
}

// The case's document with every file it names given by absolute path: the
// working folder is the process's, not a thread's.
std::string Document(const TCase& c, const fs::path& folder, const fs::path& output) {
  const std::string name = c.Name;
  std::string text = ReadBytes(ConversionsDir() / (name + ".xml"));
  text = ReplaceText(text, "\"soils.mdb\"", "\"" + (folder / "soils.mdb").string() + "\"");
  text = ReplaceText(text, "RolvaFileName=\"" + name + ".sti\"",
                     "RolvaFileName=\"" + output.string() + "\"");
  if (*c.Companion != '\0')
    text = ReplaceText(text, std::string("\"") + c.Companion + "\"",
                       "\"" + (folder / c.Companion).string() + "\"");
  return text;
}

class ThreadedConversionsTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    TSoilDatabaseWriter db;
    FillExampleSoils(db);
    db.Write((Folder() / "soils.mdb").string());
    for (const TCase& c : Cases)
      if (*c.Companion != '\0') fs::copy_file(ConversionsDir() / c.Companion, Folder() / c.Companion);
  }
  fs::path Folder() const { return folder_.Path(); }

  // Converts the case into `output`; the error's message when it fails.
  std::string Convert(const TCase& c, const fs::path& output) const {
    try {
      TSTDCalculationContainer().Run(Document(c, Folder(), output));
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  // The bytes written, without the output's own name that the header carries.
  static std::string Written(const fs::path& output) {
    const std::string bytes = ReplaceText(ReadBytes(output), output.string(), "<output>");
    return ReplaceText(bytes, output.filename().string(), "<output>");
  }

 private:
  TTempFolder folder_;
};

}  // namespace

// Every thread converts every case, each round in another order, into files
// of its own; every output equals the serial run's byte for byte.
TEST_F(ThreadedConversionsTest, WriteWhatSerialRunsWrite) {
  std::map<std::string, std::string> serial;
  for (const TCase& c : Cases) {
    const fs::path output = Folder() / (std::string(c.Name) + "_serial.sti");
    ASSERT_EQ(Convert(c, output), "") << c.Name;
    serial[c.Name] = Written(output);
    ASSERT_FALSE(serial[c.Name].empty()) << c.Name;
  }

  constexpr int caseCount = static_cast<int>(std::size(Cases));
  std::vector<std::vector<std::string>> failures(ThreadCount);
  std::vector<std::thread> threads;
  for (int t = 0; t < ThreadCount; ++t) {
    threads.emplace_back([this, t, &failures] {
      for (int round = 0; round < RoundsPerThread; ++round) {
        for (int k = 0; k < caseCount; ++k) {
          const TCase& c = Cases[(t + round + k) % caseCount];
          const fs::path output = Folder() / (std::string(c.Name) + "_" + std::to_string(t) +
                                              "_" + std::to_string(round) + ".sti");
          const std::string failure = Convert(c, output);
          if (!failure.empty()) failures[t].push_back(std::string(c.Name) + ": " + failure);
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  for (int t = 0; t < ThreadCount; ++t) {
    EXPECT_TRUE(failures[t].empty()) << "thread " << t << ": " << failures[t].front();
    for (int round = 0; round < RoundsPerThread; ++round)
      for (const TCase& c : Cases) {
        const fs::path output = Folder() / (std::string(c.Name) + "_" + std::to_string(t) +
                                            "_" + std::to_string(round) + ".sti");
        EXPECT_TRUE(Written(output) == serial[c.Name]) << output << " differs from the serial run";
      }
  }
}
