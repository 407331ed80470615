#include "logic/options/StartupCommand.h"

namespace logic {

namespace {
constexpr std::size_t kShortestStartValue = 9;
}

std::optional<std::string> StartupCommandLine(const std::string& installDir) {
  if (installDir.find('"') != std::string::npos) return std::nullopt;
  const std::string program = installDir + "\\mwload.exe";
  const bool needsQuotes = program.find_first_of(" \t") != std::string::npos;
  return (needsQuotes ? "\"" + program + "\"" : program) + " auto";
}

bool StartsAtLogon(const std::string& runValue) { return runValue.size() >= kShortestStartValue; }

}  // namespace logic
