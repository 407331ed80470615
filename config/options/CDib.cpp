#include "config/options/CDib.h"

#include <cstring>

#include "config/skins/SkinBitmap.h"
#include "logic/bmp/BmpFile.h"
#include "logic/skins/SkinPaths.h"

bool CanOpenForReading(const std::string& path) {
  if (!logic::FitsPathLimit(path)) return false;
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(file);
}

bool CDib::Read(const std::string& path) {
  Free();
  std::string bytes;
  logic::BmpImage image;
  if (!ReadPictureFile(path, &bytes) || logic::ReadBmp(bytes, &image) != logic::BmpProblem::None) return false;
  info_ = std::move(image.info);
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.data()) + image.pixelOffset;
  bits_.assign(first, first + image.pixelSize);
  MakePalette();
  return true;
}

void CDib::Free() {
  info_.clear();
  bits_.clear();
  palette_.Reset();
}

const BITMAPINFOHEADER& CDib::Header() const { return *reinterpret_cast<const BITMAPINFOHEADER*>(info_.data()); }

int CDib::Width() const { return Empty() ? 0 : Header().biWidth; }

int CDib::Height() const {
  if (Empty()) return 0;
  const LONG h = Header().biHeight;
  return h < 0 ? -h : h;
}

int CDib::NumColours() const {
  if (Empty()) return 0;
  const BITMAPINFOHEADER& h = Header();
  if (h.biClrUsed != 0) return static_cast<int>(h.biClrUsed);
  switch (h.biBitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

void CDib::MakePalette() {
  const int n = NumColours();
  if (n == 0) return;
  std::vector<std::uint8_t> block(sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY), 0);
  auto* palette = reinterpret_cast<LOGPALETTE*>(block.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(n);
  // The reader's description always carries the whole table it declares.
  const auto* table = reinterpret_cast<const RGBQUAD*>(info_.data() + sizeof(BITMAPINFOHEADER));
  for (int i = 0; i < n; ++i)
    palette->palPalEntry[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
  palette_.Reset(CreatePalette(palette));
}

void CDib::Draw(HDC dc, const logic::PictureRect& destination, const logic::PictureRect& source) const {
  if (Empty()) return;
  HPALETTE previous = palette_ ? SelectPalette(dc, palette_.Get(), TRUE) : nullptr;
  SetStretchBltMode(dc, HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, destination.x, destination.y, destination.width, destination.height, source.x, source.y,
                source.width, source.height, bits_.data(), reinterpret_cast<const BITMAPINFO*>(info_.data()),
                DIB_RGB_COLORS, SRCCOPY);
  if (previous) SelectPalette(dc, previous, TRUE);
}
