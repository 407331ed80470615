// Small text rules shared by the parsers: letters compared without case
// (ASCII only, as HTTP header names, file extensions and proxy lists are),
// and blanks and tabs trimmed from both ends.
#pragma once

#include <string_view>

namespace logic {

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

// Without the blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace logic
