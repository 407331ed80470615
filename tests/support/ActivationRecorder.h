// Records, on this thread, the caption activations (WM_NCACTIVATE) that
// windows whose title begins with a given text receive and whether each window was visible
// then. A window activated while still hidden gets its caption drawn in
// the state of that moment and keeps it once shown.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

struct CaptionActivation {
  bool active;   // wParam of WM_NCACTIVATE
  bool visible;  // the window was visible when it came
};

class ActivationRecorder {
 public:
  explicit ActivationRecorder(std::string title);
  ~ActivationRecorder();
  ActivationRecorder(const ActivationRecorder&) = delete;
  ActivationRecorder& operator=(const ActivationRecorder&) = delete;

  const std::vector<CaptionActivation>& Activations() const { return activations_; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM w, LPARAM l);

  std::string title_;
  HHOOK hook_ = nullptr;
  std::vector<CaptionActivation> activations_;
};

}  // namespace testing_support
