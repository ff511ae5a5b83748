#pragma once

#include <exception>

// Runs a section writer that reports its failure instead of raising it: any
// error while writing makes the section, and so the chain of sections, fail.
template <class TWriter>
bool WriteReportingFailure(TWriter&& writer) {
  try {
    writer();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
