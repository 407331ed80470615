// The stand-in engine's command line (see ../README.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HookKind { GetMessage, Cbt, None };

struct EngineOptions {
  std::wstring logPath;                    // --log: empty records nothing
  std::vector<std::string> snapshotKeys;   // --snapshot: "Key" or "Section/Key" of MW5.ini
  HookKind hook = HookKind::GetMessage;    // --hook
};

// Arguments after the program name; nothing on an unknown or incomplete one.
std::optional<EngineOptions> ParseEngineOptions(const std::vector<std::wstring>& args);

}  // namespace engine
