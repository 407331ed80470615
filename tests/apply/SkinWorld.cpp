#include "tests/apply/SkinWorld.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "shared/SettingsStore.h"

namespace apply_tests {
namespace {

void PutLe(std::string& out, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string Bmp24(int width, int height, const PixelFunction& pixel) {
  const int stride = (width * 3 + 3) & ~3;
  const unsigned pixelBytes = static_cast<unsigned>(stride * height);
  std::string file = "BM";
  PutLe(file, 54 + pixelBytes, 4);
  PutLe(file, 0, 4);
  PutLe(file, 54, 4);
  PutLe(file, 40, 4);
  PutLe(file, static_cast<unsigned>(width), 4);
  PutLe(file, static_cast<unsigned>(height), 4);
  PutLe(file, 1, 2);
  PutLe(file, 24, 2);
  PutLe(file, 0, 4);
  PutLe(file, pixelBytes, 4);
  PutLe(file, 2835, 4);
  PutLe(file, 2835, 4);
  PutLe(file, 0, 4);
  PutLe(file, 0, 4);
  for (int row = height - 1; row >= 0; --row) {
    std::string line;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = pixel(x, row);
      line.push_back(static_cast<char>(GetBValue(c)));
      line.push_back(static_cast<char>(GetGValue(c)));
      line.push_back(static_cast<char>(GetRValue(c)));
    }
    line.resize(static_cast<std::size_t>(stride), '\0');
    file += line;
  }
  return file;
}

std::string TitlePicture(COLORREF activeTop, COLORREF activeBottom, COLORREF inactiveTop, COLORREF inactiveBottom) {
  const int width = 120, height = 28, radius = 9;
  auto blend = [](COLORREF a, COLORREF b, double t) {
    auto mix = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
  };
  return Bmp24(width, height * 2, [=](int x, int y) {
    const bool active = y < height;
    const int row = y % height;
    const COLORREF top = active ? activeTop : inactiveTop, bottom = active ? activeBottom : inactiveBottom;
    const int dx = x < radius ? radius - x : (x >= width - radius ? x - (width - radius - 1) : 0);
    const int dy = radius - row;
    if (dx > 0 && dy > 0 && dx * dx + dy * dy > radius * radius) return RGB(255, 0, 255);
    if (row == 1) return blend(top, RGB(255, 255, 255), 0.6);
    if (row == height - 1) return blend(bottom, RGB(0, 0, 0), 0.4);
    return blend(top, bottom, row / double(height));
  });
}

SkinWorld::SkinWorld() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  installDir_ = std::string(temp) + "Mantle work " + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(GetTickCount());
  std::filesystem::create_directories(installDir_);
  ProfileSetString("Installed", "Path", installDir_, "MW5.ini");
}

SkinWorld::~SkinWorld() {
  std::error_code ignored;
  std::filesystem::remove_all(installDir_, ignored);
}

void SkinWorld::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path path = PathOf(relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

void SkinWorld::AddSkin(const std::string& folder, const std::string& name, const std::string& personality,
                        const std::string& sections) const {
  Write(folder + "\\" + folder + ".uis", "[TitlebarSkin]\r\nSkinName=" + name +
                                             "\r\nSkinAuthor=Tests\r\n[Personality]\r\nButtonCount=3\r\n" +
                                             personality + sections);
}

}  // namespace apply_tests
