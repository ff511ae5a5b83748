/*
 * Builds the header timestamp as dd-mm-yyyy and hh:mm:ss strings, taken from SOURCE_DATE_EPOCH
 * read as UTC seconds when it parses as a non-negative integer, and otherwise from the machine's
 * local clock.
 */
#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/numbers.h"

namespace {

TTimestamp Format(const std::tm& t) {
  char date[32];
  char time[32];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return {date, time};
}

}  // namespace

TTimestamp CurrentTimestamp() {
  std::tm parts{};
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  std::int64_t seconds = 0;
  // A negative or unparsable value falls back to the local clock.
  if (epoch != nullptr && TryParseInt(epoch, seconds) && seconds >= 0) {
    std::time_t t = static_cast<std::time_t>(seconds);
    gmtime_r(&t, &parts);
  } else {
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &parts);
  }
  return Format(parts);
}
