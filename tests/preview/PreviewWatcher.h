// Watches this thread for the preview dialog: when one is activated it
// notes the file it shows and closes it, so that a modal preview run by the
// code under test returns.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace preview_tests {

class PreviewWatcher {
 public:
  PreviewWatcher();
  ~PreviewWatcher();
  PreviewWatcher(const PreviewWatcher&) = delete;
  PreviewWatcher& operator=(const PreviewWatcher&) = delete;

  // The skin file of every preview dialog shown since construction.
  const std::vector<std::string>& Shown() const { return shown_; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l);
  HHOOK hook_ = nullptr;
  std::vector<std::string> shown_;
};

}  // namespace preview_tests
