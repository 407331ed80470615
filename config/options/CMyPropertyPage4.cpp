#include "config/options/CMyPropertyPage4.h"

#include "config/options/PerAppFiles.h"
#include "config/options/PerAppSettingsDialog.h"
#include "config/resources/PerAppIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/SkinCardPainter.h"
#include "framework/Ddx.h"
#include "framework/Handles.h"
#include "framework/Shell.h"

namespace {

constexpr int kRowHeight = 60;
constexpr int kPictureWidth = 39, kPictureHeight = 38;

// How each kind of row looks and how its removal is asked for.
struct KindLook {
  logic::PerAppKind kind;
  const char* description;
  int bitmapId;
  const char* removeCaption;
  const char* removeQuestion;  // followed by the name and `removeQuestionEnd`
  const char* removeQuestionEnd;
};
const KindLook kLooks[] = {
    {logic::PerAppKind::Setting, "User specified application setting", IDB_PER_APP_SETTING,
     "Remove per application setting", "Are you sure you want to remove this per application setting for ", "?"},
    {logic::PerAppKind::Preset, "Orrisoft specified application exclusion", IDB_PER_APP_EXCLUSION,
     "Remove default exclusion", "Are you sure you want to remove this default exclusion for ",
     "? (Preset by Orrisoft)"},
    {logic::PerAppKind::UserExclusion, "User specified application exclusion", IDB_PER_APP_EXCLUSION,
     "Remove user exclusion", "Are you sure you want to remove this exclusion for ", " which you added previously?"},
};

const KindLook& LookOf(logic::PerAppKind kind) {
  for (const KindLook& look : kLooks)
    if (look.kind == kind) return look;
  return kLooks[0];
}

}  // namespace

CMyPropertyPage4::CMyPropertyPage4() : CConfigPage(IDD_PER_APP_PAGE, "mwconfig4.chm", ListColour::White) {
  OnCommand(IDC_PER_APP_ORDER, CBN_SELCHANGE, &CMyPropertyPage4::BuildPerAppList);
  OnClick(IDC_PER_APP_ADD, &CMyPropertyPage4::OnAdd);
  OnClick(IDC_PER_APP_MODIFY, &CMyPropertyPage4::OnModify);
  OnCommand(IDC_PER_APP_LIST, LBN_DBLCLK, &CMyPropertyPage4::OnModify);
  OnClick(IDC_PER_APP_DELETE, &CMyPropertyPage4::OnDelete);
  OnDrawItem(IDC_PER_APP_LIST, &CMyPropertyPage4::OnDrawRow);
}

bool CMyPropertyPage4::OnInitDialog() {
  HWND order = Item(IDC_PER_APP_ORDER);
  fw::ComboAddString(order, "List per app settings first");
  fw::ComboAddString(order, "List default exclusions first");
  fw::ComboSetCurSel(order, 0);
  SendMessageA(Item(IDC_PER_APP_LIST), LB_SETITEMHEIGHT, 0, kRowHeight);
  BuildPerAppList();
  fw::ListSetCurSel(Item(IDC_PER_APP_LIST), 0);
  return true;
}

void CMyPropertyPage4::BuildPerAppList() {
  HWND list = Item(IDC_PER_APP_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const auto order = fw::ComboCurSel(Item(IDC_PER_APP_ORDER)) == 1 ? logic::PerAppOrder::PresetsFirst
                                                                   : logic::PerAppOrder::SettingsFirst;
  // The user's own exclusions are listed when that file exists; this
  // program never makes it.
  const auto rows = logic::BuildPerAppRows(order, ReadPerAppFile(logic::PerAppKind::Preset, true),
                                           ReadPerAppFile(logic::PerAppKind::Setting, true),
                                           ReadPerAppFile(logic::PerAppKind::UserExclusion, false));
  for (const logic::PerAppRow& row : rows) fw::ListAddString(list, row.Text());
}

std::optional<logic::PerAppRow> CMyPropertyPage4::Row(int index) const {
  if (index < 0) return std::nullopt;
  return logic::ParsePerAppRow(fw::ListText(Item(IDC_PER_APP_LIST), index));
}

void CMyPropertyPage4::OnAdd() {
  FocusMainWindow();
  fw::OpenFileRequest request;
  request.owner = GetAncestor(Hwnd(), GA_ROOT);
  request.title = "Select Application...";
  request.filter = "Applications (*.exe)|*.exe||";
  request.initialName = "*.exe";
  request.defaultExtension = "exe";
  const std::string chosen = fw::RunOpenFileDialog(request);
  if (!chosen.empty()) RunPerAppSettings(request.owner, logic::ApplicationSectionName(chosen));
  BuildPerAppList();
}

void CMyPropertyPage4::OnModify() {
  FocusMainWindow();
  const auto row = Row(fw::ListCurSel(Item(IDC_PER_APP_LIST)));
  if (!row) return;
  // Exclusions have no settings to edit here; they can only be removed.
  if (row->kind != logic::PerAppKind::Setting) {
    MessageBeep(static_cast<UINT>(-1));
    return;
  }
  RunPerAppSettings(GetAncestor(Hwnd(), GA_ROOT), row->name);
}

void CMyPropertyPage4::OnDelete() {
  FocusMainWindow();
  HWND list = Item(IDC_PER_APP_LIST);
  const int index = fw::ListCurSel(list);
  if (const auto row = Row(index)) {
    const KindLook& look = LookOf(row->kind);
    HWND owner = GetAncestor(Hwnd(), GA_ROOT);
    if (!RefuseUnstorableName(owner, row->name) &&
        fw::ShowMessage(owner, look.removeQuestion + row->name + look.removeQuestionEnd, look.removeCaption,
                        MB_YESNO | MB_ICONQUESTION) == IDYES) {
      RemovePerAppSection(row->kind, row->name);
      SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    }
  }
  // The row that followed takes the place; past the end nothing is selected.
  fw::ListSetCurSel(list, index);
  SetFocus(list);
}

void CMyPropertyPage4::OnDrawRow(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const auto row = Row(static_cast<int>(item.itemID));
  if (!row) return;
  const KindLook& look = LookOf(row->kind);
  fw::Bitmap picture(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(look.bitmapId)));
  const int w = item.rcItem.right - item.rcItem.left, h = item.rcItem.bottom - item.rcItem.top;
  CardArt art;
  art.bitmap = picture.Get();
  art.place = logic::StripPlacement{w - 55, (h - 40) / 2, kPictureWidth, kPictureHeight};
  DrawCard(item, row->name, look.description, art);
}
