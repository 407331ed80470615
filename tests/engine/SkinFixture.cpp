#include "tests/engine/SkinFixture.h"

#include <stdexcept>

namespace engine_tests {
namespace {

void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, unsigned v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA found;
  fw::FindHandle find(FindFirstFileA((folder + "\\*").c_str(), &found));
  if (find) {
    do {
      const std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      const std::string path = folder + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(path);
      else
        DeleteFileA(path.c_str());
    } while (FindNextFileA(find.Get(), &found));
  }
  find.Reset();
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

std::string Bmp24(int width, int height, const PixelFunction& pixel) {
  const unsigned stride = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
  const unsigned bitsSize = stride * static_cast<unsigned>(height);
  std::string s = "BM";
  Put32(s, 54 + bitsSize);
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, static_cast<unsigned>(width));
  Put32(s, static_cast<unsigned>(height));
  Put16(s, 1);
  Put16(s, 24);
  for (int i = 0; i < 6; ++i) Put32(s, 0);
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = pixel(x, y);
      row += static_cast<char>(GetBValue(c));
      row += static_cast<char>(GetGValue(c));
      row += static_cast<char>(GetRValue(c));
    }
    row.resize(stride, '\0');
    s += row;
  }
  return s;
}

TempSkin::TempSkin() {
  char temp[MAX_PATH] = {};
  char name[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  GetTempFileNameA(temp, "mws", 0, name);
  DeleteFileA(name);
  installDir_ = name;
  if (!CreateDirectoryA(installDir_.c_str(), nullptr) ||
      !CreateDirectoryA((installDir_ + "\\Fixture").c_str(), nullptr))
    throw std::runtime_error("cannot create " + installDir_);
}

TempSkin::~TempSkin() { RemoveTree(installDir_); }

void TempSkin::WriteUis(const std::string& text) const { WriteFile("Fixture\\Fixture.uis", text); }

void TempSkin::WriteFile(const std::string& relativePath, const std::string& bytes) const {
  const std::string path = installDir_ + "\\" + relativePath;
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file || !::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
      written != bytes.size())
    throw std::runtime_error("cannot write " + path);
}

void SaveBmp(const PixelCanvas& canvas, const std::string& path) {
  const std::string bytes =
      Bmp24(canvas.Width(), canvas.Height(), [&canvas](int x, int y) { return canvas.Pixel(x, y); });
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file) ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace engine_tests
