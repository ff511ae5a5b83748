// A document file read as joined lines still names its places by line and
// column, and says why bytes that hold no document hold none.
#include "platform/document_text.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

std::string Bytes(const char* text, std::size_t size) {
  return std::string(text, size);
}

}  // namespace

TEST(DocumentTextTest, JoinedLinesEndAtCtrlZAndAtTheFirstZeroByte) {
  const std::pair<std::string, std::string> cases[] = {
      {"<a>1\r\n2</a>\r\n<b/>", "<a>12</a><b/>"},
      {"<a>1\r2</a>\n\n<b/>\r", "<a>12</a><b/>"},
      {"<a/>\x1A<b/>", "<a/>"},
      {Bytes("<a/>\0<b/>", 9), "<a/>"},
      {Bytes("<a>\n1\r\n2\r\r\n\0\n<b/>", 17), "<a>12"},
  };
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(TDocumentText::FromFileBytes(bytes).Text(), text) << text;
}

// Lines end with CR LF, LF or CR as in any text file; columns count
// characters, so a two-byte letter is one column.
TEST(DocumentTextTest, AnOffsetInTheJoinedTextIsNamedByTheFilesLineAndColumn) {
  const std::string file = "<a>\r\n  <b>\xC3\xA9\xC3\xA9x\n\n\r<c/>";
  const TDocumentText document = TDocumentText::FromFileBytes(file);
  struct TCase {
    std::string at;  // the text the offset points at
    std::size_t line, column;
  };
  const TCase cases[] = {{"<a>", 1, 1}, {"<b>", 2, 3}, {"x", 2, 8}, {"<c/>", 5, 1}};
  for (const TCase& c : cases) {
    const TTextPlace place = document.PlaceOf(document.Text().find(c.at));
    EXPECT_EQ(place.Line, c.line) << c.at;
    EXPECT_EQ(place.Column, c.column) << c.at;
  }
  const TTextPlace end = document.PlaceOf(std::string::npos);
  EXPECT_EQ(end.Line, 5u);
  EXPECT_EQ(end.Column, 5u);
  // A text of its own counts its own line breaks.
  const TDocumentText own("<a>\r\n  <b>\rx");
  EXPECT_EQ(own.PlaceOf(own.Text().find("<b>")).Line, 2u);
  EXPECT_EQ(own.PlaceOf(own.Text().find("<b>")).Column, 3u);
  EXPECT_EQ(own.PlaceOf(own.Text().find("x")).Line, 3u);
}

TEST(DocumentTextTest, BytesWithoutADocumentSayWhatTheyAre) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "The document is empty"},
      {" \r\n\t\n", "The document is empty"},
      {Bytes("\xFF\xFE<\0?\0x\0", 8), "The document is encoded in UTF-16 LE"},
      {Bytes("\xFE\xFF\0<\0?", 6), "The document is encoded in UTF-16 BE"},
      {Bytes("<\0?\0x\0m\0", 8), "The document is encoded in UTF-16 LE"},
      {Bytes("\0<\0?\0x\0m", 8), "The document is encoded in UTF-16 BE"},
      {Bytes("\xFF\xFE\0\0<\0\0\0", 8), "The document is encoded in UTF-32 LE"},
      {Bytes("\0\0\0<\0\0\0?", 8), "The document is encoded in UTF-32 BE"},
      {Bytes("<\0\0\0?\0\0\0", 8), "The document is encoded in UTF-32 LE"},
      {Bytes(" \n\0<a/>", 7), "The document holds nothing but blanks before a zero byte at line 2"},
      {"<a/>", ""},
      {"\xEF\xBB\xBF<a/>", ""},  // UTF-8 with its mark is read as it is
      {"not xml", ""},           // the parser says what is wrong with it
  };
  for (const auto& [bytes, problem] : cases) {
    const std::optional<std::string> said = TDocumentText::FromFileBytes(bytes).Problem();
    if (problem.empty())
      EXPECT_FALSE(said) << *said;
    else
      EXPECT_EQ(said.value_or("").rfind(problem, 0), 0u) << said.value_or("(nothing)");
  }
}
