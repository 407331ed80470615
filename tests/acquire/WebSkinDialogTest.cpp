// The install-from-web dialog against the stand-in skin service: labels,
// buttons, stored addresses, the user details program, the result codes,
// and the Skins page's command acting on them.
#include <windows.h>

#include <fstream>
#include <iterator>

#include "config/acquire/AcquireTexts.h"
#include "config/acquire/CDownloadDlg.h"
#include "config/acquire/CWebSkinDlg.h"
#include "config/acquire/WebInstall.h"
#include "config/resources/AcquireIds.h"
#include "framework/Ddx.h"
#include "framework/UiThread.h"
#include "tests/acquire/AcquireFixture.h"
#include "tools/skingen/SkinArchive.h"

namespace acquire_test {
namespace {

using standin::WebReply;
namespace texts = acquire_texts;

class WebSkinDialogTest : public AcquireTest {
 protected:
  void SetUp() override {
    AcquireTest::SetUp();
    g_weekSkinAddress = g_popularSkinAddress = "left from before";
  }
  void TearDown() override {
    dialog_.reset();
    AcquireTest::TearDown();
  }

  // Opens the dialog modeless, as its modal run shows it, and waits until
  // the service has seen `requests` queries and the labels have settled.
  void Open(std::size_t requests) {
    dialog_ = std::make_unique<CWebSkinDlg>(2000);
    dialog_->Create(host_.Hwnd());
    ShowWindow(dialog_->Hwnd(), SW_SHOW);
    // The dialog's window keeps running its messages meanwhile, as it would.
    ASSERT_TRUE(skins_test::PumpUntil([&] { return service_.Requests().size() >= requests; }, 15000))
        << service_.Requests().size() << " requests";
    Settle();
  }
  // Runs posted answers for a while.
  static void Settle(unsigned ms = 400) {
    const DWORD start = GetTickCount();
    skins_test::PumpUntil([&] { return GetTickCount() - start > ms; }, ms + 1000);
  }
  std::string Label(int id) const { return fw::WindowText(dialog_->Item(id)); }
  bool Enabled(int id) const { return IsWindowEnabled(dialog_->Item(id)) != FALSE; }
  std::string Featured(const std::string& path, const std::string& name) const {
    return service_.Address() + path + "$" + name + "$";
  }

  skins_test::HostWindow host_;
  std::unique_ptr<CWebSkinDlg> dialog_;
};

TEST_F(WebSkinDialogTest, AFeaturedSkinIsNamedItsButtonEnabledAndItsAddressKept) {
  SetMachineSetting("Registered", "1001");
  RouteSkinService("week", {WebReply::Ok("host/skins/a.mwa$Glass$")});
  RouteSkinService("popular", {WebReply::Status(404)});
  Open(3);  // the week once; the popular skin twice (an empty address is asked for again)
  EXPECT_EQ(Label(IDC_WEB_WEEK_LABEL), "The skin of the week is Glass");
  EXPECT_TRUE(Enabled(IDC_WEB_DOWNLOAD_WEEK));
  EXPECT_EQ(g_weekSkinAddress, "host/skins/a.mwa");
  EXPECT_EQ(Label(IDC_WEB_POPULAR_LABEL), texts::kServerError);
  EXPECT_FALSE(Enabled(IDC_WEB_DOWNLOAD_POPULAR));
  EXPECT_EQ(g_popularSkinAddress, "");
  EXPECT_EQ(RequestsTo("/mw/getskin.asp?type=week&uid=1001"), 1u);
  EXPECT_EQ(RequestsTo("/mw/getskin.asp?type=popular&uid=1001"), 2u);
  for (const auto& request : service_.Requests()) {
    EXPECT_EQ(request.Header("User-Agent").value_or(""), "My Session");
    EXPECT_NE(request.line.find(" HTTP/1.0"), std::string::npos) << request.line;
  }
  EXPECT_EQ(UserFormStarts(), 0u);
}

TEST_F(WebSkinDialogTest, AReplyWithoutDollarIsShownLessItsLastCharacterAndAskedAgain) {
  RouteSkinService("week", {WebReply::Ok("Glass skin")});
  RouteSkinService("popular", {WebReply::Ok("Ember"), WebReply::Ok("host/b.zip$Ember Glow$")});
  Open(4);
  EXPECT_EQ(Label(IDC_WEB_WEEK_LABEL), "The skin of the week is Glass ski");
  EXPECT_TRUE(Enabled(IDC_WEB_DOWNLOAD_WEEK));
  EXPECT_EQ(g_weekSkinAddress, "");
  EXPECT_EQ(RequestsTo("/mw/getskin.asp?type=week&uid=0"), 2u) << "the stored id defaults to 0";
  EXPECT_EQ(Label(IDC_WEB_POPULAR_LABEL), "The most popular skin is Ember Glow");
  EXPECT_EQ(g_popularSkinAddress, "host/b.zip");
  Settle(600);
  EXPECT_EQ(service_.Requests().size(), 4u) << "one retry, no more";
}

TEST_F(WebSkinDialogTest, AnUnknownUserSeesTheDetailsTextAndTheFormStartsOnce) {
  SetMachineSetting("Registered", "7&type=popular");
  RouteSkinService("week", {WebReply::Ok("no$")});
  RouteSkinService("popular", {WebReply::Ok("no$")});
  Open(4);
  EXPECT_EQ(Label(IDC_WEB_WEEK_LABEL), texts::kNeedDetails);
  EXPECT_EQ(Label(IDC_WEB_POPULAR_LABEL), texts::kNeedDetails);
  EXPECT_FALSE(Enabled(IDC_WEB_DOWNLOAD_WEEK));
  EXPECT_FALSE(Enabled(IDC_WEB_DOWNLOAD_POPULAR));
  // The id cannot add a field to the query.
  EXPECT_EQ(RequestsTo("/mw/getskin.asp?type=week&uid=7%26type%3Dpopular"), 2u);
  ASSERT_TRUE(skins_test::PumpUntil([&] { return UserFormStarts() >= 1; }, 10000)) << "mwuser.exe not started";
  Settle(1000);
  EXPECT_EQ(UserFormStarts(), 1u) << "started once per opening, not once per reply";
}

TEST_F(WebSkinDialogTest, ClosingWhileBothQueriesStallEndsThemWithoutLateWrites) {
  RouteSkinService("week", {WebReply::Stalled()});
  RouteSkinService("popular", {WebReply::Stalled()});
  Open(2);
  EXPECT_EQ(Label(IDC_WEB_WEEK_LABEL), texts::kConnecting);
  EXPECT_EQ(Label(IDC_WEB_POPULAR_LABEL), texts::kConnecting);
  SendMessageA(dialog_->Hwnd(), WM_COMMAND, IDCANCEL, 0);  // Escape
  EXPECT_EQ(dialog_->Hwnd(), nullptr);
  EXPECT_EQ(dialog_->ResultCode(), kWebNothing);
  EXPECT_EQ(g_webSkinDialog, nullptr);
  Settle(3000);  // longer than the queries' wait limit
  EXPECT_EQ(g_weekSkinAddress, "left from before") << "no answer reaches a closed dialog";
  EXPECT_EQ(g_popularSkinAddress, "left from before");
  EXPECT_EQ(service_.Requests().size(), 2u) << "a cancelled query is not retried";
}

TEST_F(WebSkinDialogTest, AFailedDownloadKeepsTheDialogOpenWithResultZero) {
  RouteSkinService("week", {WebReply::Ok(Featured("/skins/Gone.mwa", "Glass"))});
  RouteSkinService("popular", {WebReply::Ok(Featured("/skins/Ember.mwa", "Ember"))});
  service_.Route("/skins/Gone.mwa", WebReply::Status(404));
  service_.Route("/skins/Ember.mwa", WebReply::Ok("PK archive bytes"));
  Open(2);
  SendMessageA(dialog_->Item(IDC_WEB_DOWNLOAD_WEEK), BM_CLICK, 0, 0);
  ASSERT_NE(dialog_->Hwnd(), nullptr);
  EXPECT_EQ(dialog_->ResultCode(), kWebNothing);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, texts::kDownloadFailed);
  EXPECT_EQ(shown_[0].caption, "Download Failed");
  EXPECT_EQ(shown_[0].flags, static_cast<UINT>(MB_ICONERROR | MB_OK));
  EXPECT_TRUE(InstallFiles().empty());

  // The other skin downloads, and the dialog ends with its kind.
  SendMessageA(dialog_->Item(IDC_WEB_DOWNLOAD_POPULAR), BM_CLICK, 0, 0);
  EXPECT_EQ(dialog_->Hwnd(), nullptr);
  EXPECT_EQ(dialog_->ResultCode(), kWebPopularDownloaded);
  EXPECT_EQ(g_downloadedArchive, "Ember.mwa");
  EXPECT_EQ(ReadInstallFile("Ember.mwa"), "PK archive bytes");
}

TEST_F(WebSkinDialogTest, TheArchiveButtonAndNoInternetOpenTheSkinWebSite) {
  RouteSkinService("week", {WebReply::Stalled()});
  RouteSkinService("popular", {WebReply::Stalled()});
  Open(2);
  SendMessageA(dialog_->Item(IDC_WEB_SKIN_ARCHIVE), BM_CLICK, 0, 0);
  EXPECT_EQ(dialog_->ResultCode(), kWebOpenSite);
  EXPECT_EQ(dialog_->Hwnd(), nullptr);

  // With the internet features off the dialog closes before it is seen and
  // the command sends the browser to the web site.
  SetMachineSetting("INET", "O");
  const std::size_t asked = service_.Requests().size();
  CWebSkinDlg offline;
  EXPECT_EQ(offline.Run(host_.Hwnd()), kWebOpenSite);
  InstallFromWeb(host_.Hwnd());
  EXPECT_EQ(opened_, std::vector<std::string>{kSkinWebSite});
  EXPECT_EQ(service_.Requests().size(), asked) << "nothing is asked without the internet";
}

// The whole command: the featured skin downloads, installs into its own
// folder, and its archive stays in the install directory.
TEST_F(WebSkinDialogTest, TheCommandInstallsTheDownloadedSkin) {
  const skingen::SkinDesign glacier = skingen::WebSkinDesigns().front();
  const std::filesystem::path archive = install_.Dir().parent_path() / (install_.Dir().filename().string() + ".mwa");
  ASSERT_TRUE(skingen::WriteSkinArchive(archive, glacier));
  std::string bytes;
  {
    std::ifstream in(archive, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove(archive);
  RouteSkinService("week", {WebReply::Ok(Featured("/skins/week/Glacier.mwa", "Glacier"))});
  RouteSkinService("popular", {WebReply::Status(503)});
  service_.Route("/skins/week/Glacier.mwa", WebReply::Ok(bytes));

  bool clicked = false;
  skins_test::WhenWindowAppears("Install skin from the web", [&](HWND dialog) {
    HWND button = GetDlgItem(dialog, IDC_WEB_DOWNLOAD_WEEK);
    clicked = skins_test::PumpUntil([&] { return IsWindowEnabled(button) != FALSE; }, 10000);
    SendMessageA(button, BM_CLICK, 0, 0);
    // A failed download keeps the dialog open: close it, so the test fails
    // instead of waiting for ever.
    if (IsWindow(dialog)) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  InstallFromWeb(host_.Hwnd());
  ASSERT_TRUE(clicked) << "the download button was never enabled";
  EXPECT_TRUE(shown_.empty()) << shown_.front().text;
  EXPECT_TRUE(std::filesystem::is_regular_file(install_.Dir() / "Glacier" / "Glacier.uis"));
  EXPECT_TRUE(std::filesystem::is_regular_file(install_.Dir() / "Glacier" / "top.bmp"));
  EXPECT_EQ(InstallFiles(), std::vector<std::string>{"Glacier.mwa"});
  EXPECT_TRUE(ReadInstallFile("Glacier.mwa") == bytes);
}

}  // namespace
}  // namespace acquire_test
