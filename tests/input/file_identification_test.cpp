/*
 * Tests the file identification element. Its created date is read from text by character position
 * and written with a time part only when there is one. Its attributes are found only under a
 * prefixed element name, or under the prefix that the root declares. An empty element falls back
 * to defaults, and load errors are wrapped under an unreadable-input line. A save and reload
 * through a temporary file shows the saved copy carries the program version.
 */
#include "input/file_identification.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "input/brevo_rolva_doc.h"
#include "input/input_documents.h"
#include "platform/temp_folder.h"

namespace {

// Returns the message of the document-level exception that a load raises, or "no failure" when the
// text loads. Only EDSerializeXMLDocBase is caught, so any other exception type escapes and fails
// the calling test.
std::string LoadFailure(const std::string& text) {
  TDBrevoRolvaSerializeXMLDoc doc;
  try {
    doc.LoadFromString(text);
  } catch (const EDSerializeXMLDocBase& e) {
    return e.Message();
  }
  return "no failure";
}

}  // namespace

TEST(FileIdentificationTest, CreatedIsReadByPosition) {
  struct TCase {
    const char* text;
    TDateTime expected;
  };
  // The rows show which parts are optional. A 16-character text with hours and minutes but no
  // seconds keeps only the date. With the full 24-character form, non-numeric seconds and
  // milliseconds read as 0 while hours and minutes are kept.
  const TCase cases[] = {
      {"2008-05-01", {2008, 5, 1, 0, 0, 0, 0}},
      {"2008-05-01T13:45", {2008, 5, 1, 0, 0, 0, 0}},  // 16 characters: no time
      {"2008-05-01T13:45:07.250Z", {2008, 5, 1, 13, 45, 7, 250}},
      {"2008-05-01T13:45:07Z", {2008, 5, 1, 13, 45, 7, 0}},
      {"2008-05-01T13:45:xx.yyyZ", {2008, 5, 1, 13, 45, 0, 0}},
      {"2000-02-29", {2000, 2, 29, 0, 0, 0, 0}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TDFileIdentificationSerializeXML::CreatedFromText(c.text), c.expected) << c.text;

  // Every text here must throw the same message. The texts cover unpadded month and day, a day
  // past the month's end, a century year that is not a leap year, hour 25, letters for hour and
  // minute, and second 61. Compare the passing leap day in a year divisible by 400.
  for (const char* bad : {"yesterday", "2008-5-1", "2008-02-30", "1900-02-29",
                          "2008-05-01T25:00:00", "2008-05-01Tab:cd:00", "2008-05-01T10:30:61"}) {
    try {
      TDFileIdentificationSerializeXML::CreatedFromText(bad);
      ADD_FAILURE() << bad;
    } catch (const EFileIdentificationSerializeXML& e) {
      EXPECT_EQ(e.Message(), "The created date for the File is invalid.");
    }
  }
  // Empty text does not throw; it gives a generated date, and only a lower bound on its year is
  // checked.
  EXPECT_GE(TDFileIdentificationSerializeXML::CreatedFromText("").Year, 2020);
}

TEST(FileIdentificationTest, CreatedIsWrittenWithTimeOnlyWhenThereIsOne) {
  // A zero time of day writes the date alone. Even 1 millisecond brings out the full time with a
  // trailing Z. Fields are zero-padded, so year 812 becomes "0812" and 25 milliseconds becomes
  // "025".
  EXPECT_EQ(TDFileIdentificationSerializeXML::CreatedText({2008, 5, 1, 0, 0, 0, 0}), "2008-05-01");
  EXPECT_EQ(TDFileIdentificationSerializeXML::CreatedText({2008, 5, 1, 0, 0, 0, 1}),
            "2008-05-01T00:00:00.001Z");
  EXPECT_EQ(TDFileIdentificationSerializeXML::CreatedText({812, 12, 3, 9, 5, 7, 25}),
            "0812-12-03T09:05:07.025Z");
}

TEST(FileIdentificationTest, RootOfAnyNameLoadsAndAttributesAreRead) {
  // The root element's name plays no part; the identification element is found by its prefixed
  // name under any root.
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString(
      "<Anything><tns:FileIdentification Application='Brevo' Version='2.1' Company='Acme' "
      "License='none' Created='2008-05-01T13:45:07.250Z' Description='d'/></Anything>");
  const TDFileIdentification& id = doc.FileIdentification();
  EXPECT_TRUE(doc.FileIdentificationSerializer().Found);
  EXPECT_EQ(id.Application, "Brevo");
  EXPECT_EQ(id.Version, "2.1");
  EXPECT_EQ(id.Company, "Acme");
  EXPECT_EQ(id.License, "none");
  EXPECT_EQ(id.Description, "d");
  // Milliseconds come from the three digits after the dot, here 250.
  EXPECT_EQ(id.Created, (TDateTime{2008, 5, 1, 13, 45, 7, 250}));
  // Elements without the "tns:" prefix are not the document's.
  TDBrevoRolvaSerializeXMLDoc other;
  other.LoadFromString("<r><FileIdentification Application='x'/></r>");
  // The unprefixed element is ignored, so Found stays false and none of its attributes are read.
  EXPECT_FALSE(other.FileIdentificationSerializer().Found);
}

TEST(FileIdentificationTest, RootDeclarationGivesTheSerializerItsPrefix) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // Declaration binds "abc" on the root to the namespace URI built from the path. The serializer
  // adopts that prefix with a trailing colon, and the identification in the body is still read.
  doc.LoadFromString(Document("", Declaration("abc", "/2008/FileIdentificationDefinition")));
  EXPECT_EQ(doc.FileIdentificationSerializer().Prefix, "abc:");
  EXPECT_EQ(doc.FileIdentification().Application, "Brevo");
}

// An element with no attributes is treated as absent. The document then reports the defaults: a
// fixed company, an empty application and a generated created date.
TEST(FileIdentificationTest, EmptyElementCountsAsAbsent) {
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.LoadFromString("<r><tns:FileIdentification/></r>");
  EXPECT_FALSE(doc.FileIdentificationSerializer().Found);
  EXPECT_EQ(doc.FileIdentification().Company, "Calvorn");
  EXPECT_EQ(doc.FileIdentification().Application, "");
  EXPECT_GE(doc.FileIdentification().Created.Year, 2020);
}

TEST(FileIdentificationTest, LoadFailuresAreWrapped) {
  // Every load failure message starts with this line, ending in a CR LF pair, followed by the
  // specific error.
  const std::string unreadable = "The input XML string is unreadable.\r\n";
  // An empty Application counts as missing. The message names the element with its prefix.
  EXPECT_EQ(LoadFailure("<r><tns:FileIdentification Version='1' Company='c' Created='2008-05-01'"
                        " Application=''/></r>"),
            unreadable + "Field Application is required for node tns:FileIdentification.");
  EXPECT_EQ(LoadFailure("<r><tns:FileIdentification Application='a' Version='1' Company='c' "
                        "Created='May 2008'/></r>"),
            unreadable + "The created date for the File is invalid.");
  // rfind with position 0 is a starts-with test, so only the wrapped prefix of parser errors is
  // pinned.
  EXPECT_EQ(LoadFailure("<r><unclosed></r>").rfind(unreadable + "XML parse error", 0), 0u);
  // Empty input fails as well, rather than loading an empty document.
  EXPECT_EQ(LoadFailure("").rfind(unreadable, 0), 0u);
}

// Version is never set on id, yet it reads back as XML2STI_VERSION, so saving stamps the program's
// own version. The input serializer is filled before the save so that the main input element has
// values to write.
TEST(FileIdentificationTest, SavedDocumentCarriesTheProgramVersionAndReadsBack) {
  TDBrevoRolvaSerializeXMLDoc doc;
  TDFileIdentification id;
  id.Application = "xml2sti test";
  id.Created = {2010, 7, 4, 0, 0, 0, 0};
  doc.SetFileIdentification(id);
  doc.InputSerializer().SurfaceLine.SurfacePoints = {{0.0, 0.0}};
  doc.InputSerializer().SoilDBName = "a.mdb";
  doc.InputSerializer().RolvaFileName = "a.sti";
  doc.InputSerializer().CalculationModel = TCalculationModel::Bishop;
  doc.InputSerializer().ShearStrength = TShearStrength::CPhi;
  doc.InputSerializer().SearchMethod = TSearchMethod::Grid;

  TTempFolder folder;
  const std::string file = folder.File("doc.xml");
  doc.SaveToFile(file);
  std::ifstream in(file, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  // The file is read in binary mode, so this checks that saving to a file and saving to a string
  // produce identical bytes.
  EXPECT_EQ(written.str(), doc.SaveToString());
  // A midnight created time is written as the date alone, as the previous test shows.
  EXPECT_NE(written.str().find("Created=\"2010-07-04\""), std::string::npos);

  TDBrevoRolvaSerializeXMLDoc back;
  back.LoadFromFile(file);
  EXPECT_EQ(back.FileIdentification().Application, "xml2sti test");
  EXPECT_EQ(back.FileIdentification().Version, XML2STI_VERSION);
  EXPECT_EQ(back.FileIdentification().Created, id.Created);
  // A missing file raises EInOutError rather than the wrapped document exception.
  EXPECT_THROW(back.LoadFromFile(folder.File("missing.xml")), EInOutError);
}
