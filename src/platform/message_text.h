#pragma once

#include <string>
#include <string_view>

// Messages carry bytes from damaged files and hostile names. These keep them
// whole and harmless wherever a message goes.

// The message as one line fit for a console: valid UTF-8 and printable ASCII
// stay as they are, a line break becomes a blank, and every other byte
// (control characters, terminal escapes, the C1 controls, bytes that are no
// UTF-8) is shown as \xNN.
std::string ConsoleLine(std::string_view message);

// The message with every zero byte shown as \x00, so that no C string cuts it.
std::string WithZeroBytesShown(std::string_view message);
