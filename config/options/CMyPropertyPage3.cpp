#include "config/options/CMyPropertyPage3.h"

#include <string>

#include "config/options/CPreviewFileDlg.h"
#include "config/resources/BackgroundsIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/SkinBitmap.h"
#include "framework/Canvas.h"
#include "logic/options/BackgroundLayout.h"
#include "shared/SettingsStore.h"

namespace {

constexpr char kFile[] = "MW5.ini";
constexpr char kSection[] = "MWZudoDA";
constexpr char kOverrideKey[] = "bitBmp";
constexpr char kExplorerOverrideKey[] = "Over2";
constexpr int kCaptionHeight = 20;

// The three picture buttons and what each one sets.
struct BackgroundKind {
  int buttonId;
  const char* caption;
  const char* key;
  const char* fileName;       // in the install directory when nothing is stored
  const char* dialogDefault;  // the file dialog's name when nothing is stored
  bool topHalfOnly;           // Explorer backgrounds show their top half
};

const BackgroundKind kKinds[] = {
    {IDC_BACKGROUND_DIALOG, "Dialog background", "MW", "mw.bmp", "MW.BMP", false},
    {IDC_BACKGROUND_MDI, "MDI window background", "MWMDI", "mwmdi.bmp", "MWMDI.BMP", false},
    {IDC_BACKGROUND_EXPLORER, "Explorer background", "MWBACK", "mwback.bmp", "MWBACK.BMP", true},
};

const BackgroundKind& KindOf(int buttonId) {
  for (const auto& kind : kKinds)
    if (kind.buttonId == buttonId) return kind;
  return kKinds[0];
}

// The folder part of a stored path; empty for a bare file name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void DrawCaption(HDC dc, int w, int h, const char* caption) {
  fw::Font font = fw::MakeFont("MS Sans Serif", 14, FW_BOLD, CLIP_DEFAULT_PRECIS);
  fw::SelectScope selected(dc, font.Get());
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  RECT band{0, h - kCaptionHeight, w, h};
  DrawTextA(dc, caption, -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

std::string BackgroundBitmapPath(const BackgroundKind& kind) {
  return ProfileGetString(kSection, kind.key, GetInstallDir() + "\\" + kind.fileName, kFile);
}

// The bitmap goes through our checked reader before the platform sees it.
void DrawPicture(HDC dc, int w, int h, const BackgroundKind& kind) {
  const SkinPicture picture = LoadSkinBitmap(BackgroundBitmapPath(kind));
  if (!picture) return;
  const logic::ButtonPicture place = logic::PlaceButtonPicture(w, h, picture.width, picture.height, kind.topHalfOnly);
  if (!place.target.Visible() || place.sourceHeight <= 0) return;
  fw::MemoryDc source(CreateCompatibleDC(dc));
  fw::SelectScope selected(source.Get(), picture.bitmap.Get());
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, place.target.x, place.target.y, place.target.width, place.target.height, source.Get(), 0, 0,
             place.sourceWidth, place.sourceHeight, SRCCOPY);
}

}  // namespace

CMyPropertyPage3::CMyPropertyPage3() : CConfigPage(IDD_BACKGROUNDS_PAGE, "mwconfig3.chm", ListColour::Default) {
  for (const auto& kind : kKinds) {
    OnDrawItem(kind.buttonId, &CMyPropertyPage3::OnDrawBackground);
    OnClick(kind.buttonId, [this, id = kind.buttonId] {
      FocusMainWindow();
      ChooseBackgroundBitmap(id);
    });
  }
  OnCommand(IDC_BACKGROUND_DIALOG, BN_DOUBLECLICKED, [] { FocusMainWindow(); });
}

bool CMyPropertyPage3::OnInitDialog() {
  g_backgroundsPage = this;
  m_override = ProfileGetInt(kSection, kOverrideKey, 0, kFile) == 0;
  m_explorerOverride = ProfileGetInt(kSection, kExplorerOverrideKey, 0, kFile) == 1;
  SetChecked(IDC_BACKGROUND_OVERRIDE, m_override);
  SetChecked(IDC_BACKGROUND_EXPLORER_OVERRIDE, m_explorerOverride);
  return true;
}

void CMyPropertyPage3::SaveSettings() {
  m_override = IsChecked(IDC_BACKGROUND_OVERRIDE);
  m_explorerOverride = IsChecked(IDC_BACKGROUND_EXPLORER_OVERRIDE);
  ProfileSetString(kSection, kOverrideKey, m_override ? "0" : "1", kFile);
  ProfileSetString(kSection, kExplorerOverrideKey, m_explorerOverride ? "1" : "0", kFile);
}

void CMyPropertyPage3::OnDrawBackground(const DRAWITEMSTRUCT& item) {
  const int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  fw::Canvas canvas(item.hDC, w, h);
  if (!canvas) return;
  canvas.Fill(RGB(255, 255, 255));
  const BackgroundKind& kind = KindOf(static_cast<int>(item.CtlID));
  DrawCaption(canvas.Dc(), w, h, kind.caption);
  DrawPicture(canvas.Dc(), w, h, kind);
  canvas.CopyTo(item.hDC, item.rcItem.left, item.rcItem.top);
}

void CMyPropertyPage3::ChooseBackgroundBitmap(int buttonId) {
  const BackgroundKind& kind = KindOf(buttonId);
  const std::string stored = ProfileGetString(kSection, kind.key, kind.dialogDefault, kFile);
  // The dialog opens where the current bitmap lies; a bare name means the
  // install directory, the program's working folder.
  const std::string folder = FolderOf(stored);
  CPreviewFileDlg dialog(stored, folder.empty() ? GetInstallDir() : folder, GetAncestor(Hwnd(), GA_ROOT));
  const std::string chosen = dialog.Run();
  if (!chosen.empty()) {
    ProfileSetString(kSection, kind.key, chosen, kFile);
    InvalidateRect(Item(kind.buttonId), nullptr, FALSE);
  }
  SetCurrentDirectoryA(GetInstallDir().c_str());
}
