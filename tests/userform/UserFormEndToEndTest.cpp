// MWUser.exe end to end: the first start shows the form and sends, every
// later start resends the stored request without showing anything (unless
// the exchange fails). The program shares the prefix's registry and desktop
// with this test, and talks to stand-in services on loopback.
#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <string>

#include "shared/HttpGet.h"
#include "tests/standins/webservice/WebService.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/userform/UserFormFixtures.h"
#include "userform/resource.h"

using namespace testing_support;
using standin::WebReply;
using standin::WebService;

namespace {

const char kStoredPath[] =
    "/mw/mwreg.asp?fname=Jo&lname=Smith&zip=1&email=E&country=United_States&sex=Male&age=&ml=1&update=1"
    "&ver=200R&os=98";

// MWUser.exe, started without inheriting anything of this process; ended
// if a test leaves it running.
class RunningProgram {
 public:
  RunningProgram() {
    std::string exe = std::string(MW_BINARY_DIR) + "\\userform\\MWUser.exe";
    for (char& c : exe)
      if (c == '/') c = '\\';
    STARTUPINFOA si{};
    si.cb = sizeof si;
    started_ = CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_) != FALSE;
  }
  ~RunningProgram() {
    if (!started_) return;
    if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi_.hProcess, 1);
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return started_; }
  DWORD Pid() const { return pi_.dwProcessId; }
  bool Running() const { return WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT; }
  bool WaitForExit(DWORD ms) const { return WaitForSingleObject(pi_.hProcess, ms) == WAIT_OBJECT_0; }

  // Waits for the program to end; true when it never showed a window.
  bool EndsWithoutAWindow(DWORD ms) const {
    DWORD start = GetTickCount();
    while (Running() && GetTickCount() - start < ms) {
      if (!VisibleWindowsOf(Pid()).empty()) return false;
      Sleep(10);
    }
    return !Running();
  }
  // The first visible window of the program, waiting up to `ms`.
  HWND WaitForItsWindow(DWORD ms) const {
    DWORD start = GetTickCount();
    while (Running() && GetTickCount() - start < ms) {
      auto windows = VisibleWindowsOf(Pid());
      if (!windows.empty()) return windows.front();
      Sleep(20);
    }
    return nullptr;
  }

 private:
  PROCESS_INFORMATION pi_{};
  bool started_ = false;
};

class UserFormEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveLanguageFile();
    SetMachineSetting("WebServer", webServer_.Address());
    SetMachineSetting("ResendServer", resendServer_.Address());
    SetMachineSetting("INET", "L");
  }
  RegistrySandbox sandbox_;
  WebService webServer_;
  WebService resendServer_;
};

void TypeInto(HWND form, int id, const char* text) {
  SendMessageA(GetDlgItem(form, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

TEST_F(UserFormEndToEndTest, FirstStartShowsTheFormLaterStartsResendSilently) {
  webServer_.Route("/mw/mwreg.asp", WebReply::Ok("42$"));
  WebReply later = WebReply::Ok("77$");
  later.delayMs = 500;  // time to see that no window comes up meanwhile
  resendServer_.Route("/mw/mwreg.asp", later);

  {
    RunningProgram first;
    ASSERT_TRUE(first.Started());
    HWND form = first.WaitForItsWindow(15000);
    ASSERT_TRUE(form);
    char title[128] = {};
    GetWindowTextA(form, title, sizeof title);
    EXPECT_STREQ(title, "Mantlework User Information");
    TypeInto(form, IDC_FIRST_NAME, "Jo");
    TypeInto(form, IDC_LAST_NAME, "Smith");
    TypeInto(form, IDC_EMAIL, "E");
    SendMessageA(GetDlgItem(form, IDC_NEWSLETTER), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(form, IDC_UPDATES), BM_CLICK, 0, 0);
    PostMessageA(form, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    ASSERT_TRUE(first.WaitForExit(20000));
  }
  ASSERT_EQ(webServer_.Requests().size(), 1u);
  std::string sent = webServer_.Requests()[0].Target();
  // The system text is the running system's; under Wine every version
  // counts as "2000".
  EXPECT_EQ(sent.substr(0, sent.find("&os=")),
            "/mw/mwreg.asp?fname=Jo&lname=Smith&zip=1&email=E&country=United_States&sex=Male&age=&ml=1&update=1"
            "&ver=200R");
  EXPECT_EQ(MachineSetting("Registered3"), sent);
  EXPECT_EQ(MachineSetting("Registered"), "42");

  for (const char* expectedId : {"77", "77"}) {
    RunningProgram again;
    ASSERT_TRUE(again.Started());
    EXPECT_TRUE(again.EndsWithoutAWindow(20000));
    EXPECT_EQ(MachineSetting("Registered"), expectedId);
  }
  auto resent = resendServer_.Requests();
  ASSERT_EQ(resent.size(), 2u);
  EXPECT_EQ(resent[0].line, "GET " + sent + " HTTP/1.0");
  EXPECT_EQ(resent[1].line, "GET " + sent + " HTTP/1.0");
  EXPECT_EQ(resent[0].Header("User-Agent"), "My Session");
  EXPECT_EQ(webServer_.Requests().size(), 1u);  // the resend has a server of its own
  EXPECT_EQ(MachineSetting("Registered3"), sent);
}

TEST_F(UserFormEndToEndTest, ResendKeepsTheStoredRequestAndShowsOnlyFailures) {
  int closedPort = 0;
  {
    WebService gone;
    closedPort = gone.Port();
  }
  struct Case {
    const char* what;
    WebReply reply;
    bool serverAway;
    std::string registered;
    std::optional<std::string> failureText;
  } cases[] = {
      {"status 200", WebReply::Ok("77$"), false, "77", std::nullopt},
      {"status 500", WebReply::Status(500, "77$"), false, "5", std::nullopt},
      {"nobody listening", WebReply::Ok("77$"), true, "5",
       InternetErrorText(ERROR_INTERNET_CANNOT_CONNECT)},
      {"dropped connection", WebReply::Dropped(), false, "5", InternetErrorText(ERROR_INTERNET_CONNECTION_ABORTED)},
  };
  for (const auto& c : cases) {
    SetMachineSetting("Registered3", kStoredPath);
    SetMachineSetting("Registered", "5");
    SetMachineSetting("ResendServer", c.serverAway ? "127.0.0.1:" + std::to_string(closedPort)
                                                   : resendServer_.Address());
    resendServer_.Route("/mw/mwreg.asp", c.reply);
    size_t before = resendServer_.Requests().size();

    RunningProgram program;
    ASSERT_TRUE(program.Started()) << c.what;
    if (c.failureText) {
      HWND box = program.WaitForItsWindow(20000);
      ASSERT_TRUE(box) << c.what;
      char caption[64] = {};
      GetWindowTextA(box, caption, sizeof caption);
      EXPECT_STREQ(caption, "MWUser") << c.what;
      EXPECT_NE(ChildTexts(box).find(*c.failureText), std::string::npos) << c.what << ": " << ChildTexts(box);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      EXPECT_TRUE(program.WaitForExit(10000)) << c.what;
    } else {
      EXPECT_TRUE(program.EndsWithoutAWindow(20000)) << c.what;
      EXPECT_EQ(resendServer_.Requests().size(), before + 1) << c.what;
      EXPECT_EQ(resendServer_.Requests().back().line, std::string("GET ") + kStoredPath + " HTTP/1.0") << c.what;
    }
    EXPECT_EQ(MachineSetting("Registered"), c.registered) << c.what;
    EXPECT_EQ(MachineSetting("Registered3"), kStoredPath) << c.what;
  }
}

TEST_F(UserFormEndToEndTest, AskMeLaterEndsTheProgramWithoutStoringARequest) {
  RunningProgram program;
  ASSERT_TRUE(program.Started());
  HWND form = program.WaitForItsWindow(15000);
  ASSERT_TRUE(form);
  PostMessageA(form, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  HWND question = WaitForWindow("Disable Internet Integration Features?", 10000);
  ASSERT_TRUE(question);
  PostMessageA(question, WM_COMMAND, IDYES, 0);
  ASSERT_TRUE(program.WaitForExit(10000));
  EXPECT_EQ(MachineSetting("INET"), "O");
  EXPECT_EQ(MachineSetting("Registered3"), std::nullopt);
  EXPECT_TRUE(webServer_.Requests().empty());
}

}  // namespace
