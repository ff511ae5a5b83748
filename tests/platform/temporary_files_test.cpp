#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/signal_cleanup.h"
#include "platform/temp_folder.h"

namespace fs = std::filesystem;

// Names beside a target are this process's own and never handed out twice;
// the file is there as soon as the name is given, and gone with its owner.
TEST(TemporaryFileTest, NamesBesideTheTargetAreUniqueAndCreated) {
  TTempFolder folder;
  const std::string target = folder.File("out.sti");
  std::string firstName;
  {
    TTemporaryFile first(target);
    TTemporaryFile second(target);
    firstName = first.Path();
    EXPECT_NE(first.Path(), second.Path());
    for (const std::string& name : {first.Path(), second.Path()}) {
      EXPECT_EQ(name.rfind(target + ".~" + std::to_string(getpid()) + "-", 0), 0u) << name;
      EXPECT_TRUE(fs::is_regular_file(name)) << name;
    }
  }
  EXPECT_FALSE(fs::exists(firstName));
  const std::string missing = folder.File("no folder/out.sti");
  try {
    TTemporaryFile file(missing);
    FAIL();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message().rfind("Cannot create file \"" + missing + "\": ", 0), 0u) << e.Message();
  }
}

// A process ended by a terminating signal removes what it registered (a file,
// then the folder it was in) and still ends by that signal; what was
// unregistered stays.
TEST(TemporaryFileTest, TerminatingSignalRemovesRegisteredFiles) {
  TTempFolder folder;
  const std::string inner = folder.File("inner");
  const std::string file = inner + "/file.tmp";
  const std::string kept = folder.File("kept.tmp");
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    fs::create_directory(inner);
    std::ofstream(file) << "x";
    std::ofstream(kept) << "x";
    pid_t child = fork();
    if (child == 0) {
      TRemoveOnSignal folderGuard(inner);
      TRemoveOnSignal fileGuard(file);
      { TRemoveOnSignal released(kept); }
      raise(signalNumber);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << signalNumber;
    EXPECT_FALSE(fs::exists(file)) << signalNumber;
    EXPECT_FALSE(fs::exists(inner)) << signalNumber;
    EXPECT_TRUE(fs::exists(kept)) << signalNumber;
  }
}
