// Small skins written by the tests themselves, and a 32-bit canvas whose
// pixels the tests can read.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "framework/Handles.h"

namespace engine_tests {

using PixelFunction = std::function<COLORREF(int x, int y)>;

// A 24-bit bottom-up .bmp file image of width x height.
std::string Bmp24(int width, int height, const PixelFunction& pixel);

// A temporary install directory holding one skin folder "Fixture";
// removed with everything in it on destruction.
class TempSkin {
 public:
  TempSkin();
  ~TempSkin();
  TempSkin(const TempSkin&) = delete;
  TempSkin& operator=(const TempSkin&) = delete;

  std::string InstallDir() const { return installDir_; }
  std::string UisPath() const { return installDir_ + "\\Fixture\\Fixture.uis"; }
  // Writes Fixture\Fixture.uis / a file relative to the install directory.
  void WriteUis(const std::string& text) const;
  void WriteFile(const std::string& relativePath, const std::string& bytes) const;

 private:
  std::string installDir_;
};

// A top-down 32-bit DIB selected into a memory DC.
class PixelCanvas {
 public:
  PixelCanvas(int width, int height);
  ~PixelCanvas();
  PixelCanvas(const PixelCanvas&) = delete;
  PixelCanvas& operator=(const PixelCanvas&) = delete;

  HDC Dc() const { return dc_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Fill(COLORREF colour);
  COLORREF Pixel(int x, int y) const;
  // Every pixel outside `r` has `colour`.
  bool OutsideIs(const RECT& r, COLORREF colour) const;
  void SaveBmp(const std::string& path) const;

 private:
  COLORREF StoredPixel(int x, int y) const;

  int width_;
  int height_;
  fw::MemoryDc dc_;
  fw::Bitmap bitmap_;
  HGDIOBJ old_ = nullptr;
  const DWORD* pixels_ = nullptr;
};

}  // namespace engine_tests
