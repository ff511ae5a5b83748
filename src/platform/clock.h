#pragma once

#include <string>

// The date and time written into file headers. SOURCE_DATE_EPOCH (seconds since
// 1970, UTC), when set to a number, replaces the clock so that output is
// reproducible; otherwise the local time of the machine is used.
struct TTimestamp {
  std::string Date;  // dd-mm-yyyy
  std::string Time;  // hh:mm:ss
};

TTimestamp CurrentTimestamp();
