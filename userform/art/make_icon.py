#!/usr/bin/env python3
"""Draws MWUser's program icon: a details slip (paper with a blue header
band, a person and three written lines) at 16, 32, 48 and 256 pixels,
32-bit with alpha, and writes it as an .ico file.

    make_icon.py <output.ico>
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'art'))
from icofile import write_ico  # noqa: E402

SUPERSAMPLE = 4

PAPER = (250, 249, 243)
BAND = (38, 84, 160)
PERSON = (22, 138, 128)
LINES = (140, 146, 160)
EDGE = (72, 78, 104)
SHADOW = (0, 0, 0)


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def ring(outer, inner):
    return lambda x, y: outer(x, y) and not inner(x, y)


def layers(size):
    """Shapes in unit coordinates, back to front. Small sizes drop detail
    that would only blur."""
    edge = max(1.0 / size, 0.025)
    paper = rounded_rect(0.06, 0.08, 0.90, 0.90, 0.09)
    inner = rounded_rect(0.06 + edge, 0.08 + edge, 0.90 - edge, 0.90 - edge, 0.09 - edge)
    out = [
        (rounded_rect(0.10, 0.12, 0.95, 0.95, 0.09), SHADOW, 0.35),
        (paper, PAPER, 1.0),
        (both(paper, lambda x, y: y < 0.30), BAND, 1.0),
        (circle(0.30, 0.50, 0.095), PERSON, 1.0),
        (both(ellipse(0.30, 0.80, 0.17, 0.14), lambda x, y: y < 0.84), PERSON, 1.0),
    ]
    bars = [0.46, 0.60, 0.74] if size >= 32 else [0.50, 0.70]
    for y in bars:
        out.append((rounded_rect(0.52, y - 0.03, 0.82, y + 0.03, 0.02), LINES, 1.0))
    out.append((ring(paper, inner), EDGE, 1.0))
    return out


def render(size):
    """Rows of (r, g, b, a), top row first, with straight (unpremultiplied) alpha."""
    shapes = layers(size)
    rows = []
    n = SUPERSAMPLE if size <= 48 else 2  # large sizes need little smoothing
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) / size
                    y = (py + (sy + 0.5) / n) / size
                    r = g = b = a = 0.0
                    for inside, colour, alpha in shapes:
                        if inside(x, y):
                            # "over" in premultiplied form
                            r = colour[0] * alpha + r * (1 - alpha)
                            g = colour[1] * alpha + g * (1 - alpha)
                            b = colour[2] * alpha + b * (1 - alpha)
                            a = alpha + a * (1 - alpha)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            a = acc[3] / (n * n)
            if a <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(min(255, c / (n * n) / a))) for c in acc[:3]) +
                           (int(round(a * 255)),))
        rows.append(row)
    return rows


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_ico(sys.argv[1], [(size, render(size)) for size in (256, 48, 32, 16)])


if __name__ == '__main__':
    main()
