#include "userform/CUserInfoDlg.h"

#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "framework/Worker.h"
#include "logic/userform/SystemText.h"
#include "logic/userform/UserDetailsRequest.h"
#include "shared/InternetProbe.h"
#include "shared/WebServer.h"
#include "userform/AppMessage.h"
#include "userform/CAboutDlg.h"
#include "userform/UserDetailsService.h"
#include "userform/UserTexts.h"
#include "userform/resource.h"

namespace {

const char kPrivacyPage[] = "http://www.mantlework.example/privacy.html";

// Added in this order; the sorted lists show them alphabetically, so index
// 14 is "United States" and index 1 is "Male".
const char* const kCountries[] = {
    "United Kingdom", "United States", "France", "Germany", "Greece",
    "Turkey", "Japan", "China", "Other EU Country", "Other Country in Asia",
    "Australia", "Austria", "Other Far East Country", "Other", "Canada",
};
const char* const kSexes[] = {"Male", "Female", "Rather Not Say"};
constexpr int kUnitedStates = 14;
constexpr int kMale = 1;

// The service's reply is acted on a second after its status arrives.
constexpr DWORD kReplyPauseMs = 1000;

fw::Icon LoadProgramIcon(int size) {
  return fw::Icon(static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_PROGRAM), IMAGE_ICON, size, size, 0)));
}

std::string SelectedText(HWND combo) {
  int index = fw::ComboCurSel(combo);
  return index == CB_ERR ? std::string() : fw::ComboText(combo, index);
}

}  // namespace

std::optional<std::string> ReadSystemText() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (!GetVersionExA(&info)) return std::nullopt;
  return logic::SystemText(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion);
}

CUserInfoDlg::CUserInfoDlg() : fw::Dialog(IDD_USERINFO) {
  OnClick(IDOK, &CUserInfoDlg::OnSendInformation);
  OnClick(IDCANCEL, &CUserInfoDlg::OnAskMeLater);
  OnClick(IDC_DO_NOT_ASK, &CUserInfoDlg::OnDoNotAskAgain);
  OnClick(IDC_PRIVACY, &CUserInfoDlg::OnViewPrivacy);
  OnMessage(WM_SYSCOMMAND, &CUserInfoDlg::OnSysCommand);
  OnMessage(WM_PAINT, &CUserInfoDlg::OnPaint);
  OnMessage(WM_QUERYDRAGICON, &CUserInfoDlg::OnQueryDragIcon);
  OnMessage(WM_SETCURSOR, &CUserInfoDlg::OnSetCursor);
}

bool CUserInfoDlg::OnInitDialog() {
  m_countryCombo = Item(IDC_COUNTRY);
  m_sexCombo = Item(IDC_SEX);
  PushFields();

  std::string aboutItem = fw::LoadResourceString(IDS_ABOUTBOX);
  if (HMENU menu = GetSystemMenu(Hwnd(), FALSE); menu && !aboutItem.empty()) {
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, IDM_ABOUTBOX, aboutItem.c_str());
  }

  m_icon = LoadProgramIcon(GetSystemMetrics(SM_CXICON));
  m_smallIcon = LoadProgramIcon(GetSystemMetrics(SM_CXSMICON));
  SendMessageA(Hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon.Get()));
  SendMessageA(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon.Get()));

  FillLists();
  userform::ApplyFormWindowTexts(Hwnd());
  // No focus yet: setting it now would activate the form while it is still
  // hidden, before it is the foreground window, and the caption would be
  // drawn inactive and the default button without its frame for good. The
  // form is activated when it is shown, and its activation puts the focus
  // on the first field.
  return false;
}

void CUserInfoDlg::FillLists() {
  for (const char* country : kCountries) fw::ComboAddString(m_countryCombo, country);
  for (const char* sex : kSexes) fw::ComboAddString(m_sexCombo, sex);
  fw::ComboSetCurSel(m_countryCombo, kUnitedStates);
  fw::ComboSetCurSel(m_sexCombo, kMale);
}

void CUserInfoDlg::TakeFields() {
  m_firstName = ItemText(IDC_FIRST_NAME);
  m_lastName = ItemText(IDC_LAST_NAME);
  m_email = ItemText(IDC_EMAIL);
  m_zip = ItemText(IDC_ZIP);
  m_age = ItemText(IDC_AGE);
  m_country = SelectedText(m_countryCombo);
  m_sex = SelectedText(m_sexCombo);
  m_newsletter = IsChecked(IDC_NEWSLETTER);
  m_notifyUpdates = IsChecked(IDC_UPDATES);
}

void CUserInfoDlg::PushFields() {
  SetItemText(IDC_FIRST_NAME, m_firstName);
  SetItemText(IDC_LAST_NAME, m_lastName);
  SetItemText(IDC_EMAIL, m_email);
  SetItemText(IDC_ZIP, m_zip);
  SetItemText(IDC_AGE, m_age);
  SetChecked(IDC_NEWSLETTER, m_newsletter);
  SetChecked(IDC_UPDATES, m_notifyUpdates);
}

// The age is not required.
bool CUserInfoDlg::RequiredFieldsPresent() const {
  return !m_firstName.empty() && !m_lastName.empty() && !m_zip.empty() && !m_email.empty();
}

void CUserInfoDlg::ShowFormMessage(const std::string& text) { userform::ShowAppMessage(Hwnd(), text); }

void CUserInfoDlg::OnSendInformation() {
  if (m_exchangeRunning) return;
  TakeFields();
  if (m_zip.empty()) m_zip = "1";
  if (!RequiredFieldsPresent()) {
    ShowFormMessage(userform::FormText(userform::kNotAll));
    return;
  }
  if (!InternetAvailable()) {
    ShowFormMessage(userform::FormText(userform::kMustConnect));
    return;
  }
  std::optional<std::string> system = m_systemText ? m_systemText() : ReadSystemText();
  if (!system) return;  // nothing is sent without it, and nothing is said

  logic::UserDetails details;
  details.firstName = m_firstName;
  details.lastName = m_lastName;
  details.zip = m_zip;
  details.email = m_email;
  details.country = m_country;
  details.sex = m_sex;
  details.age = m_age;
  details.newsletter = m_newsletter;
  details.notifyUpdates = m_notifyUpdates;
  details.system = *system;
  std::string path = logic::BuildUserDetailsPath(details);
  // A path the stored copy cannot give back whole would be lost at the next
  // start; refuse it before anything is stored or sent.
  if (!logic::FitsStoredCopy(path)) {
    ShowFormMessage(userform::FormText(userform::kTooLong));
    return;
  }
  userform::StoreRequest(path);
  Submit(path);
}

// The exchange runs on a worker so the form keeps painting and moving; its
// buttons are off meanwhile and every handler refuses to start anything,
// so the details cannot go out twice. The result comes back as a posted
// task, dropped if the form is gone by then.
void CUserInfoDlg::Submit(const std::string& path) {
  SetExchangeRunning(true);
  auto work = [owner = Lifetime(), server = VendorWebServer(), path, this] {
    HttpGetResult result = userform::SendUserDetails(server, path);
    if (result.ok) Sleep(kReplyPauseMs);
    // `this` is only touched on the UI thread, after PostToUi has made
    // sure the form still exists.
    fw::PostToUi(owner, [this, result] { OnExchangeDone(result); });
  };
  fw::StartDetached(std::move(work));
}

void CUserInfoDlg::SetExchangeRunning(bool running) {
  m_exchangeRunning = running;
  for (int id : {IDOK, IDCANCEL, IDC_PRIVACY}) EnableWindow(Item(id), !running);
}

void CUserInfoDlg::OnExchangeDone(const HttpGetResult& result) {
  SetExchangeRunning(false);
  if (!result.ok) {
    // The stored request goes out again at the next start; the failure's
    // text is not shown here.
    userform::FailureBeep();
    End(IDOK);
    return;
  }
  // A reply whose id is not a plain token did not come from the service:
  // the stored id stays, and the user hears that the sending failed.
  if (result.status != 200 || !userform::StoreUserIdFromReply(result.body))
    ShowFormMessage(userform::FormText(userform::kSendFailed));
  PushFields();
  End(IDOK);
}

LRESULT CUserInfoDlg::OnSetCursor(WPARAM w, LPARAM l) {
  if (!m_exchangeRunning) return DefWindowProcA(Hwnd(), WM_SETCURSOR, w, l);
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_APPSTARTING)));
  return TRUE;
}

void CUserInfoDlg::OnAskMeLater() {
  if (m_exchangeRunning) return;  // Escape while sending: the answer decides
  std::string title = userform::FormText(userform::kDisableTitle);
  std::string question = userform::FormText(userform::kDisableQuestion);
  // No owner window; task-modal, so the form cannot be used while the
  // question is open.
  if (fw::ShowMessage(nullptr, question, title, MB_YESNO | MB_TASKMODAL) == IDYES)
    userform::DisableInternetFeatures();
  End(IDCANCEL);
}

// Hidden in the template: nothing shows it.
void CUserInfoDlg::OnDoNotAskAgain() {
  if (m_exchangeRunning) return;
  userform::StoreUserId("1");
  TakeFields();
  End(IDOK);
}

void CUserInfoDlg::OnViewPrivacy() { fw::ShellOpen(Hwnd(), kPrivacyPage); }

LRESULT CUserInfoDlg::OnSysCommand(WPARAM command, LPARAM l) {
  if ((command & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg().RunModal(Hwnd());
    return 0;
  }
  // The message table answers for the dialog, so the default handling is
  // asked for here.
  return DefWindowProcA(Hwnd(), WM_SYSCOMMAND, command, l);
}

// Minimised, the form shows its icon.
LRESULT CUserInfoDlg::OnPaint(WPARAM w, LPARAM l) {
  if (!IsIconic(Hwnd())) return DefWindowProcA(Hwnd(), WM_PAINT, w, l);
  fw::PaintDc dc(Hwnd());
  SendMessageA(Hwnd(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.Get()), 0);
  RECT client;
  GetClientRect(Hwnd(), &client);
  int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
  int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
  DrawIcon(dc.Get(), x, y, m_icon.Get());
  return 0;
}

LRESULT CUserInfoDlg::OnQueryDragIcon(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_icon.Get()); }
