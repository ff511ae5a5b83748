/*
 * Tests the two 2D geometry element serializers, each enabled through the document's
 * SerializerSelection bit mask. The section element round-trips its two attributes. The data
 * element writes the boundaries of an attached list and appends the boundaries it reads to
 * whichever list is attached. A full save of the profile and both 2D elements is compared byte for
 * byte with a reference file.
 */
#include "input/geometry2d_serialize_xml.h"

#include <gtest/gtest.h>

#include "input/brevo_rolva_doc.h"
#include "input/input_documents.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace {

// A document that writes only the given element serializer.
void Select(TDBrevoRolvaSerializeXMLDoc& doc, std::uint8_t selection) {
  doc.SerializerSelection = selection;
  TDFileIdentification id;
  // An application name is set because loading fails when Application is empty, as the file
  // identification tests show.
  id.Application = "test";
  doc.SetFileIdentification(id);
}

}  // namespace

TEST(Geometry2DSerializeXMLTest, SectionElementReadsBackWhatItWrote) {
  TDBrevoRolvaSerializeXMLDoc doc;
  Select(doc, ss2DSection);
  // The count follows the selection, so only one serializer takes part when a single bit is set.
  EXPECT_EQ(doc.SerializerCount(), 1);
  doc.Geometry2DSectionSerializer().XCoordinateSection = 12.25;
  doc.Geometry2DSectionSerializer().SoilGeometry2DFilename = "geo.sti";
  const std::string text = doc.SaveToString();
  EXPECT_NE(text.find("<tns:Geometry2DSectionInput XCoordinateSection=\"12.25\" "
                      "SoilGeometry2DFilename=\"geo.sti\"/>"),
            std::string::npos);

  TDBrevoRolvaSerializeXMLDoc back;
  // The reading document must select the same serializer, or the element would not be read.
  back.SerializerSelection = ss2DSection;
  back.LoadFromString(text);
  EXPECT_EQ(back.Geometry2DSectionSerializer().XCoordinateSection, 12.25);
  EXPECT_EQ(back.Geometry2DSectionSerializer().SoilGeometry2DFilename, "geo.sti");
}

TEST(Geometry2DSerializeXMLTest, DataElementAppendsBoundariesToTheAttachedList) {
  Geometry2DDataList list;
  list.AddRecord({{{{0, -10}, {50, -10}}}, "", 0});
  list.AddRecord({{{{0, 0}, {20, 1.5}, {50, 0}}}, "Clay", 1});
  TDBrevoRolvaSerializeXMLDoc doc;
  Select(doc, ss2DData);
  // The list is attached by pointer and declared before the document, so it outlives every use by
  // the serializer.
  doc.Geometry2DDataSerializer().DataList = &list;
  const std::string text = doc.SaveToString();
  // The data vocabulary is written with the "tns2:" prefix. A boundary with an empty soil name
  // gets no Soilname attribute.
  EXPECT_NE(text.find("<tns2:Boundary BoundaryIndex=\"0\"><tns2:SurfacePoint XCoord=\"0\" "
                      "YCoord=\"-10\"/>"),
            std::string::npos);
  EXPECT_NE(text.find("<tns2:Boundary Soilname=\"Clay\" BoundaryIndex=\"1\">"), std::string::npos);

  Geometry2DDataList read;
  // A record already in the list is kept; loading appends the two read records after it, giving
  // three.
  read.AddRecord({{}, "kept", 7});
  TDBrevoRolvaSerializeXMLDoc back;
  back.SerializerSelection = ss2DData;
  back.Geometry2DDataSerializer().DataList = &read;
  back.LoadFromString(text);
  ASSERT_EQ(read.RecordCount(), 3);
  EXPECT_EQ(read.GetRecord(0).SoilName, "kept");
  EXPECT_EQ(read.GetRecord(1), list.GetRecord(0));
  EXPECT_EQ(read.GetRecord(2), list.GetRecord(1));
  // Asking for an index past the last record fails an assertion rather than returning a default.
  EXPECT_THROW(read.GetRecord(3), EAssertionFailed);

  // Any child is a boundary; an index that is no integer reads as 0.
  Geometry2DDataList loose;
  TDBrevoRolvaSerializeXMLDoc other;
  other.SerializerSelection = ss2DData;
  other.Geometry2DDataSerializer().DataList = &loose;
  other.LoadFromString(
      Document("<tns:Geometry2DData><b BoundaryIndex='two'><p XCoord='1' "
               "YCoord='2'/></b></tns:Geometry2DData>"));
  ASSERT_EQ(loose.RecordCount(), 1);
  // The non-integer 'two' reads as 0, and the missing soil name reads as empty.
  EXPECT_EQ(loose.GetRecord(0), (TBoundary{{{{1, 2}}}, "", 0}));
}

// The profile and both 2D elements as written: every name once, in its order.
TEST(Geometry2DSerializeXMLTest, WrittenGeometryElementsKeepTheirNamesAndOrder) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // Only the profile serializer is enabled for the load, so only the profile is taken from the
  // file.
  doc.SerializerSelection = ssProfile;
  doc.LoadFromFile(TestDataDir() + "/input_1d.xml");
  // Setting the in-between index to -1 drops that attribute from the output, to match the
  // reference file.
  doc.GetProfile()->SetInBetweenSandLayer(-1);
  doc.SerializerSelection = ssProfile | ss2DSection | ss2DData;
  doc.Geometry2DSectionSerializer().XCoordinateSection = -3.5;
  doc.Geometry2DSectionSerializer().SoilGeometry2DFilename = "section.sti";
  Geometry2DDataList list;
  list.AddRecord({{{{0, -10}, {50.125, -10}}}, "", 0});
  list.AddRecord({{{{0, 0}, {20, 1.5}}}, "Clay", 3});
  doc.Geometry2DDataSerializer().DataList = &list;
  const std::string text = doc.SaveToString();
  const std::string end = "/>";
  // The comparison starts after the first "/>" that follows the identification element. This
  // leaves out the identification, whose version and created date are not fixed.
  const std::size_t start = text.find(end, text.find("FileIdentification"));
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(text.substr(start + end.size()),
            ReadBytes(TestDataDir() + "/input_1d_written_geometry.xml"));
}
