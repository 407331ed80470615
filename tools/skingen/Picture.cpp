#include "tools/skingen/Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace skingen {
namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

Colour Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

Colour Mix(Colour a, Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Colour Lighten(Colour c, float t) { return Mix(c, {1, 1, 1}, t); }
Colour Darken(Colour c, float t) { return Mix(c, {0, 0, 0}, t); }
Colour Desaturate(Colour c, float t) {
  float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return Mix(c, {grey, grey, grey}, t);
}

Picture::Picture(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill),
      key_(static_cast<std::size_t>(width) * height, false) {}

void Picture::Set(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[Index(x, y)] = c;
  key_[Index(x, y)] = false;
}

void Picture::Blend(int x, int y, Colour c, float alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0 || key_[Index(x, y)]) return;
  pixels_[Index(x, y)] = Mix(pixels_[Index(x, y)], c, std::min(alpha, 1.0f));
}

void Picture::Paste(const Picture& other, int x, int y) {
  for (int j = 0; j < other.Height(); ++j)
    for (int i = 0; i < other.Width(); ++i) {
      int tx = x + i, ty = y + j;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      pixels_[Index(tx, ty)] = other.At(i, j);
      key_[Index(tx, ty)] = other.IsKey(i, j);
    }
}

std::vector<std::uint8_t> BmpFileWithHeaders(int width, int height, int bitCount) {
  const std::size_t stride = (static_cast<std::size_t>(width) * bitCount / 8 + 3) & ~std::size_t{3};
  const std::size_t pixelBytes = stride * height;
  std::vector<std::uint8_t> out(54 + pixelBytes, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put(out, 2, static_cast<std::uint32_t>(out.size()), 4);
  Put(out, 10, 54, 4);
  Put(out, 14, 40, 4);
  Put(out, 18, static_cast<std::uint32_t>(width), 4);
  Put(out, 22, static_cast<std::uint32_t>(height), 4);
  Put(out, 26, 1, 2);
  Put(out, 28, static_cast<std::uint32_t>(bitCount), 2);
  Put(out, 34, static_cast<std::uint32_t>(pixelBytes), 4);
  Put(out, 38, 2835, 4);  // 72 dots per inch
  Put(out, 42, 2835, 4);
  return out;
}

std::vector<std::uint8_t> Picture::BmpBytes() const {
  std::vector<std::uint8_t> out = BmpFileWithHeaders(width_, height_, 24);
  const std::size_t stride = (static_cast<std::size_t>(width_) * 3 + 3) & ~std::size_t{3};
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* row = &out[54 + stride * (height_ - 1 - y)];
    for (int x = 0; x < width_; ++x) {
      std::uint8_t* p = row + 3 * x;
      if (IsKey(x, y)) {
        p[0] = 255, p[1] = 0, p[2] = 255;
        continue;
      }
      Colour c = At(x, y);
      p[0] = Byte(c.b), p[1] = Byte(c.g), p[2] = Byte(c.r);
      if (p[0] == 255 && p[1] == 0 && p[2] == 255) p[1] = 1;  // never the key by accident
    }
  }
  return out;
}

bool Picture::Save(const std::filesystem::path& path) const {
  std::vector<std::uint8_t> bytes = BmpBytes();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace skingen
