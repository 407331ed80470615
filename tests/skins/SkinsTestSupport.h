// Helpers of the skin library's tests: a throw-away install directory named
// in the settings, skins written into it, a visible host window for pages
// and dialogs, waiting for catalogue builds, and acting on modal dialogs.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/HostWindow.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/RegistrySandbox.h"
#include "tools/skingen/DemoSkins.h"

namespace skins_test {

// A fresh install directory, named by "MW5.ini"/"Installed"/"Path", and a
// clean settings store; both go away at the end of the test.
class InstallFixture {
 public:
  InstallFixture();
  ~InstallFixture();
  InstallFixture(const InstallFixture&) = delete;
  InstallFixture& operator=(const InstallFixture&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::string DirText() const { return dir_.string(); }
  // Writes a file below the install directory, creating its folder.
  void WriteFile(const std::string& relativePath, const std::string& bytes) const;
  // A skin with a plain look, named `name`, by `author`, in `folder`.
  void AddSkin(const std::string& folder, const std::string& name, const std::string& author,
               skingen::Moment modified = {}) const;
  // The demo set and, beside it, the cases a real install directory can hold
  // and the demo does not show: a lower-case name ("tidepool"), an empty
  // author ("Unsigned Work"), no notes ("Quiet Harbor"), styles without
  // names ("Petals"), styles without a "Skin" key ("Sketch"), and folders
  // that are no skins (".old", "Broken" without a description, "Nameless"
  // with an empty "SkinName", "Mismatch" whose description is "Other.uis").
  bool AddDemoAndOddSkins() const;

 private:
  testing_support::RegistrySandbox sandbox_;
  std::filesystem::path dir_;
};

// The settings of the skin library ("mw5.ini", section "MWZudoDA").
void SetSkinSetting(const std::string& key, const std::string& value);
std::string SkinSetting(const std::string& key);  // "<missing>" when absent

// Common controls and the UI thread's dispatcher, once per process.
// The shared test host (common controls, UI dispatcher, a visible window).
using testing_support::HostWindow;
inline void InitUi() { testing_support::InitUiForTests(); }

// Runs messages until `done` or `timeoutMs`; false on time-out.
bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs = 20000);

using testing_support::ForgetWindowWatch;
using testing_support::WhenWindowAppears;

// Sends what a user's selection in a list or combo box sends.
void SelectListItem(HWND list, int index);
void SelectComboItem(HWND combo, int index);

// The pixels of a 32-bit memory canvas that a list item is drawn into.
class ItemCanvas {
 public:
  ItemCanvas(int width, int height) : canvas_(width, height) {}
  HDC Dc() const { return canvas_.Dc(); }
  int Width() const { return canvas_.Width(); }
  int Height() const { return canvas_.Height(); }
  // Red, green, blue of pixel (x, y) as 0xRRGGBB.
  unsigned Pixel(int x, int y) const { return canvas_.Rgb(x, y); }
  // Draws item `index` (selected or not, and in `moreState` such as
  // ODS_FOCUS) with the owner's WM_DRAWITEM.
  void DrawItem(HWND owner, int controlId, int index, bool selected, UINT moreState = 0);
  void Clear(unsigned rgb);

 private:
  testing_support::PixelCanvas canvas_;
};

}  // namespace skins_test
