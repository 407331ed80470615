#include "config/shell/CMainDialog.h"

#include "config/shell/AppGlobals.h"
#include "config/shell/CAboutDlg.h"
#include "config/shell/CConfigPage.h"
#include "config/shell/SkinCommands.h"
#include "framework/Canvas.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"

namespace {

constexpr int kAboutCommand = 16;
constexpr int kRailBackground = 1004;
constexpr int kApplyButton = 3;
constexpr int kUnloadButton = 4;
constexpr int kCancelButton = 5;
constexpr int kOkButton = 6;
constexpr int kHelpButton = 7;

struct RailButton {
  int id;
  int page;
  int normalBitmap;
  int selectedBitmap;
};
constexpr RailButton kRail[] = {
    {1000, 0, 131, 132}, {1005, 1, 134, 133}, {1001, 2, 135, 136}, {1002, 3, 130, 129}, {1003, 4, 138, 137},
};

const RailButton* FindRailButton(int id) {
  for (const auto& b : kRail)
    if (b.id == id) return &b;
  return nullptr;
}

RECT WindowRectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

}  // namespace

CMainDialog::CMainDialog() : fw::Dialog(102) {
  m_icon.Reset(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128), IMAGE_ICON,
                                             0, 0, LR_DEFAULTSIZE)));
  for (const auto& b : kRail) OnClick(b.id, [this, id = b.id] { OnRailButton(id); });
  OnClick(kHelpButton, &CMainDialog::OnGeneralHelp);
  OnClick(kApplyButton, &CMainDialog::OnApply);
  OnClick(kOkButton, &CMainDialog::OnOkButton);
  OnClick(kCancelButton, &CMainDialog::OnCancelButton);
  OnClick(kUnloadButton, &CMainDialog::OnUnload);
  OnDrawItem(kRailBackground, &CMainDialog::DrawRailBackground);
  for (const auto& b : kRail) OnDrawItem(b.id, &CMainDialog::DrawRailButton);
  OnMessage(WM_SYSCOMMAND, &CMainDialog::OnSysCommand);
  OnMessage(WM_PAINT, &CMainDialog::OnPaint);
  OnMessage(WM_QUERYDRAGICON, &CMainDialog::OnQueryDragIcon);
  OnMessage(WM_HELP, &CMainDialog::OnHelp);
  OnMessage(WM_NCACTIVATE, &CMainDialog::OnNcActivate);
}

CMainDialog::~CMainDialog() {
  // Also when the object goes before its window got WM_DESTROY.
  ReleasePages();
  if (g_mainWindow == this) g_mainWindow = nullptr;
}

int CMainDialog::PageOfRailButton(int id) {
  const RailButton* b = FindRailButton(id);
  return b ? b->page : -1;
}

int CMainDialog::RailFontHeight(int railWidth) {
  // The captions scale with the rail: 14 for a 96-pixel rail.
  return static_cast<int>(railWidth * 0.145985401459854);
}

bool CMainDialog::OnInitDialog() {
  g_mainWindow = this;
  g_selectedRailButton = Item(1000);
  g_whiteBrush = CreateSolidBrush(RGB(255, 255, 255));
  SendMessageA(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon.Get()));
  SendMessageA(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon.Get()));
  AddAboutItem();
  CreatePageHost();
  // No focus yet: setting it now would activate the window while it is
  // still hidden, before it is the foreground window, and its caption would
  // stay drawn inactive. Shown, the window is activated and its first
  // control, the "Skins" rail button, gets the focus.
  return false;
}

void CMainDialog::OnDestroy() { ReleasePages(); }

void CMainDialog::ReleasePages() {
  // The pages go with their windows; nothing may point at them afterwards.
  m_pageHost.reset();
  g_pageSheet = nullptr;
  g_skinsPage = nullptr;
  g_settingsPage = nullptr;
  g_backgroundsPage = nullptr;
  g_systemPage = nullptr;
  g_selectedRailButton = nullptr;
  if (g_whiteBrush) DeleteObject(g_whiteBrush);
  g_whiteBrush = nullptr;
}

void CMainDialog::AddAboutItem() {
  HMENU menu = GetSystemMenu(Hwnd(), FALSE);
  std::string about = fw::LoadResourceString(101);
  if (!menu || about.empty()) return;
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_STRING, kAboutCommand, about.c_str());
}

void CMainDialog::CreatePageHost() {
  if (!m_pageHost) {
    auto host = std::make_unique<CPropertyFrame>();
    // Without a host the main window runs without pages.
    if (!host->Create(Hwnd(), fw::LoadResourceString(103).c_str(), WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0)) return;
    m_pageHost = std::move(host);
  }
  if (!IsWindowVisible(m_pageHost->Hwnd())) ShowWindow(m_pageHost->Hwnd(), SW_SHOW);
  PlacePageHost();
  ShowPage(0);
}

void CMainDialog::PlacePageHost() {
  // Right of the rail, above the row of command buttons. The host lies
  // beneath the buttons in the window order, so they stay usable.
  RECT main = WindowRectOf(Hwnd());
  RECT rail = WindowRectOf(Item(kRailBackground));
  RECT apply = WindowRectOf(Item(kApplyButton));
  MapWindowPoints(nullptr, Hwnd(), reinterpret_cast<POINT*>(&apply), 2);
  int x = rail.right - main.left - 1;
  int width = apply.right - x;
  int height = apply.top - 4;
  MoveWindow(m_pageHost->Hwnd(), x, 0, width, height, TRUE);
}

void CMainDialog::ShowPage(int index) {
  if (m_pageHost) m_pageHost->Sheet().SetActivePage(index);
  FocusMainWindow();
}

void CMainDialog::OnRailButton(int id) {
  HWND previous = g_selectedRailButton;
  g_selectedRailButton = Item(id);
  if (previous) InvalidateRect(previous, nullptr, FALSE);
  InvalidateRect(g_selectedRailButton, nullptr, FALSE);
  ShowPage(PageOfRailButton(id));
}

void CMainDialog::OnGeneralHelp() { OpenHelpFile(Hwnd(), "mw.chm"); }

void CMainDialog::OnApply() { RunApplyCommand(Hwnd()); }

void CMainDialog::OnOkButton() {
  if (RunOkCommand()) End(IDOK);
}

// Like Escape and the close box: nothing is saved, the engine is not told.
void CMainDialog::OnCancelButton() { End(IDCANCEL); }

void CMainDialog::OnUnload() {
  if (RunUnloadCommand(Hwnd())) End(IDOK);
}

std::optional<LRESULT> CMainDialog::OnHelp(WPARAM, LPARAM) {
  // F1 on the rail or a command button asks about the page on show; the
  // program's own help file only when no page is.
  const std::string pageHelp = m_pageHost ? m_pageHost->Sheet().ActivePageHelpFile() : std::string();
  OpenHelpFile(Hwnd(), pageHelp.empty() ? "mwconfig.chm" : pageHelp);
  return TRUE;
}

void CMainDialog::DrawRailBackground(const DRAWITEMSTRUCT& item) {
  fw::Brush grey(CreateSolidBrush(RGB(128, 128, 128)));
  fw::SelectScope pen(item.hDC, GetStockObject(NULL_PEN));
  fw::SelectScope brush(item.hDC, grey.Get());
  int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  Rectangle(item.hDC, -1, -1, w + 2, h + 2);
}

void CMainDialog::DrawRailButton(const DRAWITEMSTRUCT& item) {
  const RailButton* button = FindRailButton(static_cast<int>(item.CtlID));
  int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  bool selected = (item.itemState & ODS_SELECTED) || item.hwndItem == g_selectedRailButton;
  fw::Canvas canvas(item.hDC, w, h);
  HDC dc = canvas.Dc();

  fw::Pen outline(CreatePen(PS_SOLID, 1, RGB(150, 150, 150)));
  fw::Brush grey(CreateSolidBrush(RGB(128, 128, 128)));
  fw::SelectScope pen(dc, outline.Get());
  {
    fw::SelectScope brush(dc, grey.Get());
    Rectangle(dc, -1, -1, w + 2, h + 2);
  }
  if (selected) {
    fw::SelectScope brush(dc, GetStockObject(WHITE_BRUSH));
    RoundRect(dc, 1, 1, w - 1, h - 1, 20, 20);
  }

  fw::Bitmap picture(LoadBitmapA(GetModuleHandleA(nullptr),
                                 MAKEINTRESOURCEA(selected ? button->selectedBitmap : button->normalBitmap)));
  if (picture) {
    fw::MemoryDc source(CreateCompatibleDC(dc));
    fw::SelectScope in(source.Get(), picture.Get());
    BitBlt(dc, w / 2 - 20, 10, 40, 39, source.Get(), 0, 0, SRCCOPY);
  }

  RECT rail = WindowRectOf(Item(kRailBackground));
  fw::Font font = fw::MakeFont("Arial", RailFontHeight(rail.right - rail.left), FW_BOLD, CLIP_TT_ALWAYS);
  fw::SelectScope inFont(dc, font.Get());
  SetTextColor(dc, selected ? RGB(0, 0, 0) : RGB(255, 255, 255));
  SetBkMode(dc, TRANSPARENT);
  std::string caption = fw::WindowText(item.hwndItem, 254);
  RECT measure{7, h / 2 + 10, w - 7, h};
  DrawTextA(dc, caption.c_str(), -1, &measure, DT_CALCRECT | DT_WORDBREAK | DT_VCENTER | DT_CENTER);
  int textHeight = measure.bottom - measure.top;
  RECT text{7, h - textHeight / 2 - 20, w - 7, h};
  DrawTextA(dc, caption.c_str(), -1, &text, DT_WORDBREAK | DT_VCENTER | DT_CENTER);

  // Inside the rounded outline; inverted dots show on grey and on white.
  fw::DrawFocusCue(dc, item.itemState, RECT{4, 4, w - 4, h - 4});
  canvas.CopyTo(item.hDC, item.rcItem.left, item.rcItem.top);
}

std::optional<LRESULT> CMainDialog::OnSysCommand(WPARAM w, LPARAM) {
  if ((w & 0xFFF0) != kAboutCommand) return std::nullopt;
  CAboutDlg().RunModal(Hwnd());
  return 0;
}

std::optional<LRESULT> CMainDialog::OnPaint(WPARAM, LPARAM) {
  if (!IsIconic(Hwnd())) return std::nullopt;
  fw::PaintDc paint(Hwnd());
  SendMessageA(Hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.Get()), 0);
  RECT client;
  GetClientRect(Hwnd(), &client);
  int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
  DrawIcon(paint.Get(), (client.right - cx + 1) / 2, (client.bottom - cy + 1) / 2, m_icon.Get());
  return 0;
}

std::optional<LRESULT> CMainDialog::OnQueryDragIcon(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(m_icon.Get());
}

std::optional<LRESULT> CMainDialog::OnNcActivate(WPARAM w, LPARAM) {
  if (w == 0) FocusMainWindow();
  return std::nullopt;
}
