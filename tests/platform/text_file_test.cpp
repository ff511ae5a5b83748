/*
 * Tests TTextFile as a reader of text or disk files and as a writer to disk, memory or a sink, and
 * TTempFolder's cleanup. Readers are walked with Eof and ReadLine, or with the token readers
 * ReadToken, ReadInteger and SkipLine. Writers take Write and WriteLn, then Close. Every failure
 * expected here is an EInOutError.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/temp_folder.h"

namespace {

// Reads until Eof, so text with no lines gives an empty vector, as the "" case expects.
std::vector<std::string> AllLines(TTextFile& f) {
  std::vector<std::string> lines;
  while (!f.Eof()) lines.push_back(f.ReadLine());
  return lines;
}

}  // namespace

TEST(TextFileTest, LineEndsOfEveryKind) {
  // "a\n\rb" gives three lines because LF then a lone CR are two separate ends, unlike CR LF.
  // Ctrl-Z stops reading at once, so the "b" and "c" after it are never seen.
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"last line without end", {"last line without end"}},
      {"", {}},
      {"a\x1A"
       "b\r\nc",
       {"a"}},  // Ctrl-Z ends the input
  };
  for (const auto& c : cases) {
    TTextFile f = TTextFile::FromText(c.text);
    EXPECT_EQ(AllLines(f), c.lines) << c.text;
    // Peeking sees every line ReadLine then takes, and moves nothing.
    TTextFile peeked = TTextFile::FromText(c.text);
    std::vector<std::string> seen;
    while (!peeked.Eof()) {
      seen.push_back(peeked.PeekLine());
      EXPECT_EQ(peeked.ReadLine(), seen.back());
    }
    EXPECT_EQ(seen, c.lines) << c.text;
    // Once every line is taken, PeekLine gives an empty string rather than failing.
    EXPECT_EQ(peeked.PeekLine(), "");
  }
}

// Reading past the end never throws: lines and tokens come back empty and integers come back as
// zero.
TEST(TextFileTest, ReadingPastTheEndYieldsEmptyLinesAndZeros) {
  TTextFile f = TTextFile::FromText("x");
  EXPECT_EQ(f.ReadLine(), "x");
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.ReadLine(), "");
  EXPECT_EQ(f.ReadToken(), "");
  EXPECT_EQ(f.ReadInteger(), 0);
}

TEST(TextFileTest, FreeFormatNumbersSkipBlanksAndLineEnds) {
  // Tokens are split on blanks, tabs and line ends, so the empty line between -2 and 3e2 is
  // skipped. SkipLine then drops " rest of line" together with its CR LF, which leaves "next".
  TTextFile f = TTextFile::FromText("  1.5\t-2\r\n\r\n  3e2 7 rest of line\r\nnext");
  EXPECT_EQ(f.ReadToken(), "1.5");
  EXPECT_EQ(f.ReadInteger(), -2);
  EXPECT_EQ(f.ReadToken(), "3e2");
  EXPECT_EQ(f.ReadInteger(), 7);
  f.SkipLine();
  EXPECT_EQ(f.ReadLine(), "next");

  // ReadInteger rejects a token that does not end in a digit, and a fraction, rather than stopping
  // at the first bad character.
  TTextFile bad = TTextFile::FromText("12x");
  EXPECT_THROW(bad.ReadInteger(), EInOutError);
  TTextFile fraction = TTextFile::FromText("1.5");
  EXPECT_THROW(fraction.ReadInteger(), EInOutError);
}

TEST(TextFileTest, WritesCrLfAndRoundTripsThroughDisk) {
  TTempFolder folder;
  std::string name = folder.File("out.txt");
  TTextFile out = TTextFile::CreateWrite(name);
  out.Write("one ");
  out.WriteLn("line");
  out.WriteLn();
  out.Close();
  std::ifstream raw(name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  // Write adds no line end; WriteLn adds CR LF, and with no argument it writes only that end.
  EXPECT_EQ(bytes, "one line\r\n\r\n");

  TTextFile in = TTextFile::OpenRead(name);
  EXPECT_EQ(AllLines(in), (std::vector<std::string>{"one line", ""}));

  TTextFile memory = TTextFile::ToMemory();
  memory.WriteLn("x");
  EXPECT_EQ(memory.Text(), "x\r\n");
}

// A sink writer hands the text out in pieces that never exceed the piece
// size unless one write alone does, and that join to exactly what was written.
TEST(TextFileTest, ASinkGetsTheTextInBoundedPieces) {
  const std::size_t piece = TTextFile::kSinkPieceSize;
  // 10 + (piece − 12) + 1 + 1 fills a piece exactly. Sizes above piece check the single-write
  // exception, and 0 checks that an empty write sends no empty piece.
  const std::vector<std::size_t> writes = {10, piece - 12, 1, 1, 5, piece + 3, 7, piece, 2 * piece + 1, 0};
  std::vector<std::string> pieces;
  TTextFile f = TTextFile::ToSink([&pieces](std::string_view p) { pieces.emplace_back(p); });
  std::string written;
  char c = 'a';
  for (std::size_t size : writes) {
    const std::string text(size, c++);
    f.Write(text);
    written += text;
  }
  f.WriteLn("end");
  written += "end\r\n";
  const std::size_t beforeClose = pieces.size();
  f.Close();
  // The last pieces are held back until Close sends them as one.
  EXPECT_EQ(pieces.size(), beforeClose + 1) << "the rest comes at Close";

  std::string joined;
  for (const std::string& p : pieces) {
    EXPECT_FALSE(p.empty());
    // Each write uses a new letter, so a piece made of one letter only came from a single write.
    const bool singleLongWrite = p.size() > piece && p.find_first_not_of(p[0]) == std::string::npos;
    EXPECT_TRUE(p.size() <= piece || singleLongWrite) << p.size();
    joined += p;
  }
  EXPECT_EQ(joined, written);
  // Writing after Close throws an error.
  EXPECT_THROW(f.Write("after"), EInOutError);
}

TEST(TextFileTest, OpenFailuresAreInOutErrors) {
  TTempFolder folder;
  EXPECT_THROW(TTextFile::OpenRead(folder.File("missing.txt")), EInOutError);
  // A folder can't be opened for reading.
  EXPECT_THROW(TTextFile::OpenRead(folder.Path()), EInOutError);
  // A device is refused before it is read (the zero device would never end).
  EXPECT_THROW(TTextFile::OpenRead("/dev/null"), EInOutError);
  EXPECT_THROW(TTextFile::CreateWrite(folder.File("no/such/dir.txt")), EInOutError);
}

TEST(TextFileTest, OnlyRegularFilesAreRead) {
  // A pipe would block the read forever and a device never end it.
  TTempFolder folder;
  const std::string pipe = folder.File("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // /dev/zero is skipped where the system lacks it.
  for (const std::string& name : {pipe, std::string("/dev/zero")}) {
    if (!std::filesystem::exists(name)) continue;
    try {
      TTextFile::OpenRead(name);
      ADD_FAILURE() << name << " was read";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "Cannot open file \"" + name + "\": Not a regular file");
    }
  }
}

TEST(TempFolderTest, RemovedWithItsOwner) {
  std::string path;
  {
    TTempFolder folder;
    path = folder.Path();
    std::ofstream(folder.File("a.log")) << "x";
    EXPECT_TRUE(std::filesystem::is_directory(path));
  }
  // The destructor removes the folder even when files are still in it.
  EXPECT_FALSE(std::filesystem::exists(path));
}
