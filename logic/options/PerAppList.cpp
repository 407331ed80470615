#include "logic/options/PerAppList.h"

namespace logic {

std::optional<PerAppRow> ParsePerAppRow(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const char letter = text.back();
  if (letter != 'S' && letter != 'D' && letter != 'E') return std::nullopt;
  return PerAppRow{std::string(text.substr(0, text.size() - 1)), static_cast<PerAppKind>(letter)};
}

std::vector<std::string> SectionNames(std::string_view fileText) {
  // Whole lines: a piece of a long line that happens to start with '[' is
  // not a section, and a row made from it could delete a real one.
  std::vector<std::string> names;
  while (!fileText.empty()) {
    const std::size_t end = fileText.find('\n');
    std::string_view line = fileText.substr(0, end);
    fileText = end == std::string_view::npos ? std::string_view() : fileText.substr(end + 1);
    if (line.empty() || line.front() != '[') continue;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) continue;
    names.emplace_back(line.substr(1, close - 1));
  }
  return names;
}

namespace {

void AddRows(std::vector<PerAppRow>& rows, std::string_view text, PerAppKind kind) {
  for (std::string& name : SectionNames(text)) rows.push_back(PerAppRow{std::move(name), kind});
}

}  // namespace

std::vector<PerAppRow> BuildPerAppRows(PerAppOrder order, std::string_view presetsText, std::string_view settingsText,
                                       std::string_view userExclusionsText) {
  std::vector<PerAppRow> rows;
  const auto addUsers = [&] {
    AddRows(rows, settingsText, PerAppKind::Setting);
    AddRows(rows, userExclusionsText, PerAppKind::UserExclusion);
  };
  if (order == PerAppOrder::SettingsFirst) addUsers();
  AddRows(rows, presetsText, PerAppKind::Preset);
  if (order == PerAppOrder::PresetsFirst) addUsers();
  return rows;
}

bool IsStorableSectionName(std::string_view name) { return name.find_first_of("[]=\r\n") == std::string_view::npos; }

std::string ApplicationSectionName(std::string_view chosenPath) {
  const std::size_t slash = chosenPath.find_last_of("\\/");
  std::string_view file = slash == std::string_view::npos ? chosenPath : chosenPath.substr(slash + 1);
  const std::size_t dot = file.rfind('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  return std::string(file) + ".exe";
}

std::string PerAppSkinName(std::string_view choice) {
  if (!choice.empty() && choice.front() == '_') choice.remove_prefix(1);
  return std::string(choice);
}

}  // namespace logic
