/*
 * Holds a document's identification record (application, version, company, license, creation time
 * and description) and maps it to and from the six attributes of the "FileIdentification" element.
 * The serializer reads into and writes from the record its FileIdentification pointer names, so
 * that pointer must be set before ReadElement or WriteElement runs. The creation time is the only
 * field that is not plain text. CreatedText formats it, and CreatedFromText parses it by fixed
 * character positions, checks it with TDateTime::IsValid and gives the current local time for an
 * empty attribute.
 */
#include "input/file_identification.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/numbers.h"

namespace {

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not (divisible by 100 but not by 400).
bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Month must be 1..12 or the table is indexed outside its twelve entries. IsValid only gets here
// after its Month checks have passed.
int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Characters start..start+count-1 (1-based) of the text, as far as it reaches.
std::string Copy(const std::string& text, std::size_t start, std::size_t count) {
  // substr clips count to what remains, so for "2008-05" start 6 count 2 gives "05". A start past
  // the end gives "" rather than throwing.
  return start - 1 < text.size() ? text.substr(start - 1, count) : std::string();
}

// On failure value is left as it was and false is returned, so callers decide whether to throw or
// default.
bool TryCopyInt(const std::string& text, std::size_t start, std::size_t count, int& value) {
  std::int32_t number = 0;
  if (!XmlTextToInteger(Copy(text, start, count), number)) return false;
  value = number;
  return true;
}

EFileIdentificationSerializeXML InvalidCreated() {
  return EFileIdentificationSerializeXML("The created date for the File is invalid.");
}

}  // namespace

// localtime_r gives local broken-down time, with tm_year counted from 1900 and tm_mon from 0. The
// milliseconds are the epoch count modulo 1000, the fraction of the current second.
TDateTime TDateTime::Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  TDateTime result;
  result.Year = parts.tm_year + 1900;
  result.Month = parts.tm_mon + 1;
  result.Day = parts.tm_mday;
  result.Hour = parts.tm_hour;
  result.Minute = parts.tm_min;
  result.Second = parts.tm_sec;
  result.Millisecond =
      static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return result;
}

// The && chain short-circuits, so Day is compared with the month's length only once Month is in
// range. For example, 2023-02-29 fails and 2024-02-29 passes.
bool TDateTime::IsValid() const {
  return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 &&
         Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour <= 23 && Minute >= 0 &&
         Minute <= 59 && Second >= 0 && Second <= 59 && Millisecond >= 0 && Millisecond <= 999;
}

void TDFileIdentification::Clear() {
  Application = "";
  Version = "";
  Company = "Calvorn";
  License = "";
  // The constructor calls Clear, so a new record is stamped with the time it was made.
  Created = TDateTime::Now();
  Description = "";
}

TDFileIdentificationSerializeXML::TDFileIdentificationSerializeXML() {
  ElementName = "FileIdentification";
  NamespaceURI = NamespaceURIFor("/2008/FileIdentificationDefinition");
  NotFoundMessage = "No file identification found";
  AddField(FApplication, "Application", xftString, true, true, "");
  AddField(FVersion, "Version", xftString, true, true, "");
  AddField(FCompany, "Company", xftString, true, true, "");
  // The fifth argument is "required": License and Description may be absent, the other four must
  // be present.
  AddField(FLicense, "License", xftString, true, false, "");
  AddField(FCreated, "Created", xftString, true, true, "");
  AddField(FDescription, "Description", xftString, true, false, "");
}

void TDFileIdentificationSerializeXML::ReadElement(TXmlNode node) {
  Check(FileIdentification != nullptr && node.Assigned(), "Assertion failure");
  FileIdentification->Application = ReadString(node, FApplication);
  FileIdentification->Version = ReadString(node, FVersion);
  FileIdentification->Company = ReadString(node, FCompany);
  FileIdentification->License = ReadString(node, FLicense);
  // An empty Created attribute yields the current time; a malformed one throws
  // EFileIdentificationSerializeXML.
  FileIdentification->Created = CreatedFromText(ReadString(node, FCreated));
  FileIdentification->Description = ReadString(node, FDescription);
}

void TDFileIdentificationSerializeXML::WriteElement(TXmlNode node) {
  Check(FileIdentification != nullptr && node.Assigned(), "Assertion failure");
  WriteString(node, FApplication, FileIdentification->Application);
  WriteString(node, FVersion, FileIdentification->Version);
  WriteString(node, FCompany, FileIdentification->Company);
  WriteString(node, FLicense, FileIdentification->License);
  WriteString(node, FCreated, CreatedText(FileIdentification->Created));
  WriteString(node, FDescription, FileIdentification->Description);
}

std::string TDFileIdentificationSerializeXML::CreatedText(const TDateTime& created) {
  char text[64];
  // Exact midnight writes the date alone: 2008-05-01 00:00:00.000 gives "2008-05-01". The %.4d
  // precision zero-pads, so year 800 gives "0800".
  if (created.HasTimeOfDay())
    std::snprintf(text, sizeof text, "%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ", created.Year,
                  created.Month, created.Day, created.Hour, created.Minute, created.Second,
                  created.Millisecond);
  else
    std::snprintf(text, sizeof text, "%.4d-%.2d-%.2d", created.Year, created.Month, created.Day);
  return text;
}

TDateTime TDFileIdentificationSerializeXML::CreatedFromText(const std::string& text) {
  if (text.empty()) return TDateTime::Now();
  TDateTime result;
  // Positions in "2008-05-01T13:45:07.250Z": year 1–4, month 6–7, day 9–10, hour 12–13, minute
  // 15–16, second 18–19, milliseconds 21–23. The separators between them are never checked.
  if (!TryCopyInt(text, 1, 4, result.Year) || !TryCopyInt(text, 6, 2, result.Month) ||
      !TryCopyInt(text, 9, 2, result.Day))
    throw InvalidCreated();
  result.Hour = result.Minute = result.Second = result.Millisecond = 0;
  // Only texts longer than 16 characters carry a time. "2008-05-01T13:45" is exactly 16, so it is
  // read as the date alone.
  if (text.size() > 16) {
    if (!TryCopyInt(text, 12, 2, result.Hour) || !TryCopyInt(text, 15, 2, result.Minute))
      throw InvalidCreated();
    // A missing or unreadable second or millisecond becomes 0 instead of failing, unlike hour and
    // minute.
    if (!TryCopyInt(text, 18, 2, result.Second)) result.Second = 0;
    if (!TryCopyInt(text, 21, 3, result.Millisecond)) result.Millisecond = 0;
  }
  // The digits can parse yet form no date, e.g. "2008-13-01" or "2008-02-30"; both throw here.
  if (!result.IsValid()) throw InvalidCreated();
  return result;
}
