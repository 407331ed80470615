#include "logic/options/BackgroundLayout.h"

#include <algorithm>
#include <cstdint>

namespace logic {

ButtonPicture PlaceButtonPicture(int w, int h, int bw, int bh, bool topHalfOnly) {
  ButtonPicture p;
  if (bw <= 0 || bh <= 0) return p;
  p.sourceWidth = bw;
  p.sourceHeight = topHalfOnly ? bh / 2 : bh;
  p.target.width = std::min(bw, w - 20);
  p.target.height = std::min(p.sourceHeight, h - 30);
  p.target.x = (w - p.target.width) / 2;
  p.target.y = (h - p.target.height - 20) / 2;
  return p;
}

PictureRect FitInside(int left, int top, int width, int height, int bw, int bh) {
  PictureRect r;
  if (bw <= 0 || bh <= 0 || width <= 0 || height <= 0) return r;
  // Single precision, as the comparison has always been made: which side
  // limits the picture decides ties toward the full width.
  const float heightRatio = static_cast<float>(height) / static_cast<float>(bh);
  const float widthRatio = static_cast<float>(width) / static_cast<float>(bw);
  if (heightRatio >= widthRatio) {
    r.width = width;
    r.height = static_cast<int>(std::int64_t{width} * bh / bw);
    r.x = left;
    r.y = top + (height - r.height) / 2;
  } else {
    r.height = height;
    r.width = static_cast<int>(std::int64_t{height} * bw / bh);
    r.x = left + (width - r.width) / 2;
    r.y = top;
  }
  return r;
}

}  // namespace logic
