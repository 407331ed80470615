// Small skins written by the tests themselves, and the 32-bit canvas whose
// pixels the tests read.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "framework/Handles.h"
#include "tests/support/PixelCanvas.h"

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

using testing_support::PixelCanvas;

// Saves the canvas as a 24-bit .bmp file (screenshots of drawn frames).
void SaveBmp(const PixelCanvas& canvas, const std::string& path);

}  // namespace engine_tests
