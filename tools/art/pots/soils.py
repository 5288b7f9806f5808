"""Soil mounds drawn behind the pot: plain moist soil and eight coloured sands.

viewBox 0 0 800 140. The scene puts the soil's top-left at (30, -20) from the pot's top-left, so
the pot's rim (y 60 of the pot) sits at y 80 here and hides everything below it. The visible
surface is a gently domed top edge between y 14 and y 78; the body below is filled with soil so no
gap can show. Below y 110 the body keeps inside x 34..766 (the pot front covers x 30..770 there).
"""

import math

from kit import resample, Svg, path, circle, ellipse, pts_path, smooth_path, shade, tint, mix, rng_for, f

SOIL = '#6b4a33'
SOIL_LINE = '#4f3524'

# name, fill, outline, grain colours
SANDS = [
    None,
    ('white', '#f3eee2', '#cbbfa8', ['#ffffff', '#ddd3c0', '#e9e1d1']),
    ('pink', '#f5b9c4', '#d38a99', ['#fde3e8', '#e49aa9', '#f8ccd4']),
    ('blue', '#9fcbea', '#6c9cc6', ['#d9eefa', '#7cb0da', '#bfdcf2']),
    ('green', '#abd98f', '#78ab60', ['#dcf2cd', '#8cc06e', '#c4e6ae']),
    ('yellow', '#f7dc78', '#d0ae45', ['#fff2bf', '#e4c254', '#fbe89e']),
    ('purple', '#c5a8e2', '#9479b9', ['#e8dbf6', '#a98bcf', '#d8c6ee']),
    ('black', '#4b4752', '#34303b', ['#6d6877', '#3c3842', '#fffaf0']),
    ('rainbow', None, None, None),
]

RAINBOW = [('#f4a3a8', '#d57f86'), ('#f7c18c', '#d49a62'), ('#f6e087', '#cfb557'), ('#b3dc97', '#7fae66'),
           ('#9fcfe9', '#6e9fc4'), ('#b8aee3', '#8a7fba'), ('#e6b3d9', '#b887ad')]


def top_y(x):
    """The domed top edge of the mound."""
    u = min(1.0, abs(x - 400.0) / 386.0)
    return 16.0 + 60.0 * u ** 2.3


def outline(rng):
    top = []
    bumps = [(rng.uniform(0.8, 2.2), rng.randint(5, 11), rng.uniform(0, 6.28)) for _ in range(3)]
    for i in range(0, 97):
        x = 14 + i * (772 / 96.0)
        y = top_y(x) + sum(a * math.sin(k * x / 120.0 + p) for a, k, p in bumps)
        top.append((x, y))
    body = [(786, 84), (782, 100), (770, 112), (766, 138), (34, 138), (30, 112), (18, 100), (14, 84)]
    return top, body


def layer_curve(rng, depth, amp=3.0, k=None):
    """A boundary that follows the dome `depth` px lower, gently wavy."""
    ph = rng.uniform(0, 6.28)
    kk = k or rng.uniform(2.5, 4.5)
    pts = []
    for i in range(0, 97):
        x = 14 + i * (772 / 96.0)
        pts.append((x, top_y(x) + depth + amp * math.sin(kk * x / 100.0 + ph)))
    return pts


def between(x, y, upper, lower, margin=3.0):
    i = int(round((x - 14) / (772 / 96.0)))
    i = max(0, min(96, i))
    return upper[i][1] + margin < y < min(lower[i][1], 82) - margin


def pebbles(svg, rng, upper, lower, base, line, n, size=(4, 9), grains=None, ngrains=0):
    for _ in range(ngrains):
        x, y = rng.uniform(30, 770), rng.uniform(14, 82)
        if between(x, y, upper, lower, 2):
            svg.add(circle(x, y, rng.uniform(1.2, 2.4), fill=rng.choice(grains), op=0.9))
    placed = []
    tries = 0
    while len(placed) < n and tries < 600:
        tries += 1
        x, y = rng.uniform(50, 750), rng.uniform(18, 80)
        r = rng.uniform(*size)
        if between(x, y, upper, lower, r + 2) and all(math.hypot(x - a, y - b) > r + c + 10 for a, b, c in placed):
            placed.append((x, y, r))
    for x, y, r in placed:
        c = rng.choice([tint(base, 0.3), shade(base, 0.12), tint(base, 0.15)])
        svg.add(ellipse(x, y, r * 1.35, r, fill=c, stroke=line, sw=2.5))
        svg.add(ellipse(x - r * 0.4, y - r * 0.35, r * 0.45, r * 0.25, fill=tint(c, 0.6), op=0.8))


def draw_soil(i):
    rng = rng_for('soil%d' % i)
    sand = SANDS[i]
    what = 'plain dark moist soil' if sand is None else ('%s sand on soil' % sand[0])
    svg = Svg(800, 140, 'madobe soil %d: %s. Drawn behind the pot at (30, -20); the rim hides y 80 and below.'
              % (i, what))
    top, body = outline(rng)
    full = top + body
    # the soil body: the whole mound in soil colour
    svg.add(path(smooth_path(resample(full, 6)), fill=SOIL))
    bottom = [(x, 200) for (x, _) in top]
    if sand is None:
        # moist soil: crumbs, a few pebbles, a damp shadow low down and a light sheen on top
        for _ in range(150):
            x, y = rng.uniform(24, 776), rng.uniform(16, 84)
            if between(x, y, top, bottom, 3):
                c = rng.choice(['#8a6446', '#553a28', '#7b583e'])
                svg.add(ellipse(x, y, rng.uniform(2, 4.5), rng.uniform(1.5, 3), fill=c, op=0.9))
        pebbles(svg, rng, top, bottom, '#a08468', '#6e5440', 9, (4, 8))
        # a tiny fallen leaf of moss green
        svg.add(path('M508 40Q522 28 538 36Q524 48 508 40Z', fill='#8fbf5a', stroke='#6a9a40', sw=2.5))
        sheen = [(x, y + 8) for (x, y) in top[20:77]]
        svg.add(path(smooth_path(sheen, closed=False), stroke='#8d6a4c', sw=6, op=0.7))
        low = layer_curve(rng, 44, 2.0)
        shadow = low + [(786, 140), (14, 140)]
        svg.add(path(smooth_path(resample(shadow, 6)), fill='#3e2a1c', op=0.25))
        svg.add(path(smooth_path(top, closed=False), stroke=SOIL_LINE, sw=4.5))
        return svg

    name, fill, line, grains = sand
    if name == 'rainbow':
        depth = 0.0
        upper = top
        bounds = []
        for k, (c, ln) in enumerate(RAINBOW):
            depth += 8.5
            lower = layer_curve(rng, depth, 2.5, 3.0 + k * 0.4)
            if k == 0:
                lower = [(x, max(y, top[j][1] + 6)) for j, (x, y) in enumerate(lower)]
            poly = upper + list(reversed(lower))
            svg.add(path(smooth_path(poly), fill=c))
            for _ in range(50):
                x, y = rng.uniform(20, 780), rng.uniform(14, 84)
                if between(x, y, upper, lower, 1.5):
                    svg.add(circle(x, y, rng.uniform(1.1, 2.0), fill=tint(c, 0.55), op=0.9))
            bounds.append((lower, ln))
            upper = lower
        for lower, ln in bounds[:-1]:
            svg.add(path(smooth_path(lower, closed=False), stroke=ln, sw=2.2, op=0.75))
        last = bounds[-1][0]
        svg.add(path(smooth_path(last, closed=False), stroke=SOIL_LINE, sw=3))
        sheen = [(x, y + 6) for (x, y) in top[22:60]]
        svg.add(path(smooth_path(sheen, closed=False), stroke='#fffaf0', sw=4, op=0.55))
        svg.add(path(smooth_path(top, closed=False), stroke=RAINBOW[0][1], sw=4.5))
        return svg

    lower = layer_curve(rng, 40, 3.5)
    # soil crumbs in the strip below the sand
    for _ in range(40):
        x, y = rng.uniform(24, 776), rng.uniform(40, 84)
        if between(x, y, lower, bottom, 3):
            svg.add(ellipse(x, y, rng.uniform(2, 4), rng.uniform(1.5, 2.6), fill=rng.choice(['#8a6446', '#553a28']), op=0.9))
    poly = top + list(reversed(lower))
    svg.add(path(smooth_path(poly), fill=fill))
    pebbles(svg, rng, top, lower, fill, line, 6, (3.5, 6.5), grains, 260)
    if name == 'white':
        # two little shells
        for x, y, a in ((300, 32, -10), (560, 40, 15)):
            svg.add('<g transform="translate(%s %s) rotate(%s)">' % (f(x), f(y), f(a)) +
                    path('M-9 4Q-10 -8 0 -9Q10 -8 9 4Z', fill='#fbe3d6', stroke='#d8aa98', sw=2.2) +
                    path('M0 3L0 -6M-4 3L-3 -5M4 3L3 -5', stroke='#d8aa98', sw=1.6) + '</g>')
    if name == 'black':
        for x, y, r in ((250, 30, 6), (470, 24, 5), (640, 44, 4.5)):
            svg.add(path('M%s %sL%s %sL%s %sL%s %sZ' % (f(x), f(y - r), f(x + r * 0.3), f(y), f(x), f(y + r), f(x - r * 0.3), f(y)),
                         fill='#fffaf0', op=0.85))
            svg.add(path('M%s %sL%s %sL%s %sL%s %sZ' % (f(x - r), f(y), f(x), f(y - r * 0.3), f(x + r), f(y), f(x), f(y + r * 0.3)),
                         fill='#fffaf0', op=0.85))
    sheen = [(x, y + 7) for (x, y) in top[22:62]]
    svg.add(path(smooth_path(sheen, closed=False), stroke=tint(fill, 0.6), sw=5, op=0.7))
    svg.add(path(smooth_path(lower, closed=False), stroke=line, sw=3))
    shade_strip = layer_curve(rng, 28, 2.0)
    band = shade_strip + list(reversed(lower))
    svg.add(path(smooth_path(band), fill=shade(fill, 0.4), op=0.14))
    svg.add(path(smooth_path(top, closed=False), stroke=line, sw=4.5))
    return svg
