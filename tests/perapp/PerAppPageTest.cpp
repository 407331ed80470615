// The Per Application page: the list built from the files, the commands as
// a user gives them, and the rows' pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/options/CMyPropertyPage4.h"
#include "config/resources/PerAppIds.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/SkinCardPainter.h"
#include "framework/Ddx.h"
#include "framework/Shell.h"
#include "logic/pixels/KeyedBlend.h"
#include "tests/backgrounds/BackgroundsTestSupport.h"
#include "tests/skins/SkinsTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct Question {
  std::string text, caption;
  UINT flags;
};

class PerAppPage : public testing::Test {
 protected:
  void SetUp() override {
    skins_test::InitUi();
    fw::SetMessageHook([this](HWND, const std::string& text, const std::string& caption, UINT flags) {
      questions_.push_back({text, caption, flags});
      return answer_;
    });
  }
  void TearDown() override {
    fw::SetMessageHook(nullptr);
    SetFadeNonSelected(false);
  }

  CMyPropertyPage4& Open() {
    page_ = std::make_unique<CMyPropertyPage4>();
    EXPECT_TRUE(page_->Create(host_.Hwnd()));
    ShowWindow(page_->Hwnd(), SW_SHOW);
    return *page_;
  }
  HWND List() const { return page_->Item(IDC_PER_APP_LIST); }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < fw::ListCount(List()); ++i) rows.push_back(fw::ListText(List(), i));
    return rows;
  }
  void Click(int id) const { SendMessageA(page_->Item(id), BM_CLICK, 0, 0); }
  std::string FileText(const std::string& name) const {
    std::ifstream in(install_.Dir() / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  skins_test::InstallFixture install_;
  skins_test::HostWindow host_;
  std::unique_ptr<CMyPropertyPage4> page_;
  std::vector<Question> questions_;
  int answer_ = IDYES;
};

TEST_F(PerAppPage, WithoutFilesBothAreCreatedEmptyAndTheListIsEmpty) {
  Open();
  EXPECT_EQ(fw::ListCount(List()), 0);
  EXPECT_EQ(fw::ListCurSel(List()), -1);
  for (const char* name : {"mwperapp.ini", "mwdbg.ini"}) {
    ASSERT_TRUE(fs::exists(install_.Dir() / name)) << name;
    EXPECT_EQ(fs::file_size(install_.Dir() / name), 0u) << name;
  }
  EXPECT_FALSE(fs::exists(install_.Dir() / "mwudbg.ini")) << "the user's exclusions are never made here";
  EXPECT_EQ(SendMessageA(List(), LB_GETITEMHEIGHT, 0, 0), 60);
  EXPECT_EQ(fw::ComboCurSel(page_->Item(IDC_PER_APP_ORDER)), 0);
}

TEST_F(PerAppPage, TheTwoOrdersEachGroupInFileOrder) {
  install_.WriteFile("mwdbg.ini", "[P1.exe]\r\nX=1\r\n[P2.exe]\r\n");
  install_.WriteFile("mwperapp.ini", "[S1.exe]\r\nIgnoreApp=1\r\n[S2.exe]\r\n");
  install_.WriteFile("mwudbg.ini", "[E1.exe]\r\n");
  Open();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"S1.exeS", "S2.exeS", "E1.exeE", "P1.exeD", "P2.exeD"}));
  EXPECT_EQ(fw::ListCurSel(List()), 0);
  skins_test::SelectComboItem(page_->Item(IDC_PER_APP_ORDER), 1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"P1.exeD", "P2.exeD", "S1.exeS", "S2.exeS", "E1.exeE"}));
  EXPECT_EQ(fw::ListCurSel(List()), -1);
  // Existing files are read, never truncated.
  EXPECT_EQ(FileText("mwdbg.ini"), "[P1.exe]\r\nX=1\r\n[P2.exe]\r\n");
}

TEST_F(PerAppPage, AddingAFileEditsItsExeSectionAndOkWritesTheSevenKeys) {
  install_.WriteFile("apps\\Notepad.EXE", "MZ");
  const std::string app = install_.DirText() + "\\apps\\Notepad.EXE";
  Open();
  std::string shownName;
  skins_test::WhenWindowAppears("Select Application...", [&](HWND system) {
    skins_test::WhenWindowAppears("Per application settings", [&](HWND dialog) {
      shownName = fw::WindowText(GetDlgItem(dialog, IDC_PER_APP_NAME));
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    backgrounds_test::TypeFileName(system, app);
    backgrounds_test::PressOpen(system);
  });
  Click(IDC_PER_APP_ADD);
  EXPECT_EQ(shownName, "Notepad.exe");
  EXPECT_EQ(FileText("mwperapp.ini"),
            "[Notepad.exe]\r\nDirectXIsOk=0\r\nIgnoreApp=0\r\nButtonFix=0\r\nNoBitmaps=0\r\nNoFlatTool=0\r\n"
            "NoScroll=0\r\nNoExclusionInheriting=0\r\n");
  EXPECT_EQ(Rows(), std::vector<std::string>{"Notepad.exeS"});
  EXPECT_EQ(fw::ListCurSel(List()), -1);
}

TEST_F(PerAppPage, ANameTheFilesCannotHoldIsRefused) {
  install_.WriteFile("apps\\odd=name.exe", "MZ");
  const std::string app = install_.DirText() + "\\apps\\odd=name.exe";
  Open();
  bool settingsShown = false;
  skins_test::WhenWindowAppears("Select Application...", [&](HWND system) {
    skins_test::WhenWindowAppears("Per application settings", [&](HWND dialog) {
      settingsShown = true;
      PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    backgrounds_test::TypeFileName(system, app);
    backgrounds_test::PressOpen(system);
  });
  Click(IDC_PER_APP_ADD);
  skins_test::PumpUntil([] { return false; }, 200);
  EXPECT_FALSE(settingsShown);
  skins_test::ForgetWindowWatch();
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_NE(questions_[0].text.find("odd=name.exe"), std::string::npos);
  EXPECT_EQ(questions_[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
  EXPECT_EQ(FileText("mwperapp.ini"), "");
}

TEST_F(PerAppPage, ExclusionsCannotBeModified) {
  install_.WriteFile("mwdbg.ini", "[P1.exe]\r\n");
  install_.WriteFile("mwudbg.ini", "[E1.exe]\r\n");
  Open();
  bool opened = false;
  skins_test::WhenWindowAppears("Per application settings", [&](HWND dialog) {
    opened = true;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  for (int row = 0; row < 2; ++row) {
    skins_test::SelectListItem(List(), row);
    fw::NotifyParent(List(), LBN_DBLCLK);
    Click(IDC_PER_APP_MODIFY);
  }
  skins_test::PumpUntil([] { return false; }, 200);
  EXPECT_FALSE(opened);
  skins_test::ForgetWindowWatch();
  EXPECT_EQ(FileText("mwperapp.ini"), "");
}

TEST_F(PerAppPage, ModifyOpensTheSelectedSetting) {
  install_.WriteFile("mwperapp.ini", "[A.exe]\r\nIgnoreApp=1\r\n[B.exe]\r\n");
  Open();
  std::string shownName;
  skins_test::WhenWindowAppears("Per application settings", [&](HWND dialog) {
    shownName = fw::WindowText(GetDlgItem(dialog, IDC_PER_APP_NAME));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  skins_test::SelectListItem(List(), 1);
  fw::NotifyParent(List(), LBN_DBLCLK);
  EXPECT_EQ(shownName, "B.exe");
  EXPECT_EQ(fw::ListCurSel(List()), 1) << "the list is not rebuilt";
}

TEST_F(PerAppPage, DeleteAsksByKindRemovesTheSectionAndSelectsTheNextRow) {
  install_.WriteFile("mwperapp.ini", "[S1.exe]\r\nIgnoreApp=1\r\n[S2.exe]\r\nIgnoreApp=0\r\n");
  install_.WriteFile("mwdbg.ini", "[P1.exe]\r\nX=1\r\n");
  install_.WriteFile("mwudbg.ini", "[E1.exe]\r\nY=1\r\n");
  Open();  // S1 S2 E1 P1
  struct Step {
    int row;
    int answer;
    const char* caption;
    const char* text;
    std::vector<std::string> rowsAfter;
    int selectionAfter;
  } steps[] = {
      {0,
       IDNO,
       "Remove per application setting",
       "Are you sure you want to remove this per application setting for S1.exe?",
       {"S1.exeS", "S2.exeS", "E1.exeE", "P1.exeD"},
       0},
      {0,
       IDYES,
       "Remove per application setting",
       "Are you sure you want to remove this per application setting for S1.exe?",
       {"S2.exeS", "E1.exeE", "P1.exeD"},
       0},
      {1,
       IDYES,
       "Remove user exclusion",
       "Are you sure you want to remove this exclusion for E1.exe which you added previously?",
       {"S2.exeS", "P1.exeD"},
       1},
      {1,
       IDYES,
       "Remove default exclusion",
       "Are you sure you want to remove this default exclusion for P1.exe? (Preset by Orrisoft)",
       {"S2.exeS"},
       -1},
  };
  for (const Step& s : steps) {
    questions_.clear();
    answer_ = s.answer;
    skins_test::SelectListItem(List(), s.row);
    Click(IDC_PER_APP_DELETE);
    ASSERT_EQ(questions_.size(), 1u) << s.text;
    EXPECT_EQ(questions_[0].caption, s.caption);
    EXPECT_EQ(questions_[0].text, s.text);
    EXPECT_EQ(questions_[0].flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(Rows(), s.rowsAfter) << s.text;
    EXPECT_EQ(fw::ListCurSel(List()), s.selectionAfter) << s.text;
    EXPECT_EQ(GetFocus(), List());
  }
  EXPECT_EQ(FileText("mwperapp.ini"), "[S2.exe]\r\nIgnoreApp=0\r\n");
  EXPECT_EQ(FileText("mwdbg.ini"), "");
  EXPECT_EQ(FileText("mwudbg.ini"), "");
  // Nothing selected: nothing is asked.
  questions_.clear();
  skins_test::SelectListItem(List(), -1);
  Click(IDC_PER_APP_DELETE);
  EXPECT_TRUE(questions_.empty());
}

// Row pictures: 39 x 38 at (w - 55, (h - 40) / 2), magenta left out, washed
// out at half strength on unselected rows while fading is on.
TEST_F(PerAppPage, RowPicturesWithFadingOnAndOff) {
  install_.WriteFile("mwperapp.ini", "[S1.exe]\r\n");
  install_.WriteFile("mwdbg.ini", "[P1.exe]\r\n");
  Open();
  const int w = 400, h = 60;
  for (int row = 0; row < 2; ++row) {
    const int bitmapId = row == 0 ? IDB_PER_APP_SETTING : IDB_PER_APP_EXCLUSION;
    fw::Bitmap source(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapId)));
    fw::MemoryDc sourceDc(CreateCompatibleDC(nullptr));
    fw::SelectScope selected(sourceDc.Get(), source.Get());
    for (bool fade : {false, true}) {
      SetFadeNonSelected(fade);
      for (bool rowSelected : {false, true}) {
        skins_test::ItemCanvas canvas(w, h);
        canvas.Clear(0x000000);
        canvas.DrawItem(page_->Hwnd(), IDC_PER_APP_LIST, row, rowSelected);
        const int alpha = rowSelected || !fade ? 255 : 128;
        int keyPixels = 0, drawn = 0;
        for (int y = 0; y < 38; ++y) {
          for (int x = 0; x < 39; ++x) {
            const COLORREF s = GetPixel(sourceDc.Get(), x, y);
            const unsigned shown = canvas.Pixel(w - 55 + x, (h - 40) / 2 + y);
            if (s == RGB(255, 0, 255)) {
              ++keyPixels;
              // The card shows through: white, or the selected panel's fill
              // (or its outline, which passes under the picture's corner).
              EXPECT_TRUE(shown == 0xFFFFFF || shown == 0xF5F5F5 || shown == 0x969696) << std::hex << shown;
              continue;
            }
            const unsigned background = rowSelected ? 0xF5F5F5 : 0xFFFFFF;
            const auto channel = [&](int shift, int sourceValue) {
              return static_cast<unsigned>(logic::BlendChannel(sourceValue, (background >> shift) & 0xFF, alpha))
                     << shift;
            };
            const unsigned expected = channel(16, GetRValue(s)) | channel(8, GetGValue(s)) | channel(0, GetBValue(s));
            if (shown == expected) ++drawn;
          }
        }
        EXPECT_GT(keyPixels, 100) << row;
        // Pixels under the panel's outline differ; every other one is exact.
        EXPECT_GT(drawn, 39 * 38 - keyPixels - 40) << row << fade << rowSelected;
      }
    }
  }
}

}  // namespace
