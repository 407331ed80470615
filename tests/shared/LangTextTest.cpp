#include "shared/LangText.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/ProgramVariant.h"

namespace {

// The language file lives in the Windows directory, named without a folder.
class LangTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    path_ = std::string(windows) + "\\mwlang.ini";
    Remove();
  }
  void TearDown() override {
    Remove();
    SelectProgram(Program::Config);
  }
  void Remove() {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, "mwlang.ini");  // flush the cache
    DeleteFileA(path_.c_str());
  }
  void Write(const char* section, const char* key, const std::string& value) {
    WritePrivateProfileStringA(section, key, value.c_str(), "mwlang.ini");
  }
  std::string path_;
};

TEST_F(LangTextTest, WithoutTheFileEveryTextIsBuiltIn) {
  for (Program p : {Program::Config, Program::UserForm}) {
    SelectProgram(p);
    EXPECT_EQ(LangText("ConfigDialog", "Wall2", "Apply Wallpaper?"), "Apply Wallpaper?");
  }
}

TEST_F(LangTextTest, AnEntryReplacesItsTextOnlyAndResultsAreIndependent) {
  Write("ConfigDialog", "Wall2", "Papier peint ?");
  std::string caption = LangText("ConfigDialog", "Wall2", "Apply Wallpaper?");
  std::string text = LangText("ConfigDialog", "WALL1", "Do you wish to use the wallpaper?");
  EXPECT_EQ(caption, "Papier peint ?");
  EXPECT_EQ(text, "Do you wish to use the wallpaper?");
}

TEST_F(LangTextTest, EmptyEntryBlanksInTheConfiguratorAndKeepsTheUserFormText) {
  Write("ConfigDialog", "DelMess", "");
  Write("MWUSER", "NOTALL", "");
  SelectProgram(Program::Config);
  EXPECT_EQ(LangText("ConfigDialog", "DelMess", "Are you sure?"), "");
  SelectProgram(Program::UserForm);
  EXPECT_EQ(LangText("MWUSER", "NOTALL", "You must complete ALL of the fields"),
            "You must complete ALL of the fields");
}

TEST_F(LangTextTest, LongEntriesAreCutTo254Characters) {
  std::string entry(300, 'x');
  entry[253] = 'y';
  Write("ConfigDialog", "IconMess", entry);
  for (Program p : {Program::Config, Program::UserForm}) {
    SelectProgram(p);
    EXPECT_EQ(LangText("ConfigDialog", "IconMess", "built in"), entry.substr(0, 254));
  }
}

TEST_F(LangTextTest, WindowTextFollowsEachProgramsRule) {
  HWND window = CreateWindowA("STATIC", "Built in", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  auto text = [&] {
    char buf[300];
    GetWindowTextA(window, buf, sizeof buf);
    return std::string(buf);
  };
  SelectProgram(Program::Config);
  LangWindowText("BMPPreviewDlg", "Preview", window);
  EXPECT_EQ(text(), "Built in");  // missing entry keeps the text
  Write("BMPPreviewDlg", "Preview", "&Apercu");
  LangWindowText("BMPPreviewDlg", "Preview", window);
  EXPECT_EQ(text(), "&Apercu");
  Write("BMPPreviewDlg", "Preview", "");
  LangWindowText("BMPPreviewDlg", "Preview", window);
  EXPECT_EQ(text(), "");  // present but empty blanks it

  SetWindowTextA(window, "First Name:");
  SelectProgram(Program::UserForm);
  Write("MWUSER", "FNAME", "");
  LangWindowText("MWUSER", "FNAME", window);
  EXPECT_EQ(text(), "First Name:");
  Write("MWUSER", "FNAME", "Vorname:");
  LangWindowText("MWUSER", "FNAME", window);
  EXPECT_EQ(text(), "Vorname:");
  DestroyWindow(window);
}

}  // namespace
