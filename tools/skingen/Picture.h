// A picture being drawn by the demo skin generator: colours as floats,
// plus the key pixels (magenta in the file) that a skin never draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace skingen {

struct Colour {
  float r = 0, g = 0, b = 0;
};

Colour Rgb(int r, int g, int b);
Colour Mix(Colour a, Colour b, float t);  // t = 0 gives a, 1 gives b
Colour Lighten(Colour c, float t);
Colour Darken(Colour c, float t);
Colour Desaturate(Colour c, float t);

// A bottom-up bitmap file of width x height pixels of `bitCount` bits
// (24 or 32): its headers filled in, its pixels all zero.
std::vector<std::uint8_t> BmpFileWithHeaders(int width, int height, int bitCount);

class Picture {
 public:
  Picture(int width, int height, Colour fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour At(int x, int y) const { return pixels_[Index(x, y)]; }
  bool IsKey(int x, int y) const { return key_[Index(x, y)]; }
  void Set(int x, int y, Colour c);
  void SetKey(int x, int y) { key_[Index(x, y)] = true; }
  // Lays `c` over the pixel with coverage `alpha` (0..1); key pixels stay.
  void Blend(int x, int y, Colour c, float alpha);

  // Copies `other` with its top-left corner at (x, y), key pixels included.
  void Paste(const Picture& other, int x, int y);

  // 24-bit bottom-up bitmap file bytes; key pixels become (255, 0, 255) and
  // no other pixel may come out as that exact colour.
  std::vector<std::uint8_t> BmpBytes() const;
  bool Save(const std::filesystem::path& path) const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_, height_;
  std::vector<Colour> pixels_;
  std::vector<bool> key_;
};

}  // namespace skingen
