// The user details form in process: the real dialog from MWUser's
// resources, driven with the messages a user's clicks send, against the
// stand-in web service. Message boxes, the shell and the beep are captured.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "framework/UiThread.h"
#include "shared/ProgramVariant.h"
#include "tests/standins/webservice/WebService.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/userform/ScreenCapture.h"
#include "tests/userform/UserFormFixtures.h"
#include "userform/AppMessage.h"
#include "userform/CUserInfoDlg.h"
#include "userform/resource.h"

using namespace testing_support;
using standin::WebReply;
using standin::WebService;

namespace {

const char kJoSmithPath[] =
    "/mw/mwreg.asp?fname=Jo&lname=Smith&zip=1&email=E&country=United_States&sex=Male&age=&ml=1&update=1"
    "&ver=200R&os=98";
const char kNotAll[] = "You must complete ALL of the fields";
const char kMustConnect[] = "You MUST be connected to the Internet to send this information";
const char kErrText[] =
    "An error occured during the sending this information.  You MUST be connected to the Internet to send this "
    "information.\n\nIf this persists please contact Orrisoft Systems, Inc for help";
const char kDisMessTit[] = "Disable Internet Integration Features?";
const char kDisMess[] =
    "Do you wish to disable the internet integration features?\n\nDoing so will prevent Mantlework asking for "
    "these details.  If you do not wish to send your details, or see this dialog again, then you should disable "
    "these features";

struct ShownMessage {
  HWND owner;
  std::string text;
  std::string caption;
  UINT flags;
};

class UserFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectProgram(Program::UserForm);
    fw::InitUiThread();
    RemoveLanguageFile();
    fw::SetMessageHook([this](HWND owner, const std::string& text, const std::string& caption, UINT flags) {
      messages_.push_back({owner, text, caption, flags});
      return answer_;
    });
    fw::SetShellOpenHook([this](HWND owner, const std::string& target) {
      opened_.push_back({owner, target});
      return true;
    });
    userform::SetFailureBeepHook([this] { ++beeps_; });
    SetMachineSetting("WebServer", service_.Address());
    SetMachineSetting("INET", "L");  // connected, without asking the system
    service_.Route("/mw/mwreg.asp", WebReply::Ok("42$"));
  }

  void TearDown() override {
    form_.reset();
    fw::SetMessageHook(nullptr);
    fw::SetShellOpenHook(nullptr);
    userform::SetFailureBeepHook(nullptr);
    SelectProgram(Program::Config);
  }

  void OpenForm() {
    form_ = std::make_unique<CUserInfoDlg>();
    form_->SetSystemTextSource([this] { return systemText_; });
    ASSERT_TRUE(form_->Create(nullptr));
  }
  HWND Item(int id) const { return form_->Item(id); }
  void Type(int id, const std::string& text) { SetWindowTextA(Item(id), text.c_str()); }
  void Click(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
  // Send Information, then the exchange it may have started, which runs
  // beside the form and reports back through the UI thread's queue.
  void Submit() {
    Click(IDOK);
    fw::PumpMessagesUntil([&] { return !FormOpen() || !form_->ExchangeRunning(); }, 60000);
  }
  bool FormOpen() const { return form_->Hwnd() != nullptr; }
  void FillJoSmith() {
    Type(IDC_FIRST_NAME, "Jo");
    Type(IDC_LAST_NAME, "Smith");
    Type(IDC_EMAIL, "E");
    Click(IDC_NEWSLETTER);
    Click(IDC_UPDATES);
  }

  RegistrySandbox sandbox_;
  WebService service_;
  std::unique_ptr<CUserInfoDlg> form_;
  std::optional<std::string> systemText_ = std::string("98");
  std::vector<ShownMessage> messages_;
  int answer_ = IDOK;
  int beeps_ = 0;
  std::vector<std::pair<HWND, std::string>> opened_;
};

std::vector<std::string> ComboItems(HWND combo) {
  std::vector<std::string> items;
  for (int i = 0; i < fw::ComboCount(combo); ++i) items.push_back(fw::ComboText(combo, i));
  return items;
}

TEST_F(UserFormTest, OpensEmptyWithSortedListsAndNoCloseBox) {
  OpenForm();
  HWND form = form_->Hwnd();
  EXPECT_EQ(fw::WindowText(form), "Mantlework User Information");
  EXPECT_EQ(ComboItems(Item(IDC_COUNTRY)),
            (std::vector<std::string>{"Australia", "Austria", "Canada", "China", "France", "Germany", "Greece",
                                      "Japan", "Other", "Other Country in Asia", "Other EU Country",
                                      "Other Far East Country", "Turkey", "United Kingdom", "United States"}));
  EXPECT_EQ(fw::ComboCurSel(Item(IDC_COUNTRY)), 14);
  EXPECT_EQ(ComboItems(Item(IDC_SEX)), (std::vector<std::string>{"Female", "Male", "Rather Not Say"}));
  EXPECT_EQ(fw::ComboCurSel(Item(IDC_SEX)), 1);
  for (int id : {IDC_FIRST_NAME, IDC_LAST_NAME, IDC_EMAIL, IDC_ZIP, IDC_AGE})
    EXPECT_EQ(fw::WindowText(Item(id)), "") << id;
  EXPECT_EQ(IsDlgButtonChecked(form, IDC_NEWSLETTER), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(form, IDC_UPDATES), BST_UNCHECKED);
  EXPECT_FALSE(IsWindowVisible(Item(IDC_DO_NOT_ASK)));
  EXPECT_FALSE(GetWindowLongPtrA(form, GWL_STYLE) & WS_SYSMENU);
  EXPECT_TRUE(SendMessageA(form, WM_GETICON, ICON_BIG, 0));
  EXPECT_TRUE(SendMessageA(form, WM_GETICON, ICON_SMALL, 0));
  EXPECT_TRUE(SendMessageA(form, WM_QUERYDRAGICON, 0, 0));
  // Without the system menu box, Wine gives the form no system menu at all;
  // where there is one, it offers the About box.
  if (HMENU menu = GetSystemMenu(form, FALSE)) {
    char item[64] = {};
    GetMenuStringA(menu, IDM_ABOUTBOX, item, sizeof item, MF_BYCOMMAND);
    EXPECT_STREQ(item, "&About Userslip...");
  }
}

TEST_F(UserFormTest, TheLabelsFitTheirPlaces) {
  OpenForm();
  for (int id : {IDC_FIRST_NAME_LABEL, IDC_LAST_NAME_LABEL, IDC_EMAIL_LABEL, IDC_ZIP_LABEL, IDC_COUNTRY_LABEL,
                 IDC_SEX_LABEL, IDC_AGE_LABEL}) {
    HWND label = Item(id);
    std::string text = fw::WindowText(label);
    fw::WindowDc dc(label);
    fw::SelectScope font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    RECT client;
    GetClientRect(label, &client);
    EXPECT_LE(extent.cx, client.right) << text;
  }
}

TEST_F(UserFormTest, SendsTheExamplePathAndStoresTheUserId) {
  std::optional<std::string> storedWhenSent;
  service_.SetRequestObserver([&](const standin::ReceivedRequest&) { storedWhenSent = MachineSetting("Registered3"); });
  OpenForm();
  FillJoSmith();
  Submit();
  EXPECT_EQ(storedWhenSent, kJoSmithPath);  // stored before it was sent
  ASSERT_EQ(service_.Requests().size(), 1u);
  EXPECT_EQ(service_.Requests()[0].line, std::string("GET ") + kJoSmithPath + " HTTP/1.0");
  EXPECT_EQ(service_.Requests()[0].Header("User-Agent"), "My Session");
  EXPECT_EQ(MachineSetting("Registered3"), kJoSmithPath);
  EXPECT_EQ(MachineSetting("Registered"), "42");
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(beeps_, 0);
  EXPECT_FALSE(FormOpen());
  // Machine-wide only: nothing lands in the user's own settings.
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA")));
}

TEST_F(UserFormTest, ValuesArriveReplacedAndEncoded) {
  OpenForm();
  Type(IDC_FIRST_NAME, "Mary Ann&lname=X");
  Type(IDC_EMAIL, "a+b@mail.example");
  Type(IDC_ZIP, "$9=#");
  Type(IDC_AGE, "4?2");
  fw::ComboSetCurSel(Item(IDC_COUNTRY), 10);  // Other EU Country
  fw::ComboSetCurSel(Item(IDC_SEX), 2);       // Rather Not Say
  Type(IDC_LAST_NAME, "Ren\xE9 O'Neil 100%");  // a byte above 127 in the system code page
  systemText_ = "2000";
  Submit();
  const std::string path =
      "/mw/mwreg.asp?fname=Mary_Ann%26lname%3DX&lname=Ren%E9_O'Neil_100_&zip=_9%3D%23&email=a%2Bb@mail.example"
      "&country=Other_EU_Country&sex=Rather_Not_Say&age=4%3F2&ml=0&update=0&ver=200R&os=2000";
  ASSERT_EQ(service_.Requests().size(), 1u);
  EXPECT_EQ(service_.Requests()[0].line, "GET " + path + " HTTP/1.0");
  EXPECT_EQ(MachineSetting("Registered3"), path);
}

TEST_F(UserFormTest, FirstNameLastNameAndEmailAreRequired) {
  struct Case {
    const char* what;
    std::string first, last, email, zip, age;
    bool sent;
    std::string zipSent;
  } cases[] = {
      {"all given", "Jo", "Smith", "E", "12345", "30", true, "12345"},
      {"empty zip sends 1", "Jo", "Smith", "E", "", "30", true, "1"},
      {"empty age passes", "Jo", "Smith", "E", "12345", "", true, "12345"},
      {"empty first name", "", "Smith", "E", "12345", "30", false, ""},
      {"empty last name", "Jo", "", "E", "12345", "30", false, ""},
      {"empty e-mail", "Jo", "Smith", "", "", "", false, ""},
  };
  for (const auto& c : cases) {
    DeleteMachineSetting("Registered3");
    size_t before = service_.Requests().size();
    messages_.clear();
    OpenForm();
    Type(IDC_FIRST_NAME, c.first);
    Type(IDC_LAST_NAME, c.last);
    Type(IDC_EMAIL, c.email);
    Type(IDC_ZIP, c.zip);
    Type(IDC_AGE, c.age);
    Submit();
    if (c.sent) {
      ASSERT_EQ(service_.Requests().size(), before + 1) << c.what;
      std::string line = service_.Requests().back().line;
      EXPECT_NE(line.find("&zip=" + c.zipSent + "&"), std::string::npos) << c.what << ": " << line;
      EXPECT_NE(line.find("&age=" + c.age + "&"), std::string::npos) << c.what << ": " << line;
      EXPECT_TRUE(messages_.empty()) << c.what;
      EXPECT_FALSE(FormOpen()) << c.what;
    } else {
      EXPECT_EQ(service_.Requests().size(), before) << c.what;
      ASSERT_EQ(messages_.size(), 1u) << c.what;
      EXPECT_EQ(messages_[0].text, kNotAll);
      EXPECT_EQ(messages_[0].caption, "userform_tests");  // the program's file name
      EXPECT_EQ(messages_[0].flags, static_cast<UINT>(MB_OK | MB_ICONWARNING));
      EXPECT_EQ(MachineSetting("Registered3"), std::nullopt) << c.what;
      EXPECT_TRUE(FormOpen()) << c.what;
    }
  }
}

TEST_F(UserFormTest, TheReplyDecidesWhatIsStoredAndShown) {
  struct Case {
    const char* what;
    WebReply reply;
    std::optional<std::string> registered;
    std::optional<std::string> message;
    int beeps;
  } cases[] = {
      {"id and $", WebReply::Ok("42$"), "42", std::nullopt, 0},
      {"no $", WebReply::Ok("42"), "", std::nullopt, 0},
      {"more fields", WebReply::Ok("7$x$"), "7", std::nullopt, 0},
      {"status 500", WebReply::Status(500, "42$"), std::nullopt, kErrText, 0},
      {"status 404", WebReply::Status(404), std::nullopt, kErrText, 0},
      {"dropped connection", WebReply::Dropped(), std::nullopt, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    DeleteMachineSetting("Registered");
    DeleteMachineSetting("Registered3");
    messages_.clear();
    beeps_ = 0;
    service_.Route("/mw/mwreg.asp", c.reply);
    OpenForm();
    FillJoSmith();
    Submit();
    EXPECT_EQ(MachineSetting("Registered"), c.registered) << c.what;
    EXPECT_EQ(MachineSetting("Registered3"), kJoSmithPath) << c.what;  // stored before sending
    EXPECT_EQ(beeps_, c.beeps) << c.what;
    if (c.message) {
      ASSERT_EQ(messages_.size(), 1u) << c.what;
      EXPECT_EQ(messages_[0].text, *c.message) << c.what;
      EXPECT_EQ(messages_[0].flags, static_cast<UINT>(MB_OK | MB_ICONWARNING)) << c.what;
    } else {
      EXPECT_TRUE(messages_.empty()) << c.what;
    }
    EXPECT_FALSE(FormOpen()) << c.what;
  }
}

// What a broken or hostile server may answer. Nothing but a well-formed 200
// reply whose id is a plain token replaces the stored id.
TEST_F(UserFormTest, OnlyAWellFormedReplyReplacesTheStoredId) {
  WebService elsewhere;
  elsewhere.Route("/", WebReply::Ok("1001$"));
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct Case {
    const char* what;
    WebReply reply;
    std::string registered;  // after the exchange; "good" is the id stored before
    bool failure;            // an internet failure (beep), else a reply (message when not stored)
  } cases[] = {
      {"plain 200", WebReply::Ok("42$"), "42", false},
      {"chunked 200", WebReply::Raw(chunked + "3\r\n42$\r\n0\r\n\r\n"), "42", false},
      {"garbage first line", WebReply::Raw("garbage\r\n\r\n99$"), "good", true},
      {"no status line", WebReply::Raw("\r\n99$"), "good", true},
      {"status not a number", WebReply::Raw("HTTP/1.0 2OO OK\r\n\r\n99$"), "good", true},
      {"status 600", WebReply::Raw("HTTP/1.0 600 Odd\r\n\r\n99$"), "good", true},
      {"bad chunk size", WebReply::Raw(chunked + "ZZZZ\r\n99$\r\n0\r\n\r\n"), "good", true},
      {"closed without replying", WebReply::Raw(""), "good", true},
      {"unparsable length", WebReply::Raw("HTTP/1.0 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n99$"),
       "good", true},
      {"body past its length", WebReply::Raw("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n42$\r\n99$"), "42", false},
      {"redirect elsewhere", WebReply::Redirect("http://" + elsewhere.Address() + "/mw/mwreg.asp"), "good", false},
      {"control bytes in the id", WebReply::Ok("\r\n99$"), "good", false},
      {"NUL in the id", WebReply::Ok(std::string("9\0" "9$", 4)), "good", false},
  };
  for (const auto& c : cases) {
    SetMachineSetting("Registered", "good");
    DeleteMachineSetting("Registered3");
    messages_.clear();
    beeps_ = 0;
    service_.Route("/mw/mwreg.asp", c.reply);
    OpenForm();
    FillJoSmith();
    Submit();
    EXPECT_EQ(MachineSetting("Registered"), c.registered) << c.what;
    EXPECT_EQ(beeps_, c.failure ? 1 : 0) << c.what;
    const bool stored = c.registered != "good";
    EXPECT_EQ(messages_.size(), c.failure || stored ? 0u : 1u) << c.what;
    if (!messages_.empty()) {
      EXPECT_EQ(messages_[0].text, kErrText) << c.what;
    }
    EXPECT_FALSE(FormOpen()) << c.what;
  }
  EXPECT_TRUE(elsewhere.Requests().empty());  // redirects are not followed
}

// The exchange runs beside the form: it keeps answering messages, and
// neither another click nor Escape starts anything while it runs.
TEST_F(UserFormTest, TheFormStaysResponsiveAndSendsOnceWhileTheExchangeRuns) {
  WebReply slow = WebReply::Ok("42$");
  slow.delayMs = 1500;
  service_.Route("/mw/mwreg.asp", slow);
  OpenForm();
  FillJoSmith();
  Click(IDOK);
  ASSERT_TRUE(form_->ExchangeRunning());
  for (int id : {IDOK, IDCANCEL, IDC_PRIVACY}) EXPECT_FALSE(IsWindowEnabled(Item(id))) << id;
  EXPECT_TRUE(SaveWindowPng(form_->Hwnd(), ScreensDir() + "/userform-sending.png"));
  Click(IDOK);
  SendMessageA(form_->Hwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);     // Enter
  SendMessageA(form_->Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);  // Escape
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(FormOpen());
  // Another thread asks the form's window something while the exchange runs.
  DWORD_PTR answer = 0;
  bool answered = false;
  std::thread asker([&] {
    answered = SendMessageTimeoutA(form_->Hwnd(), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 500, &answer) != 0;
  });
  fw::PumpMessagesUntil([&] { return !FormOpen() || !form_->ExchangeRunning(); }, 60000);
  asker.join();
  EXPECT_TRUE(answered);
  ASSERT_TRUE(service_.WaitForRequests(1, 1000));
  EXPECT_EQ(service_.Requests().size(), 1u);
  EXPECT_EQ(MachineSetting("Registered"), "42");
  EXPECT_EQ(MachineSetting("INET"), "L");  // the Escape asked nothing
  EXPECT_FALSE(FormOpen());
}

// Every byte a user can type goes out as the stored copy holds it.
TEST_F(UserFormTest, TheServerReceivesExactlyTheStoredRequest) {
  std::string everyByte;
  for (int c = 1; c < 256; ++c) everyByte.push_back(static_cast<char>(c));
  OpenForm();
  FillJoSmith();
  Type(IDC_FIRST_NAME, everyByte);
  Type(IDC_AGE, "C:\\dir\\\"<>^`{|}");
  Submit();
  ASSERT_EQ(service_.Requests().size(), 1u);
  const std::optional<std::string> stored = MachineSetting("Registered3");
  ASSERT_TRUE(stored);
  EXPECT_EQ(service_.Requests()[0].Target(), *stored);
  EXPECT_NE(stored->find("&age=C:%5Cdir%5C%22%3C%3E%5E%60%7B%7C%7D&"), std::string::npos) << *stored;
  EXPECT_EQ(MachineSetting("Registered"), "42");
}

TEST_F(UserFormTest, NothingIsStoredOrSentWhenItCannotBe) {
  struct Case {
    const char* what;
    std::string inet;
    std::optional<std::string> system;
    std::string firstName;
    std::optional<std::string> message;
  } cases[] = {
      {"internet features off", "O", "98", "Jo", kMustConnect},
      {"system version unreadable", "L", std::nullopt, "Jo", std::nullopt},
      {"request too long for the stored copy", "L", "98", std::string(1000, 'J'),
       "The information you entered is too long to send.  Please shorten the longer fields and try again."},
  };
  for (const auto& c : cases) {
    messages_.clear();
    SetMachineSetting("INET", c.inet);
    systemText_ = c.system;
    OpenForm();
    FillJoSmith();
    Type(IDC_FIRST_NAME, c.firstName);
    Submit();
    EXPECT_TRUE(service_.Requests().empty()) << c.what;
    EXPECT_EQ(MachineSetting("Registered3"), std::nullopt) << c.what;
    EXPECT_EQ(MachineSetting("Registered"), std::nullopt) << c.what;
    ASSERT_EQ(messages_.size(), c.message ? 1u : 0u) << c.what;
    if (c.message) {
      EXPECT_EQ(messages_[0].text, *c.message) << c.what;
    }
    EXPECT_TRUE(FormOpen()) << c.what;
    EXPECT_EQ(beeps_, 0) << c.what;
  }
}

TEST_F(UserFormTest, AskMeLaterOffersToSwitchTheInternetFeaturesOff) {
  struct Case {
    int answer;
    bool byEscape;
    std::optional<std::string> inet;
  } cases[] = {{IDYES, false, "O"}, {IDNO, false, std::nullopt}, {IDYES, true, "O"}};
  for (const auto& c : cases) {
    DeleteMachineSetting("INET");
    messages_.clear();
    answer_ = c.answer;
    OpenForm();
    FillJoSmith();
    if (c.byEscape)
      SendMessageA(form_->Hwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    else
      Click(IDCANCEL);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].owner, nullptr);
    EXPECT_EQ(messages_[0].caption, kDisMessTit);
    EXPECT_EQ(messages_[0].text, kDisMess);
    EXPECT_EQ(messages_[0].flags & (MB_TYPEMASK | MB_ICONMASK), static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(MachineSetting("INET"), c.inet);
    EXPECT_EQ(MachineSetting("Registered3"), std::nullopt);
    EXPECT_EQ(MachineSetting("Registered"), std::nullopt);
    EXPECT_FALSE(FormOpen());
    EXPECT_EQ(form_->Result(), IDCANCEL);
  }
  EXPECT_TRUE(service_.Requests().empty());
}

TEST_F(UserFormTest, LanguageFileEntriesReplaceTheTextsAndEmptyOnesKeepThem) {
  LanguageFile language({{"TITLE", "Benutzerinformationen"},
                         {"DISMESSTIT", "Internetfunktionen abschalten?"},
                         {"DISMESS", "Wollen Sie die Internetfunktionen abschalten?"},
                         {"FNAME", "Vorname:"},
                         {"BUT3", "Datenschutz (Web)"},
                         {"NOTALL", ""},
                         {"UPD", ""}});
  OpenForm();
  EXPECT_EQ(fw::WindowText(form_->Hwnd()), "Benutzerinformationen");
  EXPECT_EQ(fw::WindowText(Item(IDC_FIRST_NAME_LABEL)), "Vorname:");
  EXPECT_EQ(fw::WindowText(Item(IDC_PRIVACY)), "Datenschutz (Web)");
  EXPECT_EQ(fw::WindowText(Item(IDC_DO_NOT_ASK)), "Do not ask me again");
  EXPECT_EQ(fw::WindowText(Item(IDC_UPDATES)), "Yes, I would like to be automatically notified of updates.");
  EXPECT_EQ(fw::WindowText(Item(IDC_LAST_NAME_LABEL)), "Last Name:");

  Click(IDOK);  // nothing filled in
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].text, kNotAll);

  answer_ = IDNO;
  Click(IDCANCEL);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1].caption, "Internetfunktionen abschalten?");
  EXPECT_EQ(messages_[1].text, "Wollen Sie die Internetfunktionen abschalten?");
}

TEST_F(UserFormTest, HiddenButtonStoresRegisteredOneAndSendsNothing) {
  OpenForm();
  FillJoSmith();
  SendMessageA(form_->Hwnd(), WM_COMMAND, MAKEWPARAM(IDC_DO_NOT_ASK, BN_CLICKED), 0);
  EXPECT_EQ(MachineSetting("Registered"), "1");
  EXPECT_EQ(MachineSetting("Registered3"), std::nullopt);
  EXPECT_TRUE(service_.Requests().empty());
  EXPECT_FALSE(FormOpen());
  EXPECT_EQ(form_->Result(), IDOK);
}

TEST_F(UserFormTest, PrivacyStatementOpensInTheBrowserAndTheFormStays) {
  OpenForm();
  Click(IDC_PRIVACY);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].first, form_->Hwnd());
  EXPECT_EQ(opened_[0].second, "http://www.mantlework.example/privacy.html");
  EXPECT_TRUE(FormOpen());
  EXPECT_TRUE(service_.Requests().empty());
}

TEST_F(UserFormTest, SystemMenuCommandOpensTheAboutBox) {
  OpenForm();
  std::string seen;
  std::thread closer([&] {
    HWND about = WaitForWindow("About Userslip", 5000);
    if (!about) return;
    seen = ChildTexts(about);
    SaveWindowPng(about, ScreensDir() + "/userform-about.png");
    PostMessageA(about, WM_COMMAND, IDOK, 0);
  });
  SendMessageA(form_->Hwnd(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);  // returns when the box is closed
  closer.join();
  EXPECT_NE(seen.find("Userslip Version 1.0"), std::string::npos) << seen;
  EXPECT_TRUE(FormOpen());

  SendMessageA(form_->Hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);  // other commands: the default handling
  EXPECT_TRUE(IsIconic(form_->Hwnd()));
}

// Pictures of the form with and without a language file and of the Ask me
// later question, under build/<dir>/screens.
TEST_F(UserFormTest, Screenshots) {
  OpenForm();
  FillJoSmith();
  EXPECT_TRUE(SaveWindowPng(form_->Hwnd(), ScreensDir() + "/userform-builtin.png"));
  form_.reset();
  {
    LanguageFile language(GermanTexts());
    OpenForm();
    EXPECT_TRUE(SaveWindowPng(form_->Hwnd(), ScreensDir() + "/userform-language-file.png"));
    form_.reset();
  }
  OpenForm();
  fw::SetMessageHook(nullptr);  // the real question box
  bool captured = false;
  std::thread answerer([&] {
    HWND box = WaitForWindow(kDisMessTit, 5000);
    if (!box) return;
    captured = SaveWindowPng(box, ScreensDir() + "/userform-ask-me-later.png");
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  Click(IDCANCEL);
  answerer.join();
  EXPECT_TRUE(captured);
  EXPECT_EQ(MachineSetting("INET"), "L");  // answered No: left as it was
  EXPECT_FALSE(FormOpen());
}

}  // namespace
