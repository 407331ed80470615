#include "config/acquire/CWebSkinDlg.h"

#include "config/acquire/AcquireTexts.h"
#include "config/acquire/CDownloadDlg.h"
#include "config/acquire/SkinService.h"
#include "config/resources/AcquireIds.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "framework/Worker.h"
#include "shared/InternetProbe.h"

using logic::SkinKind;

CWebSkinDlg* g_webSkinDialog = nullptr;
std::string g_weekSkinAddress;
std::string g_popularSkinAddress;

namespace {

const char kUserDetailsProgram[] = "mwuser.exe";

// Kind 1 goes with label 1020, button 1000 and the week's address; kind 2
// with label 1021, button 1003 and the popular skin's address.
int Slot(SkinKind kind) { return kind == SkinKind::Week ? 0 : 1; }
int LabelId(SkinKind kind) { return kind == SkinKind::Week ? IDC_WEB_WEEK_LABEL : IDC_WEB_POPULAR_LABEL; }
int ButtonId(SkinKind kind) { return kind == SkinKind::Week ? IDC_WEB_DOWNLOAD_WEEK : IDC_WEB_DOWNLOAD_POPULAR; }
std::string& FeaturedAddress(SkinKind kind) {
  return kind == SkinKind::Week ? g_weekSkinAddress : g_popularSkinAddress;
}
const char* LabelPrefix(SkinKind kind) {
  return kind == SkinKind::Week ? acquire_texts::kWeekPrefix : acquire_texts::kPopularPrefix;
}

}  // namespace

CWebSkinDlg::CWebSkinDlg(unsigned waitLimitMs) : fw::Dialog(IDD_WEB_SKIN), m_waitLimitMs(waitLimitMs) {
  OnClick(IDC_WEB_DOWNLOAD_WEEK, &CWebSkinDlg::OnDownloadWeek);
  OnClick(IDC_WEB_DOWNLOAD_POPULAR, &CWebSkinDlg::OnDownloadPopular);
  OnClick(IDC_WEB_SKIN_ARCHIVE, &CWebSkinDlg::OnSkinArchive);
}

int CWebSkinDlg::Run(HWND owner) {
  m_result = kWebNothing;
  RunModal(owner);
  return m_result;
}

bool CWebSkinDlg::OnInitDialog() {
  g_webSkinDialog = this;
  m_userFormStarted = false;
  PushLabels();  // the template's texts give way to the empty labels
  if (!InternetAvailable()) {
    SetLabel(SkinKind::Week, acquire_texts::kNoInternet);
    SetLabel(SkinKind::Popular, acquire_texts::kNoInternet);
    m_result = kWebOpenSite;
    End(IDCANCEL);
    return true;
  }
  m_cancel = std::make_shared<HttpCancel>();
  StartQuery(SkinKind::Week);
  StartQuery(SkinKind::Popular);
  return true;
}

void CWebSkinDlg::OnDestroy() {
  // Queries still running end at once; their answers are dropped, since the
  // window they were posted for is gone.
  if (m_cancel) m_cancel->Cancel();
  if (g_webSkinDialog == this) g_webSkinDialog = nullptr;
}

// --- Queries ---------------------------------------------------------------

void CWebSkinDlg::StartQuery(SkinKind kind) {
  SetLabel(kind, acquire_texts::kConnecting);
  const SkinServiceQuery query{kind, m_waitLimitMs, m_cancel};
  // The worker touches no window: each answer is posted to the dialog and
  // runs only while the dialog's window exists.
  auto work = [query, owner = Lifetime(), self = this] {
    for (int attempt = 0; attempt < 2; ++attempt) {  // an empty address is asked for once more
      SkinServiceResult result = QuerySkinService(query);
      fw::PostToUi(owner, [self, kind = query.kind, result] { self->OnQueryAnswered(kind, result); });
      if (!result.address.empty() || query.cancel->Cancelled()) break;
    }
  };
  fw::StartDetached(std::move(work));
}

void CWebSkinDlg::OnQueryAnswered(SkinKind kind, const SkinServiceResult& result) {
  switch (result.outcome) {
    case SkinServiceResult::Outcome::Featured:
      FeaturedAddress(kind) = result.address;
      SetLabel(kind, LabelPrefix(kind) + result.shownName);
      EnableWindow(Item(ButtonId(kind)), TRUE);
      break;
    case SkinServiceResult::Outcome::UnknownUser:
      FeaturedAddress(kind).clear();
      SetLabel(kind, acquire_texts::kNeedDetails);
      StartUserDetailsForm();
      break;
    case SkinServiceResult::Outcome::Failed:
      FeaturedAddress(kind).clear();
      SetLabel(kind, acquire_texts::kServerError);
      break;
  }
}

void CWebSkinDlg::SetLabel(SkinKind kind, const std::string& text) {
  m_labelText[Slot(kind)] = text;
  PushLabels();
}

void CWebSkinDlg::PushLabels() {
  for (SkinKind kind : {SkinKind::Week, SkinKind::Popular}) SetItemText(LabelId(kind), m_labelText[Slot(kind)]);
}

// The user details program lies beside this one. Both kinds and their
// retries may answer "unknown user"; the form is started once per opening.
void CWebSkinDlg::StartUserDetailsForm() {
  if (m_userFormStarted) return;
  m_userFormStarted = true;
  const std::string program = fw::ProgramFolder() + "\\" + kUserDetailsProgram;
  fw::StartProgram(program, "\"" + program + "\"");
}

// --- Buttons ---------------------------------------------------------------

void CWebSkinDlg::OnDownloadWeek() { DownloadSkin(SkinKind::Week); }
void CWebSkinDlg::OnDownloadPopular() { DownloadSkin(SkinKind::Popular); }

void CWebSkinDlg::DownloadSkin(SkinKind kind) {
  m_result = static_cast<int>(kind);
  CDownloadDlg download(m_waitLimitMs);
  if (download.RunDownload(FeaturedAddress(kind), Hwnd()) != 0) {
    End(IDCANCEL);
    return;
  }
  fw::ShowMessage(Hwnd(), acquire_texts::kDownloadFailed, acquire_texts::kDownloadFailedCaption,
                  MB_ICONERROR | MB_OK);
  m_result = kWebNothing;
}

void CWebSkinDlg::OnSkinArchive() {
  m_result = kWebOpenSite;
  End(IDCANCEL);
}
