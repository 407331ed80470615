#include "tools/skingen/TitleBar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace skingen {
namespace {

struct Vec {
  float x, y;
};

float Length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Signed distances (negative inside) of the shapes we draw.
float RoundBox(Vec p, Vec centre, Vec half, float radius) {
  Vec q{std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius};
  Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float Circle(Vec p, Vec centre, float radius) { return Length({p.x - centre.x, p.y - centre.y}) - radius; }
float Segment(Vec p, Vec a, Vec b, float thickness) {
  Vec pa{p.x - a.x, p.y - a.y}, ba{b.x - a.x, b.y - a.y};
  float h = std::clamp((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y), 0.0f, 1.0f);
  return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - thickness / 2;
}
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Pseudo-random but repeatable noise, so every run draws the same pictures.
float Noise(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

Colour Gradient(const std::vector<std::pair<float, Colour>>& stops, float t) {
  if (stops.empty()) return Rgb(128, 128, 128);
  if (t <= stops.front().first) return stops.front().second;
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].first) {
      float span = stops[i].first - stops[i - 1].first;
      return Mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1);
    }
  return stops.back().second;
}

// Paints a shape given by its distance function over (x0..x1, y0..y1),
// colouring each covered pixel with `paint`.
void FillShape(Picture& pic, int x0, int y0, int x1, int y1, const std::function<float(Vec)>& distance,
               const std::function<Colour(Vec)>& paint, float opacity = 1) {
  for (int y = std::max(y0, 0); y <= std::min(y1, pic.Height() - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, pic.Width() - 1); ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float cover = Coverage(distance(p));
      if (cover > 0) pic.Blend(x, y, paint(p), cover * opacity);
    }
}

Colour Textured(Texture texture, Colour base, int x, int y, int height) {
  switch (texture) {
    case Texture::None: return base;
    case Texture::Brushed: {
      float streak = Noise(x / 7, y, 3) * 0.5f + Noise(x, y, 5) * 0.5f;
      return Mix(base, streak > 0.5f ? Lighten(base, 0.25f) : Darken(base, 0.12f), std::fabs(streak - 0.5f) * 0.9f);
    }
    case Texture::Carbon: {
      bool weave = ((x / 3) + (y / 3)) % 2 == 0;
      float shade = weave ? 0.10f : -0.06f;
      if ((x + y) % 3 == 0) shade += 0.05f;
      return shade > 0 ? Lighten(base, shade) : Darken(base, -shade);
    }
    case Texture::Grain: {
      float wave = std::sin(x * 0.09f + std::sin(y * 0.35f) * 2.2f + Noise(x / 11, y / 4, 9) * 1.5f);
      return wave > 0 ? Lighten(base, wave * 0.10f) : Darken(base, -wave * 0.14f);
    }
    case Texture::Stars: {
      float n = Noise(x, y, 17);
      if (n > 0.985f && y > 2 && y < height - 3) return Lighten(base, 0.55f + (n - 0.985f) * 20);
      return base;
    }
    case Texture::Scanlines: return (y % 2) ? Darken(base, 0.08f) : base;
  }
  return base;
}

void DrawGlyphs(Picture& pic, ButtonLook look, int which, Vec c, float size, Colour glyph, float opacity) {
  // which: 0 minimise, 1 maximise, 2 close.
  const float t = std::max(1.4f, size * 0.13f);
  const float g = size * 0.22f;
  std::function<float(Vec)> shape;
  if (which == 0) {
    shape = [=](Vec p) { return Segment(p, {c.x - g, c.y + g * 0.8f}, {c.x + g, c.y + g * 0.8f}, t); };
  } else if (which == 1) {
    shape = [=](Vec p) { return std::fabs(RoundBox(p, c, {g, g}, 0.5f)) - t / 2; };
  } else {
    shape = [=](Vec p) {
      return std::min(Segment(p, {c.x - g, c.y - g}, {c.x + g, c.y + g}, t),
                      Segment(p, {c.x - g, c.y + g}, {c.x + g, c.y - g}, t));
    };
  }
  (void)look;
  int r = static_cast<int>(size);
  FillShape(pic, static_cast<int>(c.x) - r, static_cast<int>(c.y) - r, static_cast<int>(c.x) + r,
            static_cast<int>(c.y) + r, shape, [=](Vec) { return glyph; }, opacity);
}

void DrawButton(Picture& pic, const TitleLook& look, int which, Vec c, float size, bool active) {
  Colour colours[3] = {look.minColour, look.maxColour, look.closeColour};
  Colour base = colours[which];
  if (!active) base = Lighten(Desaturate(base, 0.85f), 0.25f);
  const float r = size / 2;
  const int x0 = static_cast<int>(c.x - r) - 2, x1 = static_cast<int>(c.x + r) + 2;
  const int y0 = static_cast<int>(c.y - r) - 2, y1 = static_cast<int>(c.y + r) + 2;
  Colour glyph = active ? look.glyph : Lighten(Desaturate(look.glyph, 0.8f), 0.2f);
  switch (look.buttons) {
    case ButtonLook::Gel: {
      auto body = [=](Vec p) { return Circle(p, c, r); };
      FillShape(pic, x0, y0, x1, y1, body, [=](Vec p) {
        float t = std::clamp((p.y - (c.y - r)) / size, 0.0f, 1.0f);
        return Mix(Darken(base, 0.15f), Lighten(base, 0.35f), t);  // lit from below, like glass
      });
      FillShape(pic, x0, y0, x1, y1, [=](Vec p) { return std::fabs(Circle(p, c, r)) - 0.6f; },
                [=](Vec) { return Darken(base, 0.45f); }, 0.9f);
      // The glass highlight: a small ellipse near the top.
      FillShape(pic, x0, y0, x1, y1,
                [=](Vec p) { return Circle({c.x + (p.x - c.x) * 0.75f, p.y}, {c.x, c.y - r * 0.45f}, r * 0.45f); },
                [=](Vec) { return Rgb(255, 255, 255); }, active ? 0.7f : 0.45f);
      if (which == 2 && active) DrawGlyphs(pic, look.buttons, which, c, size * 0.8f, Darken(base, 0.6f), 0.6f);
      break;
    }
    case ButtonLook::Flat: {
      FillShape(pic, x0, y0, x1, y1, [=](Vec p) { return RoundBox(p, c, {r, r}, 3); },
                [=](Vec) { return base; });
      DrawGlyphs(pic, look.buttons, which, c, size, glyph, 1);
      break;
    }
    case ButtonLook::Classic: {
      Colour face = active ? Rgb(212, 208, 200) : Rgb(222, 220, 216);
      int bx0 = static_cast<int>(c.x - r), by0 = static_cast<int>(c.y - r + 1);
      int bx1 = static_cast<int>(c.x + r) - 1, by1 = static_cast<int>(c.y + r) - 2;
      for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
          Colour px = face;
          if (x == bx0 || y == by0) px = Rgb(255, 255, 255);
          if (x == bx1 || y == by1) px = Rgb(64, 64, 64);
          else if (x == bx1 - 1 || y == by1 - 1) px = Rgb(128, 128, 128);
          pic.Set(x, y, px);
        }
      DrawGlyphs(pic, look.buttons, which, {c.x - 0.5f, c.y - 0.5f}, size * 0.9f,
                 active ? Rgb(0, 0, 0) : Rgb(128, 128, 128), 1);
      break;
    }
    case ButtonLook::Ring: {
      FillShape(pic, x0, y0, x1, y1, [=](Vec p) { return std::fabs(Circle(p, c, r - 0.5f)) - 0.7f; },
                [=](Vec) { return which == 2 ? base : glyph; });
      DrawGlyphs(pic, look.buttons, which, c, size * 0.85f, which == 2 ? base : glyph, 1);
      break;
    }
    case ButtonLook::Pill: {
      if (which == 2) {
        Vec wide{c.x - r * 0.4f, c.y};
        FillShape(pic, x0 - static_cast<int>(r), y0, x1, y1,
                  [=](Vec p) { return RoundBox(p, wide, {r * 1.4f, r * 0.85f}, r * 0.85f); },
                  [=](Vec p) { return Mix(Lighten(base, 0.2f), base, std::clamp((p.y - c.y + r) / size, 0.f, 1.f)); });
        DrawGlyphs(pic, look.buttons, which, wide, size * 0.95f, glyph, 1);
      } else {
        DrawGlyphs(pic, look.buttons, which, c, size * 0.95f, glyph, 0.9f);
      }
      break;
    }
  }
}

void DrawIcon(Picture& pic, const TitleLook& look, Vec c, float size, bool active) {
  Colour base = active ? look.iconColour : Lighten(Desaturate(look.iconColour, 0.8f), 0.2f);
  const float r = size / 2;
  const int x0 = static_cast<int>(c.x - r) - 2, x1 = static_cast<int>(c.x + r) + 2;
  const int y0 = static_cast<int>(c.y - r) - 2, y1 = static_cast<int>(c.y + r) + 2;
  auto shaded = [=](Vec p) {
    float t = std::clamp((p.y - (c.y - r)) / size, 0.0f, 1.0f);
    return Mix(Lighten(base, 0.45f), Darken(base, 0.25f), t);
  };
  switch (look.icon) {
    case IconLook::Orb:
      FillShape(pic, x0, y0, x1, y1, [=](Vec p) { return Circle(p, c, r); }, shaded);
      FillShape(pic, x0, y0, x1, y1, [=](Vec p) { return Circle(p, {c.x - r * 0.3f, c.y - r * 0.35f}, r * 0.3f); },
                [=](Vec) { return Rgb(255, 255, 255); }, 0.75f);
      break;
    case IconLook::Diamond:
      FillShape(pic, x0, y0, x1, y1,
                [=](Vec p) { return (std::fabs(p.x - c.x) + std::fabs(p.y - c.y) - r) * 0.7071f; }, shaded);
      FillShape(pic, x0, y0, x1, y1,
                [=](Vec p) { return (std::fabs(p.x - c.x) + std::fabs(p.y - c.y + r * 0.35f) - r * 0.4f) * 0.7071f; },
                [=](Vec) { return Rgb(255, 255, 255); }, 0.5f);
      break;
    case IconLook::Window:
      FillShape(pic, x0, y0, x1, y1, [=](Vec p) { return RoundBox(p, c, {r, r * 0.85f}, 1.5f); },
                [=](Vec) { return Rgb(250, 250, 250); });
      FillShape(pic, x0, y0, x1, y1,
                [=](Vec p) { return RoundBox(p, {c.x, c.y - r * 0.55f}, {r, r * 0.3f}, 1.0f); },
                [=](Vec) { return base; });
      FillShape(pic, x0, y0, x1, y1, [=](Vec p) { return std::fabs(RoundBox(p, c, {r, r * 0.85f}, 1.5f)) - 0.5f; },
                [=](Vec) { return Darken(base, 0.4f); });
      break;
    case IconLook::Leaf: {
      // Two overlapping discs make a leaf pointing up-right, with its vein.
      const float off = r * 0.5f, big = r * 1.45f;
      FillShape(pic, x0, y0, x1, y1,
                [=](Vec p) {
                  return std::max(Circle(p, {c.x - off, c.y - off}, big), Circle(p, {c.x + off, c.y + off}, big));
                },
                shaded);
      FillShape(pic, x0, y0, x1, y1,
                [=](Vec p) { return Segment(p, {c.x - r * 0.6f, c.y + r * 0.6f}, {c.x + r * 0.45f, c.y - r * 0.45f}, 1.1f); },
                [=](Vec) { return Darken(base, 0.5f); }, 0.85f);
      break;
    }
  }
}

}  // namespace

Picture DrawTitleBar(const TitleLook& look, int width, int height, bool active) {
  Picture pic(width, height);
  const float radius = static_cast<float>(look.cornerRadius);
  // The window's top edge: rounded top corners, square bottom ones (the
  // shape continues below the picture).
  const Vec centre{width / 2.0f, (height + radius + 2) / 2.0f};
  const Vec half{width / 2.0f, (height + radius + 2) / 2.0f};
  auto shape = [&](Vec p) { return RoundBox(p, centre, half, radius); };
  const Colour neutral = Rgb(236, 236, 236);  // what partly covered corner pixels are mixed with
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Vec p{x + 0.5f, y + 0.5f};
      float d = shape(p);
      float cover = Coverage(d);
      if (cover < 0.35f) {
        pic.SetKey(x, y);
        continue;
      }
      float t = static_cast<float>(y) / std::max(height - 1, 1);
      Colour c = Gradient(look.gradient, t);
      if (look.gloss > 0) {
        const float split = 0.5f;
        if (t < split)
          c = Lighten(c, look.gloss * (0.42f - 0.25f * t / split));
        else
          c = Darken(c, look.gloss * 0.06f * (1 - (t - split) / (1 - split)));
      }
      c = Textured(look.texture, c, x, y, height);
      if (!active) c = Lighten(Desaturate(c, 0.75f), 0.22f);
      if (d > -1.2f) c = Mix(c, active ? look.outline : Lighten(look.outline, 0.35f), 0.85f);
      else if (d > -2.2f && t < 0.5f) c = Lighten(c, 0.30f);  // the lit inner edge
      if (look.accentLine && y >= height - 2) c = active ? look.accent : Lighten(Desaturate(look.accent, 0.8f), 0.3f);
      if (cover < 1) c = Mix(neutral, c, cover);
      pic.Set(x, y, c);
    }
  }
  const float iconSize = std::min(16.0f, height - 10.0f);
  DrawIcon(pic, look, {8 + radius * 0.3f + iconSize / 2, height / 2.0f + 0.5f}, iconSize, active);
  const float size = std::min(18.0f, height - 11.0f);
  const float gap = look.buttons == ButtonLook::Gel ? 4.0f : 3.0f;
  float x = width - 7 - radius * 0.3f - size / 2;
  for (int which = 2; which >= 0; --which) {
    DrawButton(pic, look, which, {x, height / 2.0f + 0.5f}, size, active);
    x -= size + gap + (look.buttons == ButtonLook::Pill && which == 2 ? size * 0.6f : 0);
  }
  return pic;
}

Picture TitleBarFrames(const TitleLook& look, int width, int frameHeight) {
  Picture pic(width, frameHeight * 2);
  pic.Paste(DrawTitleBar(look, width, frameHeight, true), 0, 0);
  pic.Paste(DrawTitleBar(look, width, frameHeight, false), 0, frameHeight);
  return pic;
}

Picture DrawBasicTitle(Colour left, Colour right, int width, int height) {
  Picture pic(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pic.Set(x, y, Mix(left, right, static_cast<float>(x) / std::max(width - 1, 1)));
  return pic;
}

Picture DrawWallpaper(Colour top, Colour bottom, int width, int height) {
  Picture pic(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Colour c = Mix(top, bottom, static_cast<float>(y) / std::max(height - 1, 1));
      float n = Noise(x, y, 29);
      if (n > 0.996f) c = Lighten(c, 0.8f);
      pic.Set(x, y, c);
    }
  return pic;
}

}  // namespace skingen
