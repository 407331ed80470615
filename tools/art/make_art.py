#!/usr/bin/env python3
"""Draws the configurator's resource pictures into an output folder.

Rail buttons (40 x 39, 24 bits): one picture per page, drawn once on the
rail's grey (normal) and once on white (selected). Also the program icon
(16, 32, 48 and 256 pixels).
Everything is drawn here from simple shapes; nothing is copied.
"""
import os
import struct
import sys

from icofile import write_ico

GREY = (128, 128, 128)
WHITE = (255, 255, 255)


class Picture:
    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self.px = [[background] * width for _ in range(height)]

    def put(self, x, y, colour, alpha=1.0):
        if 0 <= x < self.w and 0 <= y < self.h:
            if alpha >= 1.0:
                self.px[y][x] = colour
            else:
                old = self.px[y][x]
                self.px[y][x] = tuple(int(o + (c - o) * alpha) for o, c in zip(old, colour))

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1):
            self.put(x, y0, colour)
            self.put(x, y1 - 1, colour)
        for y in range(y0, y1):
            self.put(x0, y, colour)
            self.put(x1 - 1, y, colour)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            for x in range(x0, x1):
                self.put(x, y, c)

    def disc(self, cx, cy, r, colour):
        """A filled circle with a soft edge."""
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if d <= r - 0.5:
                    self.put(x, y, colour)
                elif d < r + 0.5:
                    self.put(x, y, colour, r + 0.5 - d)

    def ring(self, cx, cy, r, width, colour):
        for y in range(int(cy - r - 1), int(cy + r + 2)):
            for x in range(int(cx - r - 1), int(cx + r + 2)):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                edge = min(d - (r - width), r - d)
                if edge >= 0.5:
                    self.put(x, y, colour)
                elif edge > -0.5:
                    self.put(x, y, colour, edge + 0.5)

    def line(self, x0, y0, x1, y1, colour, width=1.0):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2, colour)

    def triangle(self, pts, colour):
        (ax, ay), (bx, by), (cx, cy) = pts
        for y in range(self.h):
            for x in range(self.w):
                px, py = x + 0.5, y + 0.5
                d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by)
                d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy)
                d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay)
                neg = d1 < 0 or d2 < 0 or d3 < 0
                pos = d1 > 0 or d2 > 0 or d3 > 0
                if not (neg and pos):
                    self.put(x, y, colour)

    def save_bmp(self, path):
        row = self.w * 3
        pad = (4 - row % 4) % 4
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            for r, g, b in self.px[y]:
                data += bytes((b, g, r))
            data += b"\0" * pad
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + data)


class Fitted:
    """Draws a painter's 40 x 39 design smaller into part of a picture.

    The rail's two-line captions ("Per Application") rise into the lower
    part of the 40 x 39 cell, so every rail picture keeps to the rows above
    them. The design is drawn four times finer than the picture and then
    averaged down, so the smaller shapes keep soft edges.
    """

    FINE = 4

    def __init__(self, width, height, background, scale, dx, dy):
        self.w, self.h, self.background = width, height, background
        self.k, self.dx, self.dy = scale, dx, dy
        self.fine = Picture(width * self.FINE, height * self.FINE, background)

    def X(self, x):
        return (x * self.k + self.dx) * self.FINE

    def Y(self, y):
        return (y * self.k + self.dy) * self.FINE

    def length(self, d):
        return d * self.k * self.FINE

    def box(self, x0, y0, x1, y1):
        return int(round(self.X(x0))), int(round(self.Y(y0))), int(round(self.X(x1))), int(round(self.Y(y1)))

    def put(self, x, y, colour, alpha=1.0):
        x0, y0, x1, y1 = self.box(x, y, x + 1, y + 1)
        for fy in range(y0, y1):
            for fx in range(x0, x1):
                self.fine.put(fx, fy, colour, alpha)

    def rect(self, x0, y0, x1, y1, colour):
        self.fine.rect(*self.box(x0, y0, x1, y1), colour)

    def frame(self, x0, y0, x1, y1, colour):
        for edge in ((x0, y0, x1, y0 + 1), (x0, y1 - 1, x1, y1), (x0, y0, x0 + 1, y1), (x1 - 1, y0, x1, y1)):
            self.rect(*edge, colour)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        self.fine.vgradient(*self.box(x0, y0, x1, y1), top, bottom)

    def disc(self, cx, cy, r, colour):
        self.fine.disc(self.X(cx), self.Y(cy), self.length(r), colour)

    def ring(self, cx, cy, r, width, colour):
        self.fine.ring(self.X(cx), self.Y(cy), self.length(r), self.length(width), colour)

    def line(self, x0, y0, x1, y1, colour, width=1.0):
        self.fine.line(self.X(x0), self.Y(y0), self.X(x1), self.Y(y1), colour, self.length(width))

    def triangle(self, pts, colour):
        self.fine.triangle([(self.X(x), self.Y(y)) for x, y in pts], colour)

    def picture(self):
        p = Picture(self.w, self.h, self.background)
        n = self.FINE * self.FINE
        for y in range(self.h):
            for x in range(self.w):
                cells = [self.fine.px[y * self.FINE + j][x * self.FINE + i]
                         for j in range(self.FINE) for i in range(self.FINE)]
                p.px[y][x] = tuple(sum(c[k] for c in cells) // n for k in range(3))
        return p


# The rail designs span rows 5 to 37 of their cell; drawn at three quarters
# of their size from row 1, they end at row 25, above a two-line caption.
RAIL_SCALE, RAIL_DX, RAIL_DY = 0.75, 5.0, -2.75


def shadow(p, x0, y0, x1, y1):
    for y in range(y0 + 2, y1 + 2):
        for x in range(x0 + 2, x1 + 2):
            p.put(x, y, (0, 0, 0), 0.18)


def draw_skins(p):
    """Two stacked skinned windows: the page of skins."""
    shadow(p, 3, 5, 27, 25)
    p.rect(3, 5, 27, 25, (235, 238, 245))
    p.vgradient(3, 5, 27, 11, (240, 120, 60), (190, 60, 30))
    p.frame(3, 5, 27, 25, (90, 40, 20))
    shadow(p, 12, 13, 37, 35)
    p.rect(12, 13, 37, 35, (250, 250, 252))
    p.vgradient(12, 13, 37, 20, (90, 160, 250), (30, 80, 190))
    p.frame(12, 13, 37, 35, (20, 50, 120))
    for i, c in enumerate([(250, 90, 80), (250, 200, 70), (90, 200, 90)]):
        p.disc(33 - i * 5, 16.5, 1.7, c)
    p.rect(15, 23, 34, 25, (170, 190, 225))
    p.rect(15, 27, 29, 29, (200, 210, 230))
    p.rect(15, 31, 31, 33, (200, 210, 230))


def draw_settings(p):
    """Tick boxes and sliders: the engine's switches."""
    for i, y in enumerate((6, 16, 26)):
        p.rect(5, y, 14, y + 9, WHITE)
        p.frame(5, y, 14, y + 9, (40, 40, 40))
        if i != 1:
            p.line(7, y + 4.5, 9, y + 7, (30, 140, 50), 1.6)
            p.line(9, y + 7, 13, y + 1.5, (30, 140, 50), 1.6)
        p.rect(17, y + 3, 36, y + 6, (70, 110, 190) if i != 1 else (160, 160, 170))
    p.disc(30, 10.5, 3, (250, 250, 250))
    p.ring(30, 10.5, 3, 1, (40, 60, 120))


def draw_backgrounds(p):
    """A framed landscape: background pictures."""
    shadow(p, 4, 6, 36, 33)
    p.vgradient(4, 6, 36, 33, (120, 190, 250), (210, 235, 255))
    p.disc(28, 13, 4, (255, 210, 60))
    p.triangle([(4, 33), (16, 14), (28, 33)], (70, 130, 80))
    p.triangle([(16, 33), (27, 19), (38, 33)], (40, 100, 60))
    p.triangle([(13, 18.5), (16, 14), (19, 18.5)], (245, 245, 250))
    p.rect(4, 30, 36, 33, (60, 120, 60))
    p.frame(4, 6, 36, 33, (110, 70, 30))
    p.frame(5, 7, 35, 32, (180, 130, 60))


def draw_gear(p, cx, cy, r, colour):
    import math
    for k in range(8):
        a = k * math.pi / 4
        p.disc(cx + math.cos(a) * r, cy + math.sin(a) * r, 2.0, colour)
    p.disc(cx, cy, r, colour)
    p.disc(cx, cy, r * 0.45, (235, 235, 235))


def draw_per_app(p):
    """An application window with a gear: rules per application."""
    shadow(p, 3, 5, 30, 29)
    p.rect(3, 5, 30, 29, (248, 248, 250))
    p.vgradient(3, 5, 30, 11, (120, 120, 135), (70, 70, 85))
    p.frame(3, 5, 30, 29, (50, 50, 60))
    p.rect(6, 14, 20, 16, (190, 195, 210))
    p.rect(6, 19, 24, 21, (190, 195, 210))
    p.rect(6, 24, 17, 26, (190, 195, 210))
    draw_gear(p, 28.5, 27.5, 6, (230, 140, 30))


def draw_system(p):
    """A monitor on its stand: start-up and system options."""
    shadow(p, 5, 5, 35, 27)
    p.rect(5, 5, 35, 27, (45, 45, 55))
    p.vgradient(7, 7, 33, 25, (60, 140, 230), (20, 60, 150))
    p.disc(20, 16, 5, (250, 250, 255))
    p.ring(20, 16, 5, 1.3, (20, 60, 150))
    p.rect(19, 9, 21, 16, (250, 250, 255))
    p.rect(17, 27, 23, 31, (90, 90, 100))
    p.rect(12, 31, 28, 34, (70, 70, 80))


RAIL = [
    # (normal id, selected id, painter)
    (131, 132, draw_skins),
    (134, 133, draw_settings),
    (135, 136, draw_backgrounds),
    (130, 129, draw_per_app),
    (138, 137, draw_system),
]


MAGENTA = (255, 0, 255)


def keyed(painter, w=39, h=38):
    """A picture on the magenta key: drawn on white with soft edges, then
    every untouched (pure white) pixel becomes the key colour."""
    p = Picture(w, h, WHITE)
    painter(p)
    p.px = [[MAGENTA if c == WHITE else c for c in row] for row in p.px]
    return p


def draw_preset_exclusion(p):
    """A red cross in a red square: an application the maker excludes."""
    red, dark = (215, 40, 40), (150, 20, 20)
    p.rect(4, 4, 35, 35, (252, 236, 236))
    p.frame(4, 4, 35, 35, dark)
    p.frame(5, 5, 34, 34, red)
    p.line(11, 11, 28, 28, red, 4.0)
    p.line(28, 11, 11, 28, red, 4.0)


def draw_logo(w, h):
    """The product logo on the System page: layered window frames on a sky."""
    p = Picture(w, h, WHITE)
    p.vgradient(0, 0, w, h, (30, 70, 160), (90, 160, 240))
    for i, (top, bottom) in enumerate([((250, 140, 70), (200, 70, 30)),
                                       ((120, 200, 120), (40, 130, 60)),
                                       ((250, 250, 255), (200, 215, 240))]):
        x0, y0 = 18 + i * 34, 12 + i * 8
        shadow(p, x0, y0, x0 + 90, y0 + 44)
        p.rect(x0, y0, x0 + 90, y0 + 44, (245, 247, 252))
        p.vgradient(x0, y0, x0 + 90, y0 + 10, top, bottom)
        p.frame(x0, y0, x0 + 90, y0 + 44, (20, 40, 90))
    for k in range(5):
        p.disc(210 + k * 12, 38 - (k % 2) * 10, 5 - k * 0.5, (255, 255, 255))
    return p


def draw_banner(w, h):
    """A narrow strip under the logo."""
    p = Picture(w, h, WHITE)
    p.vgradient(0, 0, w, h, (200, 215, 240), (120, 150, 210))
    for x in range(0, w, 14):
        p.disc(x + 7, h / 2, 2.5, (255, 255, 255))
    return p


def draw_wizard(w, h):
    """The side picture of the setup's welcome and finish pages: skinned
    windows stacked on a deep blue sky."""
    p = Picture(w, h, WHITE)
    p.vgradient(0, 0, w, h, (18, 40, 105), (70, 130, 215))
    looks = [((250, 140, 70), (200, 70, 30)), ((120, 200, 120), (40, 130, 60)), ((110, 180, 255), (30, 90, 200))]
    for i, (top, bottom) in enumerate(looks):
        x0, y0 = 14 + i * 18, 40 + i * 44
        x1, y1 = x0 + 104, y0 + 78
        shadow(p, x0, y0, x1, y1)
        p.rect(x0, y0, x1, y1, (245, 247, 252))
        p.vgradient(x0, y0, x1, y0 + 14, top, bottom)
        p.frame(x0, y0, x1, y1, (20, 40, 90))
        for k, c in enumerate([(250, 90, 80), (250, 200, 70), (90, 200, 90)]):
            p.disc(x1 - 8 - k * 9, y0 + 7, 3, c)
        for k, width in enumerate((60, 74, 46)):
            p.rect(x0 + 8, y0 + 24 + k * 12, x0 + 8 + width, y0 + 29 + k * 12, (185, 198, 225))
    for k in range(7):
        p.disc(24 + k * 20, 262 - (k % 2) * 14, 5 - (k % 3), (255, 255, 255))
    return p


def icon_rows(size):
    """The program icon, a skinned window, drawn on a 32-unit grid and scaled:
    rows of (r, g, b, a), top first."""
    p = Picture(size, size, (0, 0, 0))
    alpha = [[0] * size for _ in range(size)]
    s = size / 32.0

    def box(x0, y0, x1, y1, top, bottom=None):
        x0, y0, x1, y1 = int(x0 * s), int(y0 * s), int(x1 * s), int(y1 * s)
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            c = top if bottom is None else tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            for x in range(x0, x1):
                p.px[y][x] = c
                alpha[y][x] = 255

    box(2, 4, 30, 28, (30, 60, 130))
    box(3, 5, 29, 11, (110, 180, 255), (30, 90, 200))
    box(3, 11, 29, 27, (250, 250, 252))
    box(6, 14, 20, 17, (255, 150, 60))
    box(6, 19, 25, 21, (180, 195, 225))
    box(6, 23, 17, 25, (180, 195, 225))
    if size >= 48:  # room for the caption buttons
        for i, colour in enumerate(((250, 90, 80), (250, 200, 70), (90, 200, 90))):
            box(25.5 - i * 3, 6.5, 27 - i * 3, 8, colour)
    return [[p.px[y][x] + (alpha[y][x],) for x in range(size)] for y in range(size)]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for normal, selected, painter in RAIL:
        for ident, background in ((normal, GREY), (selected, WHITE)):
            p = Fitted(40, 39, background, RAIL_SCALE, RAIL_DX, RAIL_DY)
            painter(p)
            p.picture().save_bmp(os.path.join(out, "rail%d.bmp" % ident))
    write_ico(os.path.join(out, "mwconfig.ico"), [(n, icon_rows(n)) for n in (256, 48, 32, 16)])
    draw_logo(280, 77).save_bmp(os.path.join(out, "logo151.bmp"))
    draw_banner(280, 18).save_bmp(os.path.join(out, "banner153.bmp"))
    draw_wizard(164, 314).save_bmp(os.path.join(out, "setup-wizard.bmp"))
    keyed(draw_preset_exclusion).save_bmp(os.path.join(out, "perapp146.bmp"))
    keyed(draw_per_app).save_bmp(os.path.join(out, "perapp147.bmp"))


if __name__ == "__main__":
    main()
