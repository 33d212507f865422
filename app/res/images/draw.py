#!/usr/bin/env python3
"""Draws Quillet's icon (64, 32 and 16 px) and the About button's bitmap (16 px,
and 32 px for screens at twice the density).

The icon is also drawn at 48, 64 and 128 px for desktops that show it larger
(installed in the hicolor theme only; the window uses the two small ones).

The web app's icons come from the same drawing: 192 px as it is, and 512 px
"maskable", the key inside the circle that every launcher's mask keeps, on a
teal square to the edges (written to web/icons/).

Each picture is a 16-colour indexed PNG on the classic 16-colour palette, with
fuchsia as the transparent colour. Run from this folder; the PNGs are committed.
"""
import math
import struct
import zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GRAY, RED, LIME, YELLOW, BLUE, CLEAR, AQUA, WHITE = range(8, 16)


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    alpha = bytes(0 if i == CLEAR else 255 for i in range(16))
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    png += chunk(b"tRNS", alpha)
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def render(size, shade):
    """shade(x, y) on a 0..1 square gives a palette index; 4x4 samples vote per pixel."""
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            votes = {}
            for sy in range(4):
                for sx in range(4):
                    x = (px + (sx + 0.5) / 4) / size
                    y = (py + (sy + 0.5) / 4) / size
                    colour = shade(x, y)
                    votes[colour] = votes.get(colour, 0) + 1
            row.append(max(votes.items(), key=lambda kv: (kv[1], kv[0] != CLEAR))[0])
        pixels.append(row)
    return pixels


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def key(x, y):
    """A gold key lying from top left to bottom right on a teal disc, a quill stroke above it."""
    inside_disc = math.hypot(x - 0.5, y - 0.5) <= 0.48
    # Quill: a thin white feather from the top right corner down to the middle.
    quill = segment_distance(x, y, 0.86, 0.10, 0.52, 0.46)
    if quill < 0.045:
        return WHITE if quill < 0.03 else SILVER
    # Key ring with its hole, then the shaft and two teeth.
    ring = math.hypot(x - 0.32, y - 0.32)
    if ring < 0.08:
        return TEAL if inside_disc else CLEAR
    if ring < 0.2:
        return YELLOW if ring < 0.17 else OLIVE
    shaft = segment_distance(x, y, 0.42, 0.42, 0.80, 0.80)
    tooth1 = segment_distance(x, y, 0.66, 0.66, 0.58, 0.74)
    tooth2 = segment_distance(x, y, 0.76, 0.76, 0.68, 0.84)
    edge = min(shaft, tooth1, tooth2)
    if edge < 0.06:
        return YELLOW if edge < 0.035 else OLIVE
    if inside_disc:
        return TEAL if math.hypot(x - 0.5, y - 0.5) <= 0.45 else NAVY
    return CLEAR


def maskable(x, y):
    """The key at four fifths of its size, centred on teal: masks keep a centred circle of 80 %."""
    shade = key(0.5 + (x - 0.5) / 0.8, 0.5 + (y - 0.5) / 0.8)
    return TEAL if shade == CLEAR else shade


def about(x, y):
    """An information mark: white 'i' on a blue disc."""
    r = math.hypot(x - 0.5, y - 0.5)
    if r > 0.47:
        return CLEAR
    if math.hypot(x - 0.5, y - 0.27) < 0.09:
        return WHITE
    if abs(x - 0.5) < 0.08 and 0.42 < y < 0.80:
        return WHITE
    return BLUE if r < 0.42 else NAVY


if __name__ == "__main__":
    for size in (16, 32, 48, 64, 128):
        write_png(f"icon1-{size}.png", render(size, key))
    write_png("bitmap1.png", render(16, about))
    write_png("bitmap1@2x.png", render(32, about))
    write_png("../../../web/icons/icon-192.png", render(192, key))
    write_png("../../../web/icons/icon-512-maskable.png", render(512, maskable))
