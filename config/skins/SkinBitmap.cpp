#include "config/skins/SkinBitmap.h"

#include <algorithm>

#include "logic/bmp/BmpFile.h"
#include "logic/skins/SkinPaths.h"

namespace {

// Far more than any skin picture or wallpaper the reader accepts.
constexpr LONGLONG kLargestPictureFile = 80LL << 20;

// Headers and the largest colour table, beside the pixels.
constexpr LONGLONG kHeaderSlack = 64LL << 10;

// The most bytes a picture within `limits` can take: at most 32 bits a pixel.
LONGLONG LargestFile(const PictureLimits& limits) {
  if (limits.maxWidth <= 0 || limits.maxHeight <= 0) return kLargestPictureFile;
  return std::min(kLargestPictureFile, kHeaderSlack + 4LL * limits.maxWidth * limits.maxHeight);
}

bool WithinLimits(const logic::BmpImage& image, const PictureLimits& limits) {
  return (limits.maxWidth <= 0 || image.width <= limits.maxWidth) &&
         (limits.maxHeight <= 0 || image.height <= limits.maxHeight);
}

bool ReadPictureFile(const std::string& path, std::string* bytes, LONGLONG largest = kLargestPictureFile) {
  if (!logic::FitsPathLimit(path)) return false;
  fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 || size.QuadPart > largest)
    return false;
  bytes->resize(static_cast<std::size_t>(size.QuadPart));
  DWORD got = 0;
  if (!ReadFile(file.Get(), bytes->data(), static_cast<DWORD>(bytes->size()), &got, nullptr)) return false;
  bytes->resize(got);
  return true;
}

}  // namespace

SkinPicture LoadSkinBitmap(const std::string& path, const PictureLimits& limits) {
  SkinPicture picture;
  std::string bytes;
  logic::BmpImage image;
  if (!ReadPictureFile(path, &bytes, LargestFile(limits)) || logic::ReadBmp(bytes, &image) != logic::BmpProblem::None ||
      !WithinLimits(image, limits))
    return picture;
  fw::WindowDc screen(nullptr);
  fw::Bitmap bitmap(CreateCompatibleBitmap(screen.Get(), image.width, image.height));
  if (!bitmap) return picture;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(image.info.data());
  if (SetDIBits(screen.Get(), bitmap.Get(), 0, static_cast<UINT>(image.height), bytes.data() + image.pixelOffset, info,
                DIB_RGB_COLORS) == 0)
    return picture;
  picture.bitmap = std::move(bitmap);
  picture.width = image.width;
  picture.height = image.height;
  return picture;
}

bool IsAcceptedBitmapFile(const std::string& path) {
  std::string bytes;
  logic::BmpImage image;
  return ReadPictureFile(path, &bytes) && logic::ReadBmp(bytes, &image) == logic::BmpProblem::None;
}
