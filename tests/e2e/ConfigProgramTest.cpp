// The real MWConfig.exe in a world of demo skins with the stand-in engine:
// it starts, lists the skins, applies the chosen one to the engine and ends
// on Cancel. Driven from outside, as a user's clicks would drive it.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/Ddx.h"
#include "framework/Handles.h"
#include "tests/standins/engine/driver/EngineProcess.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/WindowSearch.h"
#include "tests/standins/webservice/WebService.h"
#include "tools/skingen/DemoSkins.h"
#include "tools/skingen/SkinArchive.h"

using namespace testing_support;

namespace {

const char kTitle[] = "Mantlework Configuration";

class ConfigProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    install_ = std::filesystem::path(temp) / ("mw-e2e-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(install_);
    std::filesystem::create_directories(install_);
    ASSERT_TRUE(skingen::WriteDemoSkins(install_));
    WriteValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "Installed"), "Path", install_.string());
    WriteValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA"), "Prompt", "0");
    WriteValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA"), "Wallpaper", "0");
  }
  void TearDown() override {
    if (program_) {
      TerminateProcess(program_.Get(), 1);
      WaitForSingleObject(program_.Get(), 2000);
    }
    std::error_code ignored;
    std::filesystem::remove_all(install_, ignored);
  }

  // Starts MWConfig.exe and waits (bounded) for its main window.
  HWND StartProgram() {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string command = "\"" MW_CONFIG_EXE "\"";
    if (!CreateProcessA(MW_CONFIG_EXE, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return nullptr;
    program_.Reset(pi.hProcess);
    CloseHandle(pi.hThread);
    HWND main = nullptr;
    WaitFor([&] { return (main = FindWindowA(nullptr, kTitle)) != nullptr; }, 15000);
    return main;
  }

  RegistrySandbox sandbox_;
  std::filesystem::path install_;
  fw::KernelHandle program_;
};

TEST_F(ConfigProgramTest, ListsTheSkinsAppliesOneToTheEngineAndEndsOnCancel) {
  EngineProcess engine;
  ASSERT_TRUE(engine.Start({"SkinSet", "SkinSet2"}));
  HWND main = StartProgram();
  ASSERT_NE(main, nullptr) << "no main window";

  // The catalogue fills on a worker; the title carries a suffix meanwhile.
  // The window exists before its pages do: wait for the skin list too.
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (list = FindDescendant(main, 1008, "ListBox")) != nullptr; }, 10000));
  ASSERT_TRUE(WaitFor([&] { return fw::ListCount(list) > 10 && fw::WindowText(main) == kTitle; }, 15000))
      << fw::ListCount(list) << " items, title " << fw::WindowText(main);
  EXPECT_EQ(fw::WindowText(FindDescendant(main, 1017, "Static")), "Selected skin :  Disabled");

  // Choose the second card (sorted by name: the first skin after Disabled).
  fw::ListSetCurSel(list, 1);
  fw::NotifyParent(list, LBN_SELCHANGE);
  std::string selected = fw::WindowText(FindDescendant(main, 1017, "Static"));
  ASSERT_EQ(selected.rfind("Selected skin : ", 0), 0u) << selected;
  std::string name = selected.substr(16);

  SendMessageA(GetDlgItem(main, 3), BM_CLICK, 0, 0);  // Apply Changes
  auto log = engine.WaitForEntries(2);
  ASSERT_EQ(engine.Codes(), (std::vector<unsigned>{1238, 8889}));
  EXPECT_EQ(log[0].Value("SkinSet2"), name);
  std::optional<std::string> skinSet = log[0].Value("SkinSet");
  ASSERT_TRUE(skinSet);
  EXPECT_TRUE(std::filesystem::exists(*skinSet)) << *skinSet;
  EXPECT_EQ(std::filesystem::path(*skinSet).parent_path().parent_path(), install_);
  EXPECT_TRUE(IsWindow(main)) << "Apply keeps the window open";

  PostMessageA(GetDlgItem(main, 5), BM_CLICK, 0, 0);  // Cancel
  ASSERT_EQ(WaitForSingleObject(program_.Get(), 10000), WAIT_OBJECT_0);
  DWORD exitCode = 1;
  GetExitCodeProcess(program_.Get(), &exitCode);
  EXPECT_EQ(exitCode, 0u);
  program_.Reset();
  EXPECT_EQ(engine.Codes().size(), 2u) << "Cancel tells the engine nothing";
}

// The Per Application page of the real program reads the files of the
// install directory, makes the missing one, and a preset exclusion's removal
// reaches the file at once, with no Apply.
TEST_F(ConfigProgramTest, PerApplicationPageWorksOnTheInstallDirectoryFiles) {
  {
    std::ofstream presets(install_ / "mwdbg.ini", std::ios::binary);
    presets << "[Setup.exe]\r\nIgnoreApp=1\r\n[Game.exe]\r\nNoScroll=1\r\n";
  }
  HWND main = StartProgram();
  ASSERT_NE(main, nullptr) << "no main window";
  HWND rail = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (rail = GetDlgItem(main, 1002)) != nullptr && IsWindowVisible(rail); }, 10000));
  SendMessageA(rail, BM_CLICK, 0, 0);  // Per Application
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (list = FindDescendant(main, 1028, "ListBox")) != nullptr; }, 10000));
  ASSERT_EQ(fw::ListCount(list), 2);
  EXPECT_EQ(fw::ListCurSel(list), 0);
  EXPECT_TRUE(std::filesystem::exists(install_ / "mwperapp.ini"));

  // Delete asks first; the question is answered Yes as a user would.
  HWND deleteButton = GetDlgItem(GetParent(list), 1002);
  ASSERT_NE(deleteButton, nullptr);
  PostMessageA(deleteButton, BM_CLICK, 0, 0);
  HWND question = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (question = FindWindowA(nullptr, "Remove default exclusion")) != nullptr; }, 10000));
  PostMessageA(question, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
  ASSERT_TRUE(WaitFor([&] { return fw::ListCount(list) == 1; }, 10000));
  EXPECT_EQ(fw::ListCurSel(list), 0) << "the next row takes the place";
  char value[32] = "";
  const std::string presets = (install_ / "mwdbg.ini").string();
  GetPrivateProfileStringA("Setup.exe", "IgnoreApp", "<gone>", value, sizeof value, presets.c_str());
  EXPECT_STREQ(value, "<gone>");
  GetPrivateProfileStringA("Game.exe", "NoScroll", "<gone>", value, sizeof value, presets.c_str());
  EXPECT_STREQ(value, "1");
}

// The featured skin from the stand-in skin service: the web dialog names
// it, its download button fetches the archive, and the skin is installed
// and listed, its archive left in the install directory.
TEST_F(ConfigProgramTest, InstallsTheSkinOfTheWeekFromTheWeb) {
  const skingen::SkinDesign glacier = skingen::WebSkinDesigns().front();
  const std::filesystem::path archive = install_.parent_path() / (install_.filename().string() + "-Glacier.mwa");
  ASSERT_TRUE(skingen::WriteSkinArchive(archive, glacier));
  std::string bytes;
  {
    std::ifstream in(archive, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove(archive);

  standin::WebService service;
  service.Route("/mw/getskin.asp?type=week&", standin::WebReply::Ok(service.Address() + "/skins/Glacier.mwa$Glacier$"));
  service.Route("/mw/getskin.asp?type=popular&", standin::WebReply::Status(404));
  service.Route("/skins/Glacier.mwa", standin::WebReply::Ok(bytes));
  const std::string machine = SettingsKey("MW5.ini", "MWZudoDA");
  WriteValue(HKEY_LOCAL_MACHINE, machine, "WebServer", service.Address());
  WriteValue(HKEY_LOCAL_MACHINE, machine, "INET", "L");

  HWND main = StartProgram();
  ASSERT_NE(main, nullptr) << "no main window";
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (list = FindDescendant(main, 1008, "ListBox")) != nullptr; }, 10000));
  ASSERT_TRUE(WaitFor([&] { return fw::ListCount(list) > 10 && fw::WindowText(main) == kTitle; }, 15000));
  const int before = fw::ListCount(list);

  // The rail has a button 1002 too: the one wanted is the list's sibling.
  HWND webButton = GetDlgItem(GetParent(list), 1002);
  ASSERT_EQ(fw::WindowText(webButton), "Install skin from the &web...");
  PostMessageA(webButton, BM_CLICK, 0, 0);
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowA(nullptr, "Install skin from the web")) != nullptr; }, 10000));
  HWND download = GetDlgItem(dialog, 1000);
  ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(download) != FALSE; }, 10000));
  EXPECT_EQ(fw::WindowText(GetDlgItem(dialog, 1020)), "The skin of the week is Glacier");
  PostMessageA(download, BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }, 15000))
      << "the dialog stays open; the program shows:" << DescribeThreadWindows(dialog);

  // The catalogue is rebuilt with the new skin in it.
  ASSERT_TRUE(WaitFor([&] { return fw::ListCount(list) == before + 1 && fw::WindowText(main) == kTitle; }, 15000))
      << fw::ListCount(list) << " items";
  bool listed = false;
  for (int i = 0; i < fw::ListCount(list) && !listed; ++i) {
    fw::ListSetCurSel(list, i);
    fw::NotifyParent(list, LBN_SELCHANGE);
    listed = fw::WindowText(FindDescendant(main, 1017, "Static")) == "Selected skin : Glacier";
  }
  EXPECT_TRUE(listed) << "Glacier is not in the list";
  EXPECT_TRUE(std::filesystem::is_regular_file(install_ / "Glacier" / "Glacier.uis"));
  EXPECT_TRUE(std::filesystem::is_regular_file(install_ / "Glacier.mwa")) << "the archive stays";
}

}  // namespace
