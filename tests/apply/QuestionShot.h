// Answers a real message box from a second thread, after saving a picture
// of the screen area that holds it and its owner: the commands show their
// questions with the platform's MessageBox, which blocks the UI thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace apply_tests {

class QuestionShot {
 public:
  // Waits (bounded) for a dialog box captioned `caption`, saves the area
  // covering it and `owner` to `bmpPath`, then presses `answer` (IDYES...).
  QuestionShot(std::string caption, HWND owner, std::string bmpPath, int answer);
  ~QuestionShot();
  QuestionShot(const QuestionShot&) = delete;
  QuestionShot& operator=(const QuestionShot&) = delete;

  // After the box has gone: whether it was found, and its text.
  bool Answered() const { return answered_; }
  const std::string& Text() const { return text_; }
  bool Saved() const { return saved_; }

 private:
  void Run();

  std::string caption_;
  HWND owner_;
  std::string bmpPath_;
  int answer_;
  std::string text_;
  std::atomic<bool> answered_{false};
  std::atomic<bool> saved_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace apply_tests
