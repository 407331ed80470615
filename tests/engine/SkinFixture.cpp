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

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc_ || !bitmap_) throw std::runtime_error("cannot create a canvas");
  pixels_ = static_cast<const DWORD*>(bits);
  old_ = SelectObject(dc_.Get(), bitmap_.Get());
}

PixelCanvas::~PixelCanvas() { SelectObject(dc_.Get(), old_); }

void PixelCanvas::Fill(COLORREF colour) {
  fw::Brush brush(CreateSolidBrush(colour));
  RECT all{0, 0, width_, height_};
  FillRect(dc_.Get(), &all, brush.Get());
}

COLORREF PixelCanvas::Pixel(int x, int y) const {
  GdiFlush();  // GDI may still hold drawing for the DIB
  return StoredPixel(x, y);
}

COLORREF PixelCanvas::StoredPixel(int x, int y) const {
  const DWORD bgra = pixels_[y * width_ + x];
  return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
}

bool PixelCanvas::OutsideIs(const RECT& r, COLORREF colour) const {
  GdiFlush();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
      if (!inside && StoredPixel(x, y) != colour) return false;
    }
  return true;
}

void PixelCanvas::SaveBmp(const std::string& path) const {
  const std::string bytes = Bmp24(width_, height_, [this](int x, int y) { return Pixel(x, y); });
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (file) ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace engine_tests
