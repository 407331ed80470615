#include "SkinBitmap.h"

#include <cstring>
#include <vector>

#include "DibLayout.h"

namespace skin {
namespace {

// Far more than any picture ReadDibLayout accepts needs.
constexpr LONGLONG kMaxFileSize = 80ll * 1024 * 1024;

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart > kMaxFileSize) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  DWORD read = 0;
  if (!bytes.empty() &&
      (!ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) ||
       read != bytes.size()))
    return {};
  return bytes;
}

// A BITMAPINFO of our own making that describes the checked file: plain
// header, masks, and a full palette (missing entries black), so GDI reads
// nothing from the file but the pixel rows, and a pixel index beyond the
// file's palette still names an entry.
struct SourceInfo {
  BITMAPINFOHEADER header;
  RGBQUAD table[256];  // masks (3 DWORDs) or palette
};

void DescribeSource(const DibLayout& dib, const std::uint8_t* file, SourceInfo& info) {
  std::memset(&info, 0, sizeof info);
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = dib.width;
  info.header.biHeight = dib.height;
  info.header.biPlanes = 1;
  info.header.biBitCount = dib.bitCount;
  info.header.biCompression = dib.bitFields ? BI_BITFIELDS : BI_RGB;
  if (dib.bitFields) {
    std::memcpy(info.table, dib.masks, sizeof dib.masks);
  } else if (dib.bitCount <= 8) {
    info.header.biClrUsed = 1u << dib.bitCount;
    std::memcpy(info.table, file + dib.paletteOffset, 4u * dib.paletteEntries);
  }
}

}  // namespace

SkinBitmap LoadSkinBitmap(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  const auto dib = ReadDibLayout(bytes.data(), bytes.size());
  if (!dib) return {};

  SourceInfo source;
  DescribeSource(*dib, bytes.data(), source);
  const int rows = dib->height < 0 ? -dib->height : dib->height;

  BITMAPINFO target{};
  target.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  target.bmiHeader.biWidth = dib->width;
  target.bmiHeader.biHeight = -rows;  // top-down
  target.bmiHeader.biPlanes = 1;
  target.bmiHeader.biBitCount = 32;
  target.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  SkinBitmap result;
  result.bitmap.Reset(CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!result.bitmap) return {};
  fw::MemoryDc dc(CreateCompatibleDC(nullptr));
  if (!dc) return {};
  const int copied = SetDIBits(dc.Get(), result.bitmap.Get(), 0, static_cast<UINT>(rows),
                               bytes.data() + dib->bitsOffset,
                               reinterpret_cast<const BITMAPINFO*>(&source), DIB_RGB_COLORS);
  if (copied != rows) return {};
  result.width = dib->width;
  result.height = rows;
  return result;
}

}  // namespace skin
