// Mwskin.dll's drawing entry points, called as the configurator's preview
// calls them, on skins written here.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

#include "tests/engine/SkinFixture.h"
#include "tests/standins/engine/driver/EngineProcess.h"
#include "tests/standins/engine/skin/FramePainter.h"
#include "tests/support/Corpus.h"

using namespace engine_tests;
using testing_support::SkinDllPath;

namespace {

using LoadUisFileFn = int(WINAPI*)(const char*);
using DrawWindowFrameOwnFn = int(WINAPI*)(HWND, int, int, int, int, RECT, HDC);
using DestroyBitmapsFn = void(WINAPI*)();

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kActive = RGB(30, 70, 170);
constexpr COLORREF kActiveEdge = RGB(10, 30, 90);
constexpr COLORREF kInactive = RGB(150, 150, 165);
constexpr COLORREF kInactiveEdge = RGB(110, 110, 120);
constexpr COLORREF kFace = RGB(10, 200, 30);
constexpr int kFrameWidth = 48;
constexpr int kFrameHeight = 20;
constexpr int kActiveState = 1;
constexpr int kInactiveState = 2;

// Title frames stacked vertically: solid body, a darker bottom row, and
// 3 x 3 magenta corners at the top.
std::string TitleBitmap(int frames) {
  return Bmp24(kFrameWidth, kFrameHeight * frames, [](int x, int y) {
    const int frame = y / kFrameHeight, row = y % kFrameHeight;
    if (row < 3 && (x < 3 || x >= kFrameWidth - 3)) return kMagenta;
    if (row == kFrameHeight - 1) return frame == 0 ? kActiveEdge : kInactiveEdge;
    return frame == 0 ? kActive : kInactive;
  });
}

std::string Uis(const std::string& personality) {
  return "[Personality]\r\n" + personality + "ButtonCount=3\r\n[Colours]\r\nButtonFace=10 200 30\r\n";
}

class SkinFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = LoadLibraryA(SkinDllPath().c_str());
    ASSERT_NE(library_, nullptr) << SkinDllPath();
    // Found by their plain names, as the preview looks them up.
    load_ = Entry<LoadUisFileFn>("LoadUISFile");
    draw_ = Entry<DrawWindowFrameOwnFn>("DrawWindowFrameOwn");
    destroy_ = Entry<DestroyBitmapsFn>("DestroyBitmaps_and_Masks");
    ASSERT_TRUE(load_ && draw_ && destroy_);
  }
  void TearDown() override {
    if (destroy_) destroy_();
    if (library_) FreeLibrary(library_);
  }

  template <class Function>
  Function Entry(const char* name) const {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library_, name)));
  }
  int Load(const TempSkin& skin) const {
    char path[256] = {};  // the preview passes a 256-byte copy
    lstrcpynA(path, skin.UisPath().c_str(), sizeof path);
    return load_(path);
  }
  void Draw(PixelCanvas& canvas, int state, const RECT& r) const {
    draw_(GetDesktopWindow(), 0, 1, state, 133, r, canvas.Dc());
  }

  HMODULE library_ = nullptr;
  LoadUisFileFn load_ = nullptr;
  DrawWindowFrameOwnFn draw_ = nullptr;
  DestroyBitmapsFn destroy_ = nullptr;
};

const RECT kRect{20, 15, 260, 185};
int MidX(const RECT& r) { return (r.left + r.right) / 2; }

TEST_F(SkinFrameTest, DrawsTheSkinInsideTheRectangleAndNothingOutside) {
  struct Case {
    int frames;
    int state;
    COLORREF fill;
    COLORREF title;
  } cases[] = {
      {2, kActiveState, kMagenta, kActive},
      {2, kInactiveState, kMagenta, kInactive},
      {2, kInactiveState, kTeal, kInactive},
      {2, kActiveState, kTeal, kActive},
      {1, kInactiveState, kMagenta, kActive},  // one frame serves both states
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frames " << c.frames << ", state " << c.state << ", fill " << c.fill);
    TempSkin skin;
    skin.WriteFile("Fixture\\top.bmp", TitleBitmap(c.frames));
    skin.WriteUis(Uis("top=Fixture\\top.bmp\r\nTopFrame=" + std::to_string(c.frames) + "\r\n"));
    ASSERT_EQ(Load(skin), 1);
    PixelCanvas canvas(300, 220);
    canvas.Fill(c.fill);
    Draw(canvas, c.state, kRect);

    EXPECT_TRUE(canvas.OutsideIs(kRect, c.fill));
    // The picture's magenta corners leave the target as it was.
    EXPECT_EQ(canvas.Pixel(kRect.left, kRect.top), c.fill);
    EXPECT_EQ(canvas.Pixel(kRect.right - 1, kRect.top), c.fill);
    EXPECT_EQ(canvas.Pixel(MidX(kRect), kRect.top + 1), c.title);
    // Sides carry on the title bar's colour; the client area is the button face.
    EXPECT_EQ(canvas.Pixel(kRect.left + 2, kRect.top + kFrameHeight + 6), c.title);
    EXPECT_EQ(canvas.Pixel(kRect.left + skin::kBorderWidth + 2, kRect.bottom - skin::kBorderWidth - 2), kFace);
    EXPECT_EQ(canvas.Pixel(MidX(kRect), kRect.bottom - skin::kBorderWidth - skin::kPanelInset - 6),
              RGB(255, 255, 255));
  }
}

// Patches a little-endian field of a valid bitmap.
std::string Patched(std::string bmp, std::size_t offset, std::uint32_t value, int bytes = 4) {
  std::string field;
  for (int i = 0; i < bytes; ++i) field += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bmp.replace(offset, field.size(), field);
}

TEST_F(SkinFrameTest, UnusableTitlePictureGivesAPlainFrame) {
  const std::string good = TitleBitmap(2);
  const auto size = static_cast<std::uint32_t>(good.size());
  const struct Case {
    const char* name;
    std::string top;
  } cases[] = {
      {"pixel offset past the end", Patched(good, 10, size + 100)},
      {"pixel offset inside the headers", Patched(good, 10, 20)},
      {"pixel rows cut short", good.substr(0, good.size() - 10)},
      {"headers cut short", good.substr(0, 30)},
      {"empty file", ""},
      {"not a bitmap", "GIF89a this is no bitmap at all, not even close to one"},
      {"run-length compressed", Patched(good, 30, 1)},
      {"zero width", Patched(good, 18, 0)},
      {"height INT_MIN", Patched(good, 22, 0x80000000u)},
      {"3,000,000 x 2,000,000 pixels", Patched(Patched(good, 18, 3000000), 22, 2000000)},
      {"bit count 30000", Patched(good, 28, 30000, 2)},
      {"OS/2 header size", Patched(good, 14, 12)},
      {"unknown header size", Patched(good, 14, 1000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempSkin skin;
    skin.WriteFile("Fixture\\top.bmp", c.top);
    skin.WriteUis(Uis("top=Fixture\\top.bmp\r\n"));
    EXPECT_EQ(Load(skin), 0);
    PixelCanvas canvas(300, 220);
    canvas.Fill(kMagenta);
    Draw(canvas, kActiveState, kRect);
    EXPECT_TRUE(canvas.OutsideIs(kRect, kMagenta));
    EXPECT_EQ(canvas.Pixel(MidX(kRect), kRect.top + 3), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(canvas.Pixel(kRect.left + skin::kBorderWidth + 2, kRect.bottom - skin::kBorderWidth - 2), kFace);
  }
}

TEST_F(SkinFrameTest, WithoutSkinOrPictureTheFrameIsPlain) {
  struct Case {
    const char* name;
    const char* uis;  // null: nothing loaded
    COLORREF face;
  } cases[] = {
      {"nothing loaded", nullptr, GetSysColor(COLOR_BTNFACE)},
      {"no top key", "[Personality]\r\nButtonCount=3\r\n[Colours]\r\nButtonFace=10 200 30\r\n", kFace},
      {"top file missing", "[Personality]\r\ntop=Fixture\\none.bmp\r\n[Colours]\r\nButtonFace=10 200 30\r\n", kFace},
      {"unreadable colour", "[Personality]\r\ntop=Fixture\\none.bmp\r\n[Colours]\r\nButtonFace=green\r\n",
       RGB(192, 192, 192)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempSkin skin;
    destroy_();
    if (c.uis) {
      skin.WriteUis(c.uis);
      EXPECT_EQ(Load(skin), 0);
    }
    PixelCanvas canvas(300, 220);
    canvas.Fill(kMagenta);
    Draw(canvas, kInactiveState, kRect);
    EXPECT_TRUE(canvas.OutsideIs(kRect, kMagenta));
    EXPECT_EQ(canvas.Pixel(MidX(kRect), kRect.top + 3), GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(canvas.Pixel(kRect.left + skin::kBorderWidth + 2, kRect.bottom - skin::kBorderWidth - 2), c.face);
  }
}

std::string ReadBytes(const std::string& path) {
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  std::string bytes;
  char buffer[65536];
  DWORD read = 0;
  while (file && ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  return bytes;
}

// Outside bitmaps, good, odd and broken: none may crash the library or make
// it draw outside the rectangle; the broken ones are refused, except those
// whose fault lies in a field the reader does not rely on (it sizes the
// pixels itself and gives every palette index an entry).
TEST_F(SkinFrameTest, OutsideBitmapsNeverBreakTheDrawing) {
  MW_REQUIRE_CORPUS();
  const std::set<std::string> harmlessFaults = {"badbitssize.bmp", "baddens1.bmp", "baddens2.bmp",
                                                "badfilesize.bmp", "pal8badindex.bmp"};
  const std::string corpus = std::string(MW_CORPUS_DIR) + "/bmp/";
  for (const char* folder : {"g", "q", "b"}) {
    WIN32_FIND_DATAA found;
    fw::FindHandle find(FindFirstFileA((corpus + folder + "/*.bmp").c_str(), &found));
    ASSERT_TRUE(find) << corpus << folder;
    do {
      SCOPED_TRACE(std::string(folder) + "/" + found.cFileName);
      TempSkin skin;
      skin.WriteFile("Fixture\\top.bmp", ReadBytes(corpus + folder + "/" + found.cFileName));
      skin.WriteUis(Uis("top=Fixture\\top.bmp\r\nTopFrame=1\r\n"));
      const int loaded = Load(skin);
      if (std::string(folder) == "b") {
        EXPECT_EQ(loaded, harmlessFaults.count(found.cFileName) ? 1 : 0);
      }
      PixelCanvas canvas(300, 220);
      canvas.Fill(kMagenta);
      Draw(canvas, kActiveState, kRect);
      EXPECT_TRUE(canvas.OutsideIs(kRect, kMagenta));
    } while (FindNextFileA(find.Get(), &found));
  }
}

// A title bar like a real skin's: vertical gradient, a highlight line and
// rounded magenta corners; frame 0 blue (active), frame 1 grey (inactive).
constexpr int kPrettyHeight = 26;
COLORREF PrettyTitle(int frame, int row) {
  if (row == 0) return frame == 0 ? RGB(150, 190, 255) : RGB(215, 215, 222);
  if (row == kPrettyHeight - 1) return frame == 0 ? RGB(10, 35, 100) : RGB(120, 120, 130);
  const int t = row * 100 / kPrettyHeight;
  return frame == 0 ? RGB(60 - t * 40 / 100, 110 - t * 60 / 100, 220 - t * 70 / 100)
                    : RGB(200 - t * 40 / 100, 200 - t * 40 / 100, 210 - t * 40 / 100);
}
std::string PrettyBitmap() {
  constexpr int kWidth = 90;
  return Bmp24(kWidth, 2 * kPrettyHeight, [](int x, int y) {
    const int frame = y / kPrettyHeight, row = y % kPrettyHeight;
    const int dx = x < 6 ? 6 - x : (x >= kWidth - 6 ? x - (kWidth - 7) : 0);
    const int dy = 6 - row;
    if (dx > 0 && dy > 0 && dx * dx + dy * dy > 36) return kMagenta;
    return PrettyTitle(frame, row);
  });
}

// Composes two frames the way the preview does (rear window, then the front
// one over it with magenta left out) and keeps the picture for people.
TEST_F(SkinFrameTest, RearWindowShowsAroundAndThroughTheFrontOne) {
  TempSkin skin;
  skin.WriteFile("Fixture\\top.bmp", PrettyBitmap());
  skin.WriteUis("[Personality]\r\ntop=Fixture\\top.bmp\r\nTopFrame=2\r\nButtonCount=3\r\n"
                "[Colours]\r\nButtonFace=236 233 216\r\n");
  ASSERT_EQ(Load(skin), 1);
  const RECT frame{0, 0, 330, 210};
  PixelCanvas picture(400, 280), layer(400, 280);
  picture.Fill(kTeal);
  const auto compose = [&](int state, int x, int y) {
    layer.Fill(kMagenta);
    Draw(layer, state, frame);
    TransparentBlt(picture.Dc(), x, y, layer.Width(), layer.Height(), layer.Dc(), 0, 0, layer.Width(),
                   layer.Height(), kMagenta);
  };
  compose(kInactiveState, 10, 10);
  const COLORREF beneathFrontCorner = picture.Pixel(55, 55);
  compose(kActiveState, 55, 55);

  EXPECT_EQ(picture.Pixel(10 + 165, 10 + 1), PrettyTitle(1, 1));   // rear title, above the front
  EXPECT_EQ(picture.Pixel(55 + 165, 55 + 1), PrettyTitle(0, 1));   // front title
  EXPECT_EQ(picture.Pixel(10, 10), kTeal);                         // rear's rounded corner
  EXPECT_EQ(picture.Pixel(55, 55), beneathFrontCorner);            // front's corner shows the rear
  EXPECT_TRUE(picture.OutsideIs(RECT{10, 10, 55 + 330, 55 + 210}, kTeal));

  const std::string folder = std::string(MW_BINARY_DIR) + "/screenshots";
  CreateDirectoryA(folder.c_str(), nullptr);
  SaveBmp(picture, folder + "/engine-skinned-frames.bmp");
}

}  // namespace
