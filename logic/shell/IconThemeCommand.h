// The command line that starts the icon-theme program with a skin's theme:
//   "<program>" /a "<install directory>\<theme>"
// The theme comes from a skin description, and skins arrive in downloaded
// archives, so both paths are quoted and a value that would break the
// quoting (a quotation mark or a line break) refuses the whole command: a
// skin can name a theme, never add arguments. The program must be named by
// its full path, so that nothing is searched for in the current folder,
// which may hold downloaded files.
#pragma once

#include <optional>
#include <string>

namespace logic {

// "X:\..." or "\\server\share\...".
bool IsFullWindowsPath(const std::string& path);

// A program path as installers often record it, in quotation marks: one
// pair around the whole text is taken off; anything else stays as it is.
std::string UnquoteProgramPath(const std::string& path);

// Quotes one argument for the usual command-line parsing: backslashes that
// would stand before the closing quote are doubled so they stay backslashes.
// Nothing for a text with a quotation mark or a line break.
std::optional<std::string> QuoteArgument(const std::string& text);

// The whole command line, or nothing when it is refused.
std::optional<std::string> IconThemeCommandLine(const std::string& program, const std::string& installDir,
                                                const std::string& theme);

}  // namespace logic
