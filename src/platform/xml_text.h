#pragma once

#include <string>
#include <string_view>

// Text for an XML document from bytes of any origin (a soil database, an old
// file in a single-byte code page, a hostile name): markup characters are
// escaped, valid UTF-8 is kept, every other byte of 0x80 and above is taken
// as Latin-1, and a control character that XML does not allow becomes '?'.
// The result is always well-formed as element text and as attribute value.
std::string XmlText(std::string_view bytes);
// The same, appended to out.
void AppendXmlText(std::string& out, std::string_view bytes);
