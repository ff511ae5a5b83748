// Output files: whole or absent, written through links and into devices,
// with the system's reason when they cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t EntryCount(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// A character device of our own (the machine's are never written in tests);
// false where devices cannot be made.
bool MakeDevice(const std::string& fileName, unsigned minor) {
  return mknod(fileName.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

std::string FailureOf(const std::string& fileName, const std::string& bytes) {
  try {
    WriteWholeFile(fileName, bytes);
  } catch (const EInOutError& e) {
    return e.Message();
  }
  return "";
}

}  // namespace

// The link stays a link and the file it leads to gets the content, also
// through a chain of relative links into another folder.
TEST(OutputFilesTest, ALinkIsWrittenThrough) {
  TTempFolder folder;
  fs::create_directory(folder.File("real"));
  const std::string target = folder.File("real/model.sti");
  std::ofstream(target) << "old";
  fs::create_symlink("real/model.sti", folder.File("first.sti"));
  fs::create_symlink("first.sti", folder.File("model.sti"));
  WriteWholeFile(folder.File("model.sti"), "new");
  EXPECT_TRUE(fs::is_symlink(folder.File("model.sti")));
  EXPECT_TRUE(fs::is_symlink(folder.File("first.sti")));
  EXPECT_EQ(Read(target), "new");
  // A dangling link gets its file made; removing an output keeps the link.
  fs::create_symlink("real/later.sti", folder.File("later.sti"));
  WriteWholeFile(folder.File("later.sti"), "made");
  EXPECT_EQ(Read(folder.File("real/later.sti")), "made");
  RemoveFileQuietly(folder.File("later.sti"));
  EXPECT_TRUE(fs::is_symlink(folder.File("later.sti")));
  EXPECT_FALSE(fs::exists(folder.File("real/later.sti")));
  EXPECT_EQ(EntryCount(folder.File("real")), 1u);
}

// A device is written into and stays a device; a full one is an error with
// the system's reason, naming the output.
TEST(OutputFilesTest, ADeviceIsWrittenIntoNeverReplaced) {
  TTempFolder folder;
  const std::string null = folder.File("null.sti");
  const std::string full = folder.File("full.sti");
  if (!MakeDevice(null, 3) || !MakeDevice(full, 7)) GTEST_SKIP() << "no devices can be made here";
  WriteWholeFile(null, "content");
  EXPECT_EQ(FailureOf(full, "content"),
            "Cannot write file \"" + full + "\": No space left on device");
  for (const std::string& device : {null, full})
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(device))) << device;
  const std::string picture = "x";
  const std::optional<EInOutError> failure =
      WriteWholeFileWithCompanion(folder.File("model.sti"), "model", full, &picture);
  ASSERT_TRUE(failure);
  EXPECT_STREQ(failure->what(), ("Cannot write file \"" + full + "\": No space left on device").c_str());
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status(full)));
  EXPECT_EQ(EntryCount(folder.Path()), 3u);  // the two devices and the model
}

// A named pipe gets the content as its reader reads it.
TEST(OutputFilesTest, ANamedPipeIsWrittenToItsReader) {
  TTempFolder folder;
  const std::string pipe = folder.File("model.sti");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string content(200000, 'x');  // more than the pipe holds at once
  std::atomic<bool> done{false};
  std::thread writer([&] {
    WriteWholeFile(pipe, content);
    done = true;
  });
  fcntl(reader, F_SETFL, 0);
  std::string received;
  char buffer[4096];
  // A pipe reads as ended while no writer has it open: before the writer
  // opened it, and after it is done.
  for (ssize_t n = 0; (n = read(reader, buffer, sizeof buffer)) != 0 || !done;)
    if (n > 0) received.append(buffer, static_cast<std::size_t>(n));
  writer.join();
  close(reader);
  EXPECT_EQ(received.size(), content.size());
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
}

// A regular file that cannot be written whole (here: beyond the size a
// process may write) names the output and the system's reason, and leaves
// neither the older file nor a temporary one.
TEST(OutputFilesTest, AFileThatCannotBeWrittenNamesTheOutputAndTheReason) {
  TTempFolder folder;
  const std::string output = folder.File("model.sti");
  std::ofstream(output) << "older";
  const pid_t child = fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string message = FailureOf(output, std::string(1000, 'x'));
    _exit(message == "Cannot write file \"" + output + "\": File too large" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(EntryCount(folder.Path()), 0u);
}

// The old companion goes with every pair written; without new bytes none
// takes its place.
// Pieces go to the new file as they come; a producer that fails after some
// of them leaves neither a part of the file nor an older one, nor a temporary.
TEST(OutputFilesTest, AFileWrittenInPiecesIsWholeOrAbsent) {
  TTempFolder folder;
  const std::string name = folder.File("model.sti");
  const std::string big(200 * 1024, 'x');
  WriteWholeFileInPieces(name, [&big](const TByteSink& write) {
    write("head ");
    write(big);
    write(" tail");
  });
  EXPECT_EQ(Read(name), "head " + big + " tail");

  struct TStop {};
  EXPECT_THROW(WriteWholeFileInPieces(name,
                                      [&big](const TByteSink& write) {
                                        write(big);
                                        throw TStop();
                                      }),
               TStop);
  EXPECT_EQ(EntryCount(folder.Path()), 0u);
}

TEST(OutputFilesTest, APairReplacesTheCompanionOrRemovesIt) {
  TTempFolder folder;
  const std::string model = folder.File("model.sti");
  const std::string picture = folder.File("model.svg");
  const std::string svg = "<svg/>";
  EXPECT_FALSE(WriteWholeFileWithCompanion(model, "one", picture, &svg));
  EXPECT_EQ(Read(model), "one");
  EXPECT_EQ(Read(picture), svg);
  EXPECT_FALSE(WriteWholeFileWithCompanion(model, "two", picture, nullptr));
  EXPECT_EQ(Read(model), "two");
  EXPECT_FALSE(fs::exists(picture));
  EXPECT_EQ(EntryCount(folder.Path()), 1u);
}
