#!/usr/bin/env python3
"""The launcher icon: a small round cactus in the plain terracotta pot on a strip of sill.

    python3 tools/art/icon/gen_icon.py     # writes packaging/icons/madobe.svg, the PNG sizes and assets/icon/madobe.svg

One source, drawn on a 256 grid with shapes kept bold so it still reads at 48 px; the PNGs are
rasterised from it with tools/svgcheck/svg2png (the game's own SVG loader).
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'art', 'pots'))

from kit import Svg, path, circle, ellipse, rect, smooth_path, rounded_poly, resample, tint, shade, sparkle, f  # noqa: E402

WALL, SILL, SILL_SHADOW = '#f6ead2', '#e8d3ad', '#cdb48a'
SKY_TOP, SKY_LOW = '#bfe3f5', '#e9f6fb'
WOOD, WOOD_LINE = '#b98a5e', '#8c6240'
TERRA, TERRA_LINE = '#d9825b', '#b4623f'
SOIL, SOIL_LINE = '#6b4a33', '#4f3524'
GREEN, GREEN_LINE = '#7fb36a', '#4f7d45'
PINK, PINK_LINE = '#f4a3b4', '#d07a8d'


def icon():
    svg = Svg(256, 256, 'madobe launcher icon')
    # a rounded tile: the window's morning sky above the sill
    sky = svg.gradient([(0, SKY_TOP), (1, SKY_LOW)])
    svg.add(rect(8, 8, 240, 240, 44, fill=sky, stroke=WOOD_LINE, sw=6))
    # the window frame's cross bar, soft behind the plant
    svg.add(rect(20, 96, 216, 10, 5, fill=WOOD, op=0.55))
    svg.add(rect(123, 20, 10, 170, 5, fill=WOOD, op=0.55))
    svg.add(ellipse(70, 58, 30, 12, fill='#ffffff', op=0.8))
    svg.add(ellipse(92, 52, 20, 12, fill='#ffffff', op=0.8))
    # the sill strip
    svg.add(path('M11 190L245 190L245 206Q245 245 206 245L50 245Q11 245 11 206Z', fill=SILL, stroke=WOOD_LINE, sw=0))
    svg.add(path('M12 190L244 190', stroke=SILL_SHADOW, sw=6))
    # the cactus ball, drawn before the pot so the rim overlaps its foot
    cx, cy, r = 128, 104, 46
    svg.add(ellipse(cx, cy, r, r * 0.96, fill=GREEN, stroke=GREEN_LINE, sw=6))
    for k in (-0.52, 0.0, 0.52):
        svg.add(path('M%s %sQ%s %s %s %s' % (f(cx + k * r * 0.45), f(cy - r * 0.9), f(cx + k * r * 1.35), f(cy),
                                             f(cx + k * r * 0.5), f(cy + r * 0.9)), stroke=GREEN_LINE, sw=4, op=0.7))
    for k in (-0.78, -0.26, 0.26, 0.78):
        for j in (-0.45, 0.1):
            svg.add(circle(cx + k * r * 0.92, cy + j * r, 3.6, fill='#fffaf0'))
    svg.add(path('M%s %sQ%s %s %s %s' % (f(cx - r * 0.62), f(cy - r * 0.15), f(cx - r * 0.58), f(cy - r * 0.62),
                                         f(cx - r * 0.22), f(cy - r * 0.78)), stroke=tint(GREEN, 0.55), sw=7, op=0.85))
    # a pink flower on top
    fx, fy = cx + 6, cy - r * 0.92
    for a in range(5):
        import math
        t = -math.pi / 2 + a * 2 * math.pi / 5
        svg.add(ellipse(fx + 11 * math.cos(t), fy + 11 * math.sin(t), 9, 9, fill=PINK, stroke=PINK_LINE, sw=3))
    svg.add(circle(fx, fy, 6, fill='#f2c14e', stroke='#c99a2e', sw=2))
    # the soil and the plain terracotta pot
    svg.add(path('M78 150Q128 134 178 150Z', fill=SOIL, stroke=SOIL_LINE, sw=5))
    body = rounded_poly([(82, 158), (174, 158), (164, 222), (92, 222)], [0, 0, 12, 12], 8)
    svg.add(path(smooth_path(resample(body, 4)), fill=TERRA, stroke=TERRA_LINE, sw=6))
    svg.add(rect(72, 142, 112, 22, 9, fill=TERRA, stroke=TERRA_LINE, sw=6))
    svg.add(path('M82 149L118 149', stroke=tint(TERRA, 0.6), sw=6, op=0.85))
    svg.add(path('M95 172L99 210', stroke=tint(TERRA, 0.6), sw=7, op=0.7))
    svg.add(path('M158 172L154 212', stroke=shade(TERRA, 0.3), sw=8, op=0.3))
    svg.add(sparkle(206, 58, 12))
    return svg


def main():
    out = os.path.join(ROOT, 'packaging', 'icons')
    os.makedirs(out, exist_ok=True)
    source = os.path.join(out, 'madobe.svg')
    picture = icon()
    picture.save(source)
    # the window's own icon, read by the game at start
    os.makedirs(os.path.join(ROOT, 'assets', 'icon'), exist_ok=True)
    picture.save(os.path.join(ROOT, 'assets', 'icon', 'madobe.svg'))
    tool = os.path.join(ROOT, 'tools', 'svgcheck', 'svg2png')
    if not os.path.exists(tool):
        subprocess.check_call([os.path.join(ROOT, 'tools', 'svgcheck', 'build.sh')])
    for size in (48, 128, 256):
        subprocess.check_call([tool, source, os.path.join(out, 'madobe-%d.png' % size), str(size), str(size)])


if __name__ == '__main__':
    main()
