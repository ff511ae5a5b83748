#pragma once

#include <string>

#include "input/serializer_xml_base.h"
#include "platform/errors.h"

XML2STI_DECLARE_ERROR(EFileIdentificationSerializeXML, EError);

// A calendar date with a time of day, to the millisecond.
struct TDateTime {
  int Year = 1899;
  int Month = 12;
  int Day = 30;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;

  // The machine's local date and time.
  static TDateTime Now();
  bool HasTimeOfDay() const { return Hour != 0 || Minute != 0 || Second != 0 || Millisecond != 0; }
  bool IsValid() const;
  bool operator==(const TDateTime&) const = default;
};

// Who made a document, when, and with which program.
class TDFileIdentification {
 public:
  TDFileIdentification() { Clear(); }

  std::string Application;
  std::string Version;
  std::string Company;
  // Plain text, no meaning attached.
  std::string License;
  TDateTime Created;
  std::string Description;

  void Clear();
};

// The "FileIdentification" element: six attributes of the record it is given.
class TDFileIdentificationSerializeXML : public TDSerializerXMLBase {
 public:
  TDFileIdentificationSerializeXML();

  // The record read and written (not owned).
  TDFileIdentification* FileIdentification = nullptr;

  void ReadElement(TXmlNode node) override;
  void WriteElement(TXmlNode node) override;

  // "2008-05-01" for midnight, "2008-05-01T13:45:07.250Z" otherwise.
  static std::string CreatedText(const TDateTime& created);
  // The text read by position; "" is now. EFileIdentificationSerializeXML when
  // it is no valid date and time.
  static TDateTime CreatedFromText(const std::string& text);

 private:
  TXMLSerializerField FApplication;
  TXMLSerializerField FVersion;
  TXMLSerializerField FCompany;
  TXMLSerializerField FLicense;
  TXMLSerializerField FCreated;
  TXMLSerializerField FDescription;
};
