#include "logic/shell/IconThemeCommand.h"

#include "logic/skins/SkinPaths.h"

namespace logic {
namespace {

bool BreaksQuoting(const std::string& text) { return text.find_first_of("\"\r\n") != std::string::npos; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool IsFullWindowsPath(const std::string& path) {
  if (path.size() >= 3 && IsLetter(path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) return true;
  return path.size() >= 3 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\';
}

std::string UnquoteProgramPath(const std::string& path) {
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') return path.substr(1, path.size() - 2);
  return path;
}

std::optional<std::string> QuoteArgument(const std::string& text) {
  if (BreaksQuoting(text)) return std::nullopt;
  std::string quoted = "\"" + text;
  // A run of backslashes directly before the closing quote would escape it.
  std::size_t trailing = 0;
  while (trailing < text.size() && text[text.size() - 1 - trailing] == '\\') ++trailing;
  quoted.append(trailing, '\\');
  return quoted + "\"";
}

std::optional<std::string> IconThemeCommandLine(const std::string& program, const std::string& installDir,
                                                const std::string& theme) {
  // The program name is taken up to its closing quote without any escape
  // rule, so it only has to be free of quotes and line breaks.
  if (!IsFullWindowsPath(program) || BreaksQuoting(program)) return std::nullopt;
  const auto themeArgument = QuoteArgument(InstallRelativePath(installDir, theme));
  if (!themeArgument) return std::nullopt;
  return "\"" + program + "\" /a " + *themeArgument;
}

}  // namespace logic
