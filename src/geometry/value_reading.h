#pragma once

#include <string>

#include "platform/text_file.h"

// Free-format reads for the geometry readers that, unlike the plain text file
// reads, refuse a value missing at the end of the input: a file that ends in
// the middle of a list is damaged, not a list of zeros.
// A missing value fails with EInOutError "Read beyond end of file", text that
// is no number with EInOutError "Invalid numeric input".
double ReadRealValue(TTextFile& f);
int ReadIntegerValue(TTextFile& f);
// The next whole line; fails at the end of the input.
std::string ReadRequiredLine(TTextFile& f);
// Skips one line; fails at the end of the input.
void SkipRequiredLine(TTextFile& f);
