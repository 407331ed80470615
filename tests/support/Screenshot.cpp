#include "tests/support/Screenshot.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "framework/Canvas.h"
#include "framework/UiThread.h"

namespace testing_support {

bool SaveWindowShot(HWND window, const std::string& bmpPath) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  // Wine hands a window's drawing to the X server a little later; read the
  // screen only once it has.
  fw::PumpMessagesUntil([] { return false; }, 400);
  return SaveScreenArea(r, bmpPath);
}

bool ShootWindow(HWND window, const std::string& folder, const std::string& name) {
  SetForegroundWindow(window);
  const std::string path = folder + "\\" + name + ".bmp";
  const bool saved = SaveWindowShot(window, path);
  std::printf("%s %s\n", saved ? "saved" : "FAILED", path.c_str());
  return saved;
}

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
  int stride = (w * 3 + 3) & ~3;
  std::vector<char> bits(static_cast<size_t>(stride) * h);
  if (!GetDIBits(canvas.Dc(), canvas.Bitmap(), 0, h, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS))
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

COLORREF ScreenPixel(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  fw::WindowDc screen(nullptr);
  return GetPixel(screen.Get(), p.x, p.y);
}

}  // namespace testing_support
