// An install directory of skins written by a test: a temporary folder
// (its name has a space, as real install folders often do) stored as the
// install directory setting, removed with everything in it at the end.
// Construct it after the RegistrySandbox, which would otherwise erase the
// setting.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace apply_tests {

using PixelFunction = std::function<COLORREF(int x, int y)>;

// The bytes of a 24-bit bottom-up .bmp file of width x height.
std::string Bmp24(int width, int height, const PixelFunction& pixel);

// A skin's title-bar picture ("top"): two frames of 120 x 28 pixels, the
// active one above the inactive one, each a vertical gradient with a light
// top line, and rounded top corners left magenta (the key colour).
std::string TitlePicture(COLORREF activeTop, COLORREF activeBottom, COLORREF inactiveTop, COLORREF inactiveBottom);

class SkinWorld {
 public:
  SkinWorld();
  ~SkinWorld();
  SkinWorld(const SkinWorld&) = delete;
  SkinWorld& operator=(const SkinWorld&) = delete;

  const std::string& InstallDir() const { return installDir_; }
  // Full path of a file relative to the install directory.
  std::string PathOf(const std::string& relative) const { return installDir_ + "\\" + relative; }
  // Writes a file relative to the install directory, creating its folders.
  void Write(const std::string& relative, const std::string& bytes) const;
  // Folder\Folder.uis with "SkinName" = name, section "Personality" with
  // "ButtonCount" = 3 and the lines `personality` (e.g. "WallPaper=w.bmp\r\n"),
  // then the whole sections `sections`.
  void AddSkin(const std::string& folder, const std::string& name, const std::string& personality = "",
               const std::string& sections = "") const;

 private:
  std::string installDir_;
};

}  // namespace apply_tests
