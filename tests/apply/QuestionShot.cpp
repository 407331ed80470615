#include "tests/apply/QuestionShot.h"

#include "framework/Ddx.h"
#include "tests/support/Screenshot.h"

namespace apply_tests {

QuestionShot::QuestionShot(std::string caption, HWND owner, std::string bmpPath, int answer)
    : caption_(std::move(caption)), owner_(owner), bmpPath_(std::move(bmpPath)), answer_(answer) {
  thread_ = std::thread([this] { Run(); });
}

QuestionShot::~QuestionShot() {
  stop_ = true;
  thread_.join();
}

void QuestionShot::Run() {
  HWND box = nullptr;
  for (int i = 0; i < 500 && !stop_ && !box; ++i) {
    box = FindWindowA("#32770", caption_.c_str());
    if (!box) Sleep(20);
  }
  if (!box) return;
  // The box paints itself on the UI thread; give it and Wine's display a moment.
  Sleep(700);
  // The box's text is its static control 0xFFFF.
  text_ = fw::WindowText(GetDlgItem(box, 0xFFFF));
  RECT boxRect{}, ownerRect{};
  GetWindowRect(box, &boxRect);
  RECT area = boxRect;
  if (owner_ && GetWindowRect(owner_, &ownerRect)) UnionRect(&area, &boxRect, &ownerRect);
  saved_ = testing_support::SaveScreenArea(area, bmpPath_);
  answered_ = true;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer_, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer_)));
}

}  // namespace apply_tests
