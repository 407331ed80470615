// Geometry of the background pictures: where a bitmap lands on one of the
// Backgrounds page's picture buttons, and how the file dialog's preview fits
// a bitmap inside its area.
#pragma once

namespace logic {

struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Visible() const { return width > 0 && height > 0; }
};

// A picture button of w x h pixels shows the source rectangle (0, 0,
// sourceWidth, sourceHeight) of a bw x bh bitmap in `target`. The bottom 20
// pixels hold the caption. Width and height are each cut to the room there
// is (w - 20, h - 30) by itself, never enlarged; the Explorer button shows
// only the top half of the rows.
struct ButtonPicture {
  int sourceWidth = 0;
  int sourceHeight = 0;
  PictureRect target;
};
ButtonPicture PlaceButtonPicture(int w, int h, int bw, int bh, bool topHalfOnly);

// The preview's picture: the whole bitmap scaled to fill the area
// (left, top, width x height) in one direction and centred in the other,
// proportions kept, small pictures enlarged. An empty bitmap gives nothing.
PictureRect FitInside(int left, int top, int width, int height, int bw, int bh);

}  // namespace logic
