#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text escaped for XML character data or a quoted attribute so that the parser gives back every
// byte: the markup characters as entities, control characters other than tab and line feed as
// character references (a carriage return would read back as a line feed), and text made only of
// white space wholly as references (the parser drops a text of white space). Null for text with
// a NUL byte, which XML cannot hold.
std::optional<std::string> escapedXmlText(std::string_view text);

}  // namespace engine
