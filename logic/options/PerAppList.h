// The rows of the Per Application page, from the text of the profile files
// that name the applications, and the names those files may hold.
//
// A row's text is the application's name followed by one letter, its kind;
// the list box stores that text and the letter is never shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace logic {

enum class PerAppKind : char {
  Setting = 'S',        // a section of the user's "mwperapp.ini"
  Preset = 'D',         // a section of the maker's "mwdbg.ini"
  UserExclusion = 'E',  // a section of "mwudbg.ini", the user's own exclusions
};

struct PerAppRow {
  std::string name;
  PerAppKind kind = PerAppKind::Setting;
  std::string Text() const { return name + static_cast<char>(kind); }
  bool operator==(const PerAppRow& o) const { return name == o.name && kind == o.kind; }
};

// The row stored as `text`; nothing for a text without a known kind letter.
std::optional<PerAppRow> ParsePerAppRow(std::string_view text);

// The section names of a profile file's text, in file order: every line
// whose first character is '[' gives the text after it up to the first ']';
// a line without ']' gives nothing. Duplicates are kept.
std::vector<std::string> SectionNames(std::string_view fileText);

enum class PerAppOrder { SettingsFirst, PresetsFirst };

// The page's rows: the user's settings and the presets in the chosen order,
// each group in file order; the user's own exclusions always follow the
// user's settings.
std::vector<PerAppRow> BuildPerAppRows(PerAppOrder order, std::string_view presetsText, std::string_view settingsText,
                                       std::string_view userExclusionsText);

// Whether a name can be a section of a profile file: one that holds '[',
// ']', '=' or a line break would write or remove a different section.
bool IsStorableSectionName(std::string_view name);

// The section of an application chosen as a file: its file name without the
// last extension, followed by ".exe" ("C:\\Tools\\Setup.EXE" gives "Setup.exe").
std::string ApplicationSectionName(std::string_view chosenPath);

// A skin choice as the per-application settings store and show it: without
// a leading "_" (the prefix of the built-in Disabled entry's folder).
std::string PerAppSkinName(std::string_view choice);

}  // namespace logic
