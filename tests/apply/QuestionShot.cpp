#include "tests/apply/QuestionShot.h"

#include <fstream>
#include <vector>

#include "framework/Canvas.h"
#include "framework/Ddx.h"

namespace apply_tests {

bool SaveScreenArea(const RECT& area, const std::string& bmpPath) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  if (w <= 0 || h <= 0) return false;
  fw::WindowDc screen(nullptr);
  fw::Canvas canvas(screen.Get(), w, h);
  BitBlt(canvas.Dc(), 0, 0, w, h, screen.Get(), area.left, area.top, SRCCOPY);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = w;
  info.biHeight = h;
  info.biPlanes = 1;
  info.biBitCount = 24;
  const int stride = (w * 3 + 3) & ~3;
  std::vector<char> bits(static_cast<size_t>(stride) * h);
  if (!GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, h, bits.data(), reinterpret_cast<BITMAPINFO*>(&info),
                 DIB_RGB_COLORS))
    return false;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(bits.size());
  std::ofstream out(bmpPath, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(bits.data(), static_cast<std::streamsize>(bits.size()));
  return static_cast<bool>(out);
}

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
  saved_ = SaveScreenArea(area, bmpPath_);
  answered_ = true;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer_, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer_)));
}

}  // namespace apply_tests
