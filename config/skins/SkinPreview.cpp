#include "config/skins/SkinPreview.h"

#include "config/shell/AppGlobals.h"
#include "config/skins/CSkinPreviewDlg.h"
#include "config/skins/SkinFiles.h"
#include "config/skins/SkinProfile.h"
#include "framework/Handles.h"
#include "framework/Shell.h"
#include "logic/preview/UisColour.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

// Only the engine's full skins can be drawn: a Basic skin has no buttons.
bool IsBasicSkin(const std::string& skinFile) {
  return OpenSkinProfile(skinFile)->GetInt("Personality", "ButtonCount", -1) == -1;
}

}  // namespace

void PreviewSkin(const std::string& folder, int style) {
  FocusMainWindow();
  if (!folder.empty() && folder.front() == '_') return;
  const std::string skinFile = ResolveSkinFile(folder, style);
  if (IsBasicSkin(skinFile)) {
    fw::ShowMessage(MainWindowHandle(), preview_texts::kBasicSkin, preview_texts::kBasicSkinCaption,
                    MB_ICONWARNING | MB_OK);
    return;
  }
  RunSkinPreview(skinFile);
}

void RunSkinPreview(const std::string& skinFile) { CSkinPreviewDlg(skinFile).RunModal(MainWindowHandle()); }

COLORREF ReadUisColour(const std::string& key, const std::string& file, int systemColourIndex) {
  const auto colour = logic::ParseUisColour(OpenSkinProfile(file)->GetString("Colours", key, ""));
  if (!colour) return GetSysColor(systemColourIndex);
  return RGB(colour->red, colour->green, colour->blue);
}

void TransparentCopy(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY) {
  if (width <= 0 || height <= 0) return;
  // A colour copy of the source, and a one-bit mask in which magenta is 1.
  fw::MemoryDc colourDc(CreateCompatibleDC(dest));
  fw::Bitmap colour(CreateCompatibleBitmap(dest, width, height));
  fw::MemoryDc maskDc(CreateCompatibleDC(dest));
  fw::Bitmap mask(CreateBitmap(width, height, 1, 1, nullptr));
  if (!colourDc || !colour || !maskDc || !mask) return;
  fw::SelectScope inColour(colourDc.Get(), colour.Get());
  fw::SelectScope inMask(maskDc.Get(), mask.Get());
  BitBlt(colourDc.Get(), 0, 0, width, height, source, sourceX, sourceY, SRCCOPY);
  SetBkColor(colourDc.Get(), kMagenta);
  BitBlt(maskDc.Get(), 0, 0, width, height, colourDc.Get(), 0, 0, SRCCOPY);

  // A mask bit becomes the target's background colour where it is 1 and
  // its text colour where it is 0. Blacken the copy's magenta pixels...
  SetBkColor(colourDc.Get(), RGB(0, 0, 0));
  SetTextColor(colourDc.Get(), RGB(255, 255, 255));
  BitBlt(colourDc.Get(), 0, 0, width, height, maskDc.Get(), 0, 0, SRCAND);
  // ...clear the destination where the source is not magenta...
  SetBkColor(dest, RGB(255, 255, 255));
  SetTextColor(dest, RGB(0, 0, 0));
  BitBlt(dest, x, y, width, height, maskDc.Get(), 0, 0, SRCAND);
  // ...and lay the copy into the cleared places.
  BitBlt(dest, x, y, width, height, colourDc.Get(), 0, 0, SRCPAINT);
}
