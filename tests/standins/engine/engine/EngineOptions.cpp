#include "EngineOptions.h"

namespace engine {
namespace {

std::vector<std::string> SplitKeys(const std::wstring& list) {
  std::vector<std::string> keys;
  std::string current;
  for (wchar_t c : list) {
    if (c == L',') {
      if (!current.empty()) keys.push_back(current);
      current.clear();
    } else {
      current.push_back(c < 0x80 ? static_cast<char>(c) : '?');  // setting names are ASCII
    }
  }
  if (!current.empty()) keys.push_back(current);
  return keys;
}

std::optional<HookKind> ParseHook(const std::wstring& name) {
  if (name == L"getmessage") return HookKind::GetMessage;
  if (name == L"cbt") return HookKind::Cbt;
  if (name == L"none") return HookKind::None;
  return std::nullopt;
}

}  // namespace

std::optional<EngineOptions> ParseEngineOptions(const std::vector<std::wstring>& args) {
  EngineOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::wstring& name = args[i];
    if (i + 1 >= args.size()) return std::nullopt;  // every option takes a value
    const std::wstring& value = args[++i];
    if (name == L"--log") {
      options.logPath = value;
    } else if (name == L"--snapshot") {
      options.snapshotKeys = SplitKeys(value);
    } else if (name == L"--hook") {
      const auto hook = ParseHook(value);
      if (!hook) return std::nullopt;
      options.hook = *hook;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace engine
