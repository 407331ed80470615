// Writes one line per received command code to the log file, with the
// requested settings as they stand at that moment (format in ../README.md).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/Handles.h"

namespace engine {

class CodeRecorder {
 public:
  // Creates (or empties) the log; an empty path records nothing.
  CodeRecorder(const std::wstring& logPath, std::vector<std::string> snapshotKeys);
  bool Ready() const { return static_cast<bool>(log_); }
  void Record(WPARAM code);

 private:
  std::string Snapshot() const;

  fw::FileHandle log_;
  std::vector<std::string> snapshotKeys_;
};

}  // namespace engine
