#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the emblem pictures (samples/gerb/) and the sample templates (samples/shablon/) that the
build puts beside the program. All of them are our own: geometric drawings, and seals made as the
new-seal assistant makes them, fitted, by the program's sample_templates tool:

    cmake --build build --target sample_templates
    tools/make_samples.py build/sample_templates
"""
import math
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLES = os.path.join(HERE, "..", "samples")


def write_bmp(name, width, height, inked):
    """A 24-bit BMP, black where inked(x, y) holds, white elsewhere."""
    row_bytes = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            row += b"\x00\x00\x00" if inked(x, y) else b"\xff\xff\xff"
        pixels += row + b"\x00" * (row_bytes - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    with open(os.path.join(SAMPLES, "gerb", name), "wb") as f:
        f.write(header + info + pixels)


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(2 * points):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return corners


def inside(polygon, x, y):
    hit = False
    for i in range(len(polygon)):
        (x1, y1), (x2, y2) = polygon[i], polygon[i - 1]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def star_in_ring(x, y):
    d = math.hypot(x + 0.5 - 50, y + 0.5 - 50)
    return 44 <= d <= 48 or inside(star(50, 52, 38, 15), x + 0.5, y + 0.5)


def shield(x, y):
    px, py = x + 0.5, y + 0.5
    outline = [(12, 8), (88, 8), (88, 50), (50, 94), (12, 50)]
    inner = [(18, 14), (82, 14), (82, 48), (50, 86), (18, 48)]
    cross = (44 <= px <= 56 and 22 <= py <= 76) or (28 <= px <= 72 and 34 <= py <= 44)
    return (inside(outline, px, py) and not inside(inner, px, py)) or cross


# A tower in a ring, as a logo comes from a company: a PNG of dark blue ink smoothed into
# transparency, and the same drawing as an SVG whose white gate is cut out of the tower.
TOWER_INK = (20, 30, 90)


def tower(x, y):
    r = math.hypot(x - 300, y - 300)
    if 250 <= r <= 285:
        return True
    if 200 <= y <= 430 and abs(x - 300) <= 60 + (y - 200) * 0.25:
        gate = y >= 340 and abs(x - 300) <= 28 and (y >= 370 or math.hypot(x - 300, y - 370) <= 28)
        return not gate
    if 160 <= y < 200 and any(abs(x - (300 + dx)) <= 16 for dx in (-44, 0, 44)):
        return True
    return 440 <= y <= 460 and abs(x - 300) <= 150


def write_png(name, width, height, inked, samples=4):
    """An RGBA PNG: TOWER_INK where inked, its alpha the share of samples^2 points inked."""
    rows = bytearray()
    for y in range(height):
        rows += b"\x00"
        for x in range(width):
            n = sum(inked(x + (i + 0.5) / samples, y + (j + 0.5) / samples)
                    for i in range(samples) for j in range(samples))
            rows += bytes(TOWER_INK) + bytes((round(255 * n / samples ** 2),))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(os.path.join(SAMPLES, "gerb", name), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


TOWER_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 600 600"
     width="60mm" height="60mm">
  <title>Tower</title>
  <circle cx="300" cy="300" r="267.5" fill="none" stroke="#141e5a" stroke-width="35"/>
  <path d="M 240 200 L 360 200 L 417.5 430 L 182.5 430 Z" fill="#141e5a"/>
  <rect x="240" y="160" width="32" height="40" fill="#141e5a"/>
  <rect x="284" y="160" width="32" height="40" fill="#141e5a"/>
  <rect x="328" y="160" width="32" height="40" fill="#141e5a"/>
  <path d="M 272 430 L 272 370 A 28 28 0 0 1 328 370 L 328 430 Z" fill="#ffffff"/>
  <rect x="150" y="440" width="300" height="20" fill="#141e5a"/>
</svg>
"""

os.makedirs(os.path.join(SAMPLES, "shablon"), exist_ok=True)
os.makedirs(os.path.join(SAMPLES, "gerb"), exist_ok=True)

write_bmp("star.bmp", 100, 100, star_in_ring)
write_bmp("shield.bmp", 100, 100, shield)
write_png("tower.png", 600, 600, tower)
with open(os.path.join(SAMPLES, "gerb", "tower.svg"), "w", encoding="utf-8") as f:
    f.write(TOWER_SVG)

if len(sys.argv) != 2:
    sys.exit("usage: make_samples.py PATH_TO_BUILT_sample_templates")
# No display is needed to compose and fit.
subprocess.run([sys.argv[1], os.path.join(SAMPLES, "shablon"), os.path.join(SAMPLES, "gerb")], check=True,
               env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
