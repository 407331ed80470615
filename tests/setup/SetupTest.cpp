// The real MantleworkSetup.exe in a fresh Wine prefix (run-setup-tests.sh
// makes one): what a silent and an interactive setup install and register,
// the installed configurator finding its skins, the programs' version
// information, the uninstaller, and a second setup over the first.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ProductInfo.h"
#include "framework/Ddx.h"
#include "framework/Handles.h"
#include "tests/support/RegistrySandbox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowSearch.h"
#include "tools/skingen/DemoSkins.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Mantlework";
const char* const kHelpFiles[] = {"mw.chm",        "mwconfig.chm",  "mwconfig1.chm", "mwconfig2.chm",
                                  "mwconfig3.chm", "mwconfig4.chm", "mwconfig5.chm"};
const char* const kShortcuts[] = {"Mantlework Configuration.lnk", "Mantlework Help.lnk", "Release Notes.lnk",
                                  "Uninstall Mantlework.lnk"};

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names of the entries of a folder.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) names.insert(entry.path().filename().string());
  return names;
}

fs::path CommonProgramsFolder() {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_COMMON_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, path);
  return fs::path(path) / "Mantlework";
}

// Starts `command` and returns its process, or an empty handle.
fw::KernelHandle Start(std::string command) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, "C:\\", &si, &pi))
    return fw::KernelHandle();
  CloseHandle(pi.hThread);
  return fw::KernelHandle(pi.hProcess);
}

// Runs `command` to its end (bounded); its exit code, or nothing.
std::optional<DWORD> RunToEnd(const std::string& command, DWORD ms = 60000) {
  fw::KernelHandle process = Start(command);
  if (!process || WaitForSingleObject(process.Get(), ms) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 1;
  GetExitCodeProcess(process.Get(), &code);
  return code;
}

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder name with a blank: the quoting of every stored path matters.
    install_ = fs::path("C:\\Mantlework Test");
    RemoveInstallation();
  }
  void TearDown() override { RemoveInstallation(); }

  void RemoveInstallation() {
    std::error_code ignored;
    fs::remove_all(install_, ignored);
    fs::remove_all(CommonProgramsFolder(), ignored);
    DeleteTree(HKEY_LOCAL_MACHINE, kUninstallKey);
  }

  std::optional<DWORD> SilentSetup(bool withFolder = true) {
    std::string command = "\"" MW_SETUP_EXE "\" /S";
    if (withFolder) command += " /D=" + install_.string();  // /D= is last and unquoted
    return RunToEnd(command);
  }

  // The uninstaller copies itself away and runs from there; it is done when
  // its own file is gone.
  bool SilentUninstall() {
    const fs::path uninstaller = install_ / "Uninstall.exe";
    if (RunToEnd("\"" + uninstaller.string() + "\" /S") != 0u) return false;
    return WaitFor([&] { return !fs::exists(uninstaller); }, 30000) &&
           WaitFor([&] { return !KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey); }, 5000);
  }

  std::optional<std::string> Setting(const std::string& section, const std::string& key) {
    return ReadValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", section), key);
  }

  // A skin the user installed later: a folder with its description.
  void AddUserSkin(const std::string& folder) {
    fs::create_directories(install_ / folder);
    std::ofstream(install_ / folder / (folder + ".uis")) << "[TitlebarSkin]\r\nSkinName=" << folder << "\r\n";
  }

  RegistrySandbox sandbox_;
  fs::path install_;
};

TEST_F(SetupTest, SilentSetupInstallsEveryFileShortcutAndKey) {
  ASSERT_EQ(SilentSetup(), 0u);

  for (const char* name : {"MWConfig.exe", "MWUser.exe", "readme.txt", "Uninstall.exe"})
    EXPECT_TRUE(fs::is_regular_file(install_ / name)) << name;
  // The help files the programs open, as the build compiled them.
  for (const char* name : kHelpFiles) {
    std::string installed = FileBytes(install_ / name);
    EXPECT_EQ(installed.substr(0, 4), "ITSF") << name;
    EXPECT_EQ(installed, FileBytes(fs::path(MW_DOCS_DIR) / name)) << name;
  }
  EXPECT_EQ(FileBytes(install_ / "readme.txt"), FileBytes(fs::path(MW_DOCS_DIR) / "readme.txt"));
  for (const skingen::SkinDesign& skin : skingen::DemoSkinDesigns())
    EXPECT_TRUE(fs::is_regular_file(install_ / skin.folder / (skin.folder + ".uis"))) << skin.folder;

  // The programs find their folder here.
  EXPECT_EQ(Setting("Installed", "Path"), install_.string());
  for (const char* name : kShortcuts) EXPECT_TRUE(fs::exists(CommonProgramsFolder() / name)) << name;

  // Add or remove programs.
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Mantlework");
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayVersion"), MW_VERSION_TEXT);
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kUninstallKey, "Publisher"), MW_COMPANY_NAME);
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"),
            "\"" + (install_ / "Uninstall.exe").string() + "\"");
}

// What Windows shows of a program: the version information, the manifest
// and the sizes of its icon, read from the installed files.
TEST_F(SetupTest, InstalledProgramsCarryTheBuildsVersionManifestAndIcons) {
  ASSERT_EQ(SilentSetup(), 0u);
  for (const char* name : {"MWConfig.exe", "MWUser.exe"}) {
    SCOPED_TRACE(name);
    const std::string path = (install_ / name).string();
    DWORD ignored = 0;
    std::vector<char> info(GetFileVersionInfoSizeA(path.c_str(), &ignored));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &size));
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(MW_VERSION_MINOR, MW_VERSION_MAJOR)));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(MW_VERSION_BUILD, MW_VERSION_PATCH)));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    auto text = [&](const char* key) {
      char* value = nullptr;
      UINT length = 0;
      std::string query = std::string("\\StringFileInfo\\040904b0\\") + key;
      return VerQueryValueA(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value
                 ? std::string(value)
                 : std::string("(missing)");
    };
    EXPECT_EQ(text("FileVersion"), MW_VERSION_TEXT);
    EXPECT_EQ(text("ProductVersion"), MW_VERSION_TEXT);
    EXPECT_EQ(text("ProductName"), "Mantlework");
    EXPECT_EQ(text("CompanyName"), MW_COMPANY_NAME);
    EXPECT_EQ(text("OriginalFilename"), name);

    fw::Module module(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    ASSERT_TRUE(module);
    HRSRC manifest = FindResourceA(module.Get(), MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_TRUE(manifest);
    std::string xml(static_cast<const char*>(LockResource(LoadResource(module.Get(), manifest))),
                    SizeofResource(module.Get(), manifest));
    for (const char* part : {"Microsoft.Windows.Common-Controls", "asInvoker", "dpiAware"})
      EXPECT_NE(xml.find(part), std::string::npos) << part;

    // The sizes of the program's icon group (a width of 0 means 256).
    std::set<int> sizes;
    EnumResourceNamesA(
        module.Get(), RT_GROUP_ICON,
        [](HMODULE m, LPCSTR type, LPSTR id, LONG_PTR l) -> BOOL {
          HRSRC group = FindResourceA(m, id, type);
          const BYTE* dir = static_cast<const BYTE*>(LockResource(LoadResource(m, group)));
          const int count = dir[4] | dir[5] << 8;
          for (int i = 0; i < count && 6 + 14 * (i + 1) <= static_cast<int>(SizeofResource(m, group)); ++i)
            reinterpret_cast<std::set<int>*>(l)->insert(dir[6 + 14 * i] ? dir[6 + 14 * i] : 256);
          return FALSE;  // the first group is the program's icon
        },
        reinterpret_cast<LONG_PTR>(&sizes));
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));
  }
}

TEST_F(SetupTest, ConfiguratorStartsFromTheInstalledFolderAndListsItsSkins) {
  ASSERT_EQ(SilentSetup(), 0u);
  fw::KernelHandle program = Start("\"" + (install_ / "MWConfig.exe").string() + "\"");
  ASSERT_TRUE(program);
  HWND main = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (main = FindWindowA(nullptr, "Mantlework Configuration")) != nullptr; }, 20000));
  HWND list = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (list = FindDescendant(main, 1008, "ListBox")) != nullptr; }, 10000));
  // Every demo skin and the Disabled entry, once the build has finished.
  const int expected = static_cast<int>(skingen::DemoSkinDesigns().size()) + 1;
  EXPECT_TRUE(WaitFor([&] { return fw::ListCount(list) == expected && fw::WindowText(main) == "Mantlework Configuration"; },
                      20000))
      << fw::ListCount(list) << " rows";
  // Every page as the installed program shows it, with its manifest's
  // visual styles.
  CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
  for (int rail : {1000, 1005, 1001, 1002, 1003}) {
    SendMessageA(GetDlgItem(main, rail), BM_CLICK, 0, 0);
    SaveWindowShot(main, MW_BINARY_DIR "/screens/installed-mwconfig-" + std::to_string(rail) + ".bmp");
  }
  PostMessageA(GetDlgItem(main, 5), BM_CLICK, 0, 0);  // Cancel
  EXPECT_EQ(WaitForSingleObject(program.Get(), 10000), WAIT_OBJECT_0);
}

TEST_F(SetupTest, UserFormStartsFromTheInstalledFolder) {
  ASSERT_EQ(SilentSetup(), 0u);
  fw::KernelHandle program = Start("\"" + (install_ / "MWUser.exe").string() + "\"");
  ASSERT_TRUE(program);
  HWND form = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (form = FindWindowA(nullptr, "Mantlework User Information")) != nullptr; }, 20000));
  CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
  SaveWindowShot(form, MW_BINARY_DIR "/screens/installed-mwuser.bmp");
  TerminateProcess(program.Get(), 0);  // its buttons are the form tests' business
  WaitForSingleObject(program.Get(), 10000);
}

TEST_F(SetupTest, UninstallRemovesWhatSetupMadeAndKeepsUserSkinsAndSettings) {
  ASSERT_EQ(SilentSetup(), 0u);
  AddUserSkin("My Own Skin");
  WriteValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA"), "SkinSet2", "My Own Skin");

  ASSERT_TRUE(SilentUninstall());

  // The silent uninstaller answers No to removing the user's skins.
  EXPECT_EQ(Entries(install_), (std::set<std::string>{"My Own Skin"}));
  EXPECT_EQ(Entries(install_ / "My Own Skin"), (std::set<std::string>{"My Own Skin.uis"}));
  EXPECT_FALSE(fs::exists(CommonProgramsFolder()));
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "Installed")));
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), "My Own Skin");
}

// A visible top-level window titled `title` (the uninstaller's caption ends
// with a blank), with a Yes button when `question` is set: the uninstaller's
// question rather than its main window, which has the same title and class.
HWND FindUninstallerWindow(const std::string& title, bool question) {
  struct Search {
    const std::string& title;
    bool question;
    HWND found = nullptr;
  } search{title, question};
  EnumWindows(
      [](HWND window, LPARAM l) -> BOOL {
        auto* s = reinterpret_cast<Search*>(l);
        std::string text = fw::WindowText(window);
        text.erase(text.find_last_not_of(' ') + 1);
        if (!IsWindowVisible(window) || text != s->title || (GetDlgItem(window, IDYES) != nullptr) != s->question)
          return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The user agrees to remove their skins: skin folders go, other things the
// user keeps in the folder stay.
TEST_F(SetupTest, UninstallRemovesUserSkinsOnlyWhenTheUserAgrees) {
  ASSERT_EQ(SilentSetup(), 0u);
  AddUserSkin("My Own Skin");
  fs::create_directories(install_ / "Downloads");
  std::ofstream(install_ / "Downloads" / "notes.txt") << "mine";

  ASSERT_TRUE(Start("\"" + (install_ / "Uninstall.exe").string() + "\""));
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (window = FindUninstallerWindow("Mantlework Uninstall", false)) != nullptr; }, 20000));
  ASSERT_TRUE(WaitFor([&] { return FindDescendantByText(window, "&Uninstall") != nullptr; }, 10000));
  PostMessageA(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);  // Uninstall
  HWND question = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (question = FindUninstallerWindow("Mantlework Uninstall", true)) != nullptr; }, 20000));
  SaveWindowShot(question, MW_BINARY_DIR "/screens/uninstall-question.bmp");
  PostMessageA(GetDlgItem(question, IDYES), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !KeyExists(HKEY_LOCAL_MACHINE, kUninstallKey); }, 20000));
  // Close the window if it waits for the user.
  WaitFor([&] { return !IsWindow(window) || FindDescendantByText(window, "&Close"); }, 10000);
  if (IsWindow(window)) PostMessageA(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(window); }, 10000));

  EXPECT_EQ(Entries(install_), (std::set<std::string>{"Downloads"}));
  EXPECT_TRUE(fs::exists(install_ / "Downloads" / "notes.txt"));
}

TEST_F(SetupTest, UninstallWithoutUserSkinsLeavesNothingBehind) {
  ASSERT_EQ(SilentSetup(), 0u);
  ASSERT_TRUE(SilentUninstall());
  EXPECT_FALSE(fs::exists(install_));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "SOFTWARE\\Orrisoft")) << "setup wrote nothing else there";
}

TEST_F(SetupTest, SecondSetupKeepsTheUserSettingsAndSkins) {
  ASSERT_EQ(SilentSetup(), 0u);
  AddUserSkin("Later");
  const std::string settings = SettingsKey("MW5.ini", "MWZudoDA");
  WriteValue(HKEY_CURRENT_USER, settings, "SkinSet2", "Later");
  WriteValue(HKEY_CURRENT_USER, settings, "SortMode", "2");
  fs::remove(install_ / "mw.chm");  // a damaged installation is repaired

  // Without /D= the second setup finds the first one's folder.
  ASSERT_EQ(SilentSetup(false), 0u);
  EXPECT_EQ(Setting("Installed", "Path"), install_.string());
  EXPECT_TRUE(fs::exists(install_ / "mw.chm"));
  EXPECT_TRUE(fs::exists(install_ / "Later" / "Later.uis"));
  EXPECT_EQ(Setting("MWZudoDA", "SkinSet2"), "Later");
  EXPECT_EQ(Setting("MWZudoDA", "SortMode"), "2");
}

// The pages a user goes through, with screenshots: welcome, components
// (the demo skins left out), folder, finish.
TEST_F(SetupTest, InteractiveSetupWithoutDemoSkins) {
  fw::KernelHandle setup = Start("\"" MW_SETUP_EXE "\"");
  ASSERT_TRUE(setup);
  HWND window = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (window = FindWindowA(nullptr, "Mantlework Setup")) != nullptr; }, 20000));
  HWND next = GetDlgItem(window, IDOK);
  CreateDirectoryA(MW_BINARY_DIR "/screens", nullptr);
  auto page = [&](const char* shot, const std::string& textOnPage) {
    HWND found = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (found = FindDescendantByText(window, textOnPage)) && IsWindowVisible(found); },
                        20000))
        << textOnPage;
    SaveWindowShot(window, std::string(MW_BINARY_DIR "/screens/") + shot);
    return found;
  };

  page("setup-welcome.bmp", "Welcome to Mantlework Setup");
  SendMessageA(next, BM_CLICK, 0, 0);
  page("setup-components.bmp", "Choose Components");
  // Untick the demo skins in the components tree.
  HWND tree = FindDescendant(window, 1032, "SysTreeView32");
  ASSERT_TRUE(tree);
  // The program comes first and cannot be unticked; the demo skins second.
  // (Item texts cannot be read from another process: the tree does not
  // carry them across.)
  HTREEITEM item = TreeView_GetNextSibling(tree, TreeView_GetRoot(tree));
  ASSERT_TRUE(item) << "no Demo skins component";
  TreeView_SelectItem(tree, item);
  SendMessageA(tree, WM_CHAR, VK_SPACE, 0);  // Space toggles the tick
  SendMessageA(next, BM_CLICK, 0, 0);

  page("setup-folder.bmp", "Choose Install Location");
  HWND folder = FindDescendant(window, 1019, "Edit");
  ASSERT_TRUE(folder);
  SetWindowTextA(folder, install_.string().c_str());
  SendMessageA(next, BM_CLICK, 0, 0);  // Install

  page("setup-finish.bmp", "Completing Mantlework Setup");
  // Leave the configurator closed: untick "Start Mantlework Configuration".
  if (HWND run = FindDescendantByText(window, "Start Mantlework Configuration"))
    if (SendMessageA(run, BM_GETCHECK, 0, 0) == BST_CHECKED) SendMessageA(run, BM_CLICK, 0, 0);
  SendMessageA(next, BM_CLICK, 0, 0);  // Finish
  ASSERT_EQ(WaitForSingleObject(setup.Get(), 20000), WAIT_OBJECT_0);

  EXPECT_TRUE(fs::exists(install_ / "MWConfig.exe"));
  EXPECT_EQ(Setting("Installed", "Path"), install_.string());
  for (const skingen::SkinDesign& skin : skingen::DemoSkinDesigns())
    EXPECT_FALSE(fs::exists(install_ / skin.folder)) << skin.folder;
}

}  // namespace
