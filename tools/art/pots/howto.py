"""Nine small how-to pictures (viewBox 0 0 760 460), one per page of the how-to panel."""

import math

from kit import (Svg, path, circle, ellipse, rect, group, pts_path, smooth_path, rounded_poly, resample,
                 shade, tint, mix, rng_for, sparkle, star_pts, f)
import items
import coins

SOIL = '#6b4a33'
SOIL_LINE = '#4f3524'
TERRA, TERRA_LINE = '#d9825b', '#b4623f'
GREEN, GREEN_LINE = '#7fb36a', '#55864a'
BLUE_GREEN, BLUE_GREEN_LINE = '#6fa896', '#4a7d6e'
SKIN, SKIN_LINE = '#f6d2b5', '#d49f7c'
INK = '#4a3b2f'


def backdrop(svg):
    svg.add(rect(10, 10, 740, 440, 36, fill='#fbf3e4', stroke='#e8d3ad', sw=4))
    # the sill the scenes stand on
    svg.add(path('M24 372L736 372L736 414Q736 436 714 436L46 436Q24 436 24 414Z', fill='#e8d3ad'))
    svg.add(path('M24 372L736 372', stroke='#cdb48a', sw=4))


def embed(svg, other, x, y, s):
    """Places another picture's shapes at (x, y) scaled by s."""
    svg.add(group(other.body, transform='translate(%s %s) scale(%s)' % (f(x), f(y), f(s))))


def mini_pot(svg, cx, base, w, soil=True, colour=TERRA, line=TERRA_LINE, plant=None):
    h = w * 0.5
    top = base - h
    if soil:
        svg.add(path('M%s %sQ%s %s %s %sZ' % (f(cx - w * 0.46), f(top + 6), f(cx), f(top - h * 0.32), f(cx + w * 0.46), f(top + 6)),
                     fill=SOIL, stroke=SOIL_LINE, sw=4))
    if plant:
        plant()
    body = rounded_poly([(cx - w * 0.46, top + h * 0.2), (cx + w * 0.46, top + h * 0.2), (cx + w * 0.38, base), (cx - w * 0.38, base)],
                        [0, 0, 12, 12], 8)
    svg.add(path(smooth_path(resample(body, 4)), fill=colour, stroke=line, sw=4))
    svg.add(path('M%s %sL%s %s' % (f(cx + w * 0.3), f(top + h * 0.35), f(cx + w * 0.26), f(base - 10)), stroke=shade(colour, 0.3), sw=8, op=0.25))
    svg.add(rect(cx - w / 2.0, top, w, h * 0.26, 8, fill=colour, stroke=line, sw=4))
    svg.add(path('M%s %sL%s %s' % (f(cx - w * 0.4), f(top + 8), f(cx - w * 0.1), f(top + 8)), stroke=tint(colour, 0.6), sw=5, op=0.8))
    svg.add(path('M%s %sL%s %s' % (f(cx - w * 0.34), f(top + h * 0.4), f(cx - w * 0.31), f(top + h * 0.72)), stroke=tint(colour, 0.6), sw=6, op=0.7))


def ball(svg, cx, base, r, c=GREEN, ln=GREEN_LINE, spines='#fffaf0', flower=None):
    cy = base - r * 0.92
    svg.add(ellipse(cx, cy, r, r * 0.95, fill=c, stroke=ln, sw=4))
    for k in (-0.5, 0, 0.5):
        svg.add(path('M%s %sQ%s %s %s %s' % (f(cx + k * r * 0.5), f(cy - r * 0.9), f(cx + k * r * 1.3), f(cy), f(cx + k * r * 0.55), f(cy + r * 0.9)),
                     stroke=ln, sw=2.5, op=0.6))
    for k in (-0.75, -0.25, 0.25, 0.75):
        for j in (-0.5, 0.0, 0.5):
            svg.add(circle(cx + k * r * 0.95 * math.cos(j * 0.9), cy + j * r * 1.1, max(1.6, r * 0.05), fill=spines))
    svg.add(path('M%s %sQ%s %s %s %s' % (f(cx - r * 0.6), f(cy - r * 0.2), f(cx - r * 0.55), f(cy - r * 0.6), f(cx - r * 0.25), f(cy - r * 0.75)),
                 stroke=tint(c, 0.55), sw=max(3, r * 0.1), op=0.8))
    if flower:
        flower_top(svg, cx, cy - r * 0.9, r * 0.45, flower)


def column(svg, cx, base, w, h, c=BLUE_GREEN, ln=BLUE_GREEN_LINE):
    top = base - h
    d = 'M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sL%s %sZ' % (
        f(cx - w / 2), f(base), f(cx - w / 2), f(top + w / 2), f(cx - w / 2), f(top), f(cx), f(top),
        f(cx + w / 2), f(top), f(cx + w / 2), f(top + w / 2), f(cx + w / 2), f(base))
    svg.add(path(d, fill=c, stroke=ln, sw=4))
    for k in (-0.22, 0.22):
        svg.add(path('M%s %sL%s %s' % (f(cx + k * w), f(top + 10), f(cx + k * w), f(base - 4)), stroke=ln, sw=2.5, op=0.6))
    for y in range(int(top + 16), int(base - 6), 16):
        for k in (-0.38, 0, 0.38):
            svg.add(circle(cx + k * w, y, 2, fill='#fffaf0'))
    svg.add(path('M%s %sL%s %s' % (f(cx - w * 0.36), f(top + 14), f(cx - w * 0.36), f(top + h * 0.5)), stroke=tint(c, 0.5), sw=4, op=0.8))


def flower_top(svg, cx, cy, r, c):
    ln = shade(c, 0.3)
    for k in range(6):
        a = -math.pi / 2 + k * math.pi / 3
        px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%s %s %s)" fill="%s" stroke="%s" stroke-width="3"/>' % (
            f(px), f(py), f(r * 0.5), f(r * 0.3), f(math.degrees(a)), f(px), f(py), c, ln))
    svg.add(circle(cx, cy, r * 0.25, fill='#f7d36b', stroke='#cfa23f', sw=2.5))


def sprout_stage(svg, cx, base, k):
    """0 seed, 1 crack with a tip, 2 sprout, 3 two seed leaves, 4 taller with spines."""
    svg.add(ellipse(cx, base, 34, 9, fill=SOIL, stroke=SOIL_LINE, sw=3.5))
    if k == 0:
        svg.add(ellipse(cx, base - 6, 10, 7, fill='#c98e5b', stroke='#8f5c3d', sw=3))
        return
    if k == 1:
        svg.add(ellipse(cx, base - 6, 10, 7, fill='#c98e5b', stroke='#8f5c3d', sw=3))
        svg.add(path('M%s %sQ%s %s %s %s' % (f(cx), f(base - 10), f(cx + 2), f(base - 20), f(cx + 6), f(base - 22)), stroke=GREEN_LINE, sw=5))
        return
    hgt = {2: 26, 3: 34, 4: 46}[k]
    svg.add(path('M%s %sL%s %s' % (f(cx), f(base - 4), f(cx), f(base - hgt)), stroke=GREEN_LINE, sw=7))
    svg.add(path('M%s %sL%s %s' % (f(cx), f(base - 4), f(cx), f(base - hgt)), stroke=GREEN, sw=3.5))
    if k >= 3:
        for s in (-1, 1):
            svg.add(path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (
                f(cx), f(base - hgt + 4), f(cx + s * 8), f(base - hgt - 14), f(cx + s * 24), f(base - hgt - 8),
                f(cx + s * 18), f(base - hgt + 6), f(cx), f(base - hgt + 4)), fill=GREEN, stroke=GREEN_LINE, sw=3))
    if k == 4:
        svg.add(circle(cx, base - hgt - 2, 9, fill=GREEN, stroke=GREEN_LINE, sw=3))
        for a in (-2.4, -1.57, -0.7):
            svg.add(path('M%s %sL%s %s' % (f(cx + 9 * math.cos(a)), f(base - hgt - 2 + 9 * math.sin(a)),
                                          f(cx + 15 * math.cos(a)), f(base - hgt - 2 + 15 * math.sin(a))), stroke='#e8d3ad', sw=2.5))


def arrow(svg, x0, y, x1, c='#c9935f'):
    svg.add(path('M%s %sL%s %s' % (f(x0), f(y), f(x1 - 6), f(y)), stroke=c, sw=7))
    svg.add(path('M%s %sL%s %sL%s %sZ' % (f(x1 - 14), f(y - 12), f(x1 + 4), f(y), f(x1 - 14), f(y + 12)), fill=c, stroke=c, sw=4))


def hand(svg, cx, cy, s=1.0):
    """A soft cartoon hand reaching down from the top, palm down, two fingers pinching."""
    d = ('M%s %s' % (f(cx - 60 * s), f(cy - 120 * s)) +
         'L%s %s' % (f(cx - 40 * s), f(cy - 40 * s)) +
         'Q%s %s %s %s' % (f(cx - 36 * s), f(cy - 6 * s), f(cx - 8 * s), f(cy - 2 * s)) +
         'Q%s %s %s %s' % (f(cx + 12 * s), f(cy), f(cx + 14 * s), f(cy - 12 * s)) +
         'Q%s %s %s %s' % (f(cx + 36 * s), f(cy - 10 * s), f(cx + 38 * s), f(cy - 30 * s)) +
         'Q%s %s %s %s' % (f(cx + 40 * s), f(cy - 52 * s), f(cx + 20 * s), f(cy - 66 * s)) +
         'L%s %sZ' % (f(cx + 30 * s), f(cy - 130 * s)))
    svg.add(path(d, fill=SKIN, stroke=SKIN_LINE, sw=4))
    svg.add(path('M%s %sQ%s %s %s %s' % (f(cx - 6 * s), f(cy - 30 * s), f(cx + 8 * s), f(cy - 26 * s), f(cx + 14 * s), f(cy - 12 * s)),
                 stroke=SKIN_LINE, sw=3))
    svg.add(path('M%s %sQ%s %s %s %s' % (f(cx - 40 * s), f(cy - 90 * s), f(cx - 30 * s), f(cy - 50 * s), f(cx - 24 * s), f(cy - 40 * s)),
                 stroke='#fde9dc', sw=6, op=0.8))
    # sleeve cuff
    svg.add(path('M%s %sL%s %sL%s %sL%s %sZ' % (f(cx - 66 * s), f(cy - 150 * s), f(cx + 40 * s), f(cy - 160 * s),
                                               f(cx + 32 * s), f(cy - 118 * s), f(cx - 58 * s), f(cy - 110 * s)),
                 fill='#9fcde4', stroke='#6d9cc4', sw=4))


def can(svg, x, y, s=1.0, pour=True):
    c, ln = '#8ec3e6', '#5f94bd'
    g = []
    g.append(path('M40 20Q40 -10 80 -10Q120 -10 120 20', stroke=ln, sw=16))
    g.append(path('M40 20Q40 -10 80 -10Q120 -10 120 20', stroke=c, sw=9))
    g.append(path('M30 30L34 104Q34 116 46 116L114 116Q126 116 126 104L130 30Z', fill=c, stroke=ln, sw=4))
    g.append(path('M30 30L130 30', stroke=ln, sw=4))
    g.append(path('M32 44L-34 8', stroke=ln, sw=16))
    g.append(path('M32 44L-34 8', stroke=c, sw=9))
    g.append(path('M-48 -4L-26 -14L-18 18L-40 20Z', fill=c, stroke=ln, sw=4))
    g.append(path('M44 40L44 100', stroke='#d8ecf8', sw=7, op=0.9))
    g.append(circle(90, 72, 12, fill='#fffaf0'))
    g.append(circle(90, 72, 5, fill='#f4a9ae'))
    svg.add(group(g, transform='translate(%s %s) scale(%s) rotate(16)' % (f(x), f(y), f(s))))


def drop(svg, x, y, r, c='#8ec3e6', ln='#5f94bd'):
    svg.add(path('M%s %sQ%s %s %s %sA%s %s 0 1 1 %s %sQ%s %s %s %sZ' % (
        f(x), f(y - r * 1.8), f(x + r * 0.3), f(y - r * 1.2), f(x + r), f(y), f(r), f(r), f(x - r), f(y),
        f(x - r * 0.3), f(y - r * 1.2), f(x), f(y - r * 1.8)), fill=c, stroke=ln, sw=3))


def clock(svg, cx, cy, r):
    svg.add(circle(cx, cy, r, fill='#fffaf0', stroke='#c9935f', sw=5))
    for k in range(12):
        a = k * math.pi / 6
        svg.add(circle(cx + math.cos(a) * r * 0.75, cy + math.sin(a) * r * 0.75, 2.4 if k % 3 else 3.6, fill='#c9935f'))
    svg.add(path('M%s %sL%s %s' % (f(cx), f(cy), f(cx), f(cy - r * 0.55)), stroke=INK, sw=5))
    svg.add(path('M%s %sL%s %s' % (f(cx), f(cy), f(cx + r * 0.4), f(cy + r * 0.1)), stroke=INK, sw=5))
    svg.add(circle(cx, cy, 4, fill='#d9655c'))


def heart(svg, cx, cy, s, c='#f4a3a8', ln='#d57f86'):
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 17.0, cy + y * s / 17.0))
    svg.add(path(smooth_path(pts), fill=c, stroke=ln, sw=3))


def page0(svg):
    mini_pot(svg, 380, 372, 300)
    hand(svg, 420, 150, 1.0)
    # falling seed with motion marks
    svg.add(ellipse(404, 214, 10, 7, fill='#c98e5b', stroke='#8f5c3d', sw=3))
    for dy in (0, 14):
        svg.add(path('M%s %sL%s %s' % (f(388), f(176 + dy), f(388), f(190 + dy)), stroke='#c9935f', sw=4, op=0.6))
        svg.add(path('M%s %sL%s %s' % (f(420), f(176 + dy), f(420), f(190 + dy)), stroke='#c9935f', sw=4, op=0.6))
    svg.add(ellipse(330, 250, 10, 7, fill='#c98e5b', stroke='#8f5c3d', sw=3))
    svg.add(sparkle(560, 120, 14))
    svg.add(sparkle(210, 170, 10))


def page1(svg):
    for k, slot in enumerate((1, 2, 3)):
        embed(svg, items.draw_item(slot), 40 + k * 112, 190, 0.78)
    arrow(svg, 390, 290, 450)
    svg.add(ellipse(600, 372, 130, 14, fill=SOIL, stroke=SOIL_LINE, sw=4))
    ball(svg, 520, 372, 36)
    column(svg, 600, 372, 44, 120)
    ball(svg, 684, 372, 30, c='#8fbf5a', ln='#5f8f3c', flower='#f4a9c0')
    svg.add(sparkle(600, 210, 12))


def page2(svg):
    mini_pot(svg, 280, 372, 260, plant=lambda: ball(svg, 280, 254, 48))
    can(svg, 110, 90, 1.05)
    for x, y, r in ((150, 170, 7), (176, 196, 6), (130, 206, 6), (160, 232, 5)):
        drop(svg, x + 30, y, r)
    # the five-step gauge, dry to soaked, marker on the good one
    cols = ['#d9b07a', '#bcd98f', '#8fd17a', '#8ec3e6', '#5f94bd']
    for k, c in enumerate(cols):
        y = 330 - k * 52
        svg.add(rect(560, y, 90, 44, 12, fill=c, stroke=shade(c, 0.3), sw=4))
    svg.add(path('M536 208L552 220L536 232Z', fill='#d9655c', stroke='#a8403c', sw=3))
    svg.add(rect(556, 172, 98, 52, 14, fill='none', stroke='#d9655c', sw=5))
    drop(svg, 605, 76, 14)


def page3(svg):
    xs = [80, 190, 300, 410, 520, 650]
    for k in range(5):
        sprout_stage(svg, xs[k], 330, k) if k < 5 else None
    # baby ball and a grown cactus at the end
    svg.add(ellipse(xs[5], 330, 60, 11, fill=SOIL, stroke=SOIL_LINE, sw=3.5))
    column(svg, xs[5], 326, 60, 170)
    for k in range(5):
        arrow(svg, xs[k] + 30, 372 - 10, xs[k + 1] - 30, c='#e0c39a')
    clock(svg, 380, 110, 56)
    svg.add(sparkle(470, 70, 10))


def page4(svg):
    mini_pot(svg, 380, 372, 360, plant=lambda: (ball(svg, 350, 204, 72, flower='#f4a9c0'), ball(svg, 472, 200, 30)))
    svg.add(sparkle(520, 200, 14))
    heart(svg, 210, 160, 30)
    heart(svg, 560, 110, 22, '#f7c18c', '#d49a62')
    heart(svg, 250, 90, 18)


def page5(svg):
    mini_pot(svg, 200, 372, 220, plant=lambda: ball(svg, 200, 274, 48))
    rare = '#f2cf62'
    mini_pot(svg, 560, 372, 220, colour='#8ec3e6', line='#5f94bd',
             plant=lambda: ball(svg, 560, 274, 50, c=rare, ln='#c49a2c', spines='#fffaf0'))
    for x, y, r in ((500, 190, 14), (626, 170, 11), (640, 250, 8)):
        svg.add(sparkle(x, y, r))
    c10 = coins.coin10()
    c1 = coins.coin1()
    for k, (x, y) in enumerate(((300, 110), (350, 170), (390, 96))):
        embed(svg, c10, x, y, 0.75)
    embed(svg, c1, 300, 200, 0.7)
    embed(svg, c1, 420, 186, 0.7)


def page6(svg):
    # a little shop stall with a striped awning
    svg.add(rect(120, 150, 520, 222, 10, fill='#f6e3c4', stroke='#c9935f', sw=5))
    for k in range(8):
        x = 104 + k * 69
        c = '#e88a80' if k % 2 == 0 else '#fffaf0'
        svg.add(path('M%s 80L%s 80L%s 150Q%s 178 %s 150Z' % (f(x), f(x + 69), f(x + 69), f(x + 34.5), f(x)), fill=c, stroke='#c46a60', sw=4))
    svg.add(rect(96, 64, 568, 24, 10, fill='#c9935f', stroke='#8f5c3d', sw=4))
    svg.add(rect(130, 268, 500, 14, 5, fill='#c9935f', stroke='#8f5c3d', sw=3))
    for k, slot in enumerate((0, 5, 7, 13, 19)):
        embed(svg, items.draw_item(slot), 142 + k * 96, 176, 0.62)
    for k, slot in enumerate((10, 9, 20)):
        embed(svg, items.draw_item(slot), 210 + k * 120, 272, 0.62)


def page7(svg):
    # digging job: a trowel and a cactus popping out of the ground
    svg.add(ellipse(220, 350, 150, 26, fill=SOIL, stroke=SOIL_LINE, sw=4))
    ball(svg, 200, 344, 40, c='#f2cf62', ln='#c49a2c')
    embed(svg, items.draw_item(20), 250, 170, 1.1)
    svg.add(sparkle(140, 240, 12))
    # the advert: a little screen with a play mark and a gift
    svg.add(rect(430, 100, 250, 170, 22, fill='#fffaf0', stroke='#8f5c3d', sw=5))
    svg.add(rect(450, 118, 210, 134, 14, fill='#bfe3f5', stroke='#6d9cc4', sw=4))
    svg.add(path('M532 150L590 185L532 220Z', fill='#fffaf0', stroke='#6d9cc4', sw=4))
    svg.add(path('M520 270L500 300M590 270L610 300', stroke='#8f5c3d', sw=6))
    # gift box
    svg.add(rect(560, 290, 110, 80, 10, fill='#f4a3a8', stroke='#c46a70', sw=4))
    svg.add(rect(550, 268, 130, 28, 8, fill='#f6b7bb', stroke='#c46a70', sw=4))
    svg.add(path('M615 268L615 370', stroke='#f2cf62', sw=14))
    svg.add(path('M615 268Q590 236 584 258Q586 270 615 268Q640 236 646 258Q644 270 615 268Z', fill='#f2cf62', stroke='#c49a2c', sw=3.5))
    svg.add(path('M615 268L615 370', stroke='#c49a2c', sw=2, op=0.5))


def page8(svg):
    mini_pot(svg, 340, 372, 300, plant=lambda: ball(svg, 340, 236, 62))
    # magnifier held over the cactus
    svg.add(path('M452 236L540 322', stroke='#8f5c3d', sw=26))
    svg.add(path('M452 236L540 322', stroke='#c9935f', sw=17))
    svg.add(path('M470 262L520 310', stroke='#e8c08e', sw=4, op=0.8))
    svg.add(circle(380, 170, 92, fill='#e9f6fb', fop=0.3, stroke='#8f9ba2', sw=14))
    svg.add(circle(380, 170, 92, fill='none', stroke='#cfd8dc', sw=7))
    svg.add(path('M318 126Q334 98 364 90', stroke='#ffffff', sw=8, op=0.9))
    c1 = coins.coin1()
    c10 = coins.coin10()
    embed(svg, c10, 600, 120, 0.8)
    embed(svg, c1, 640, 210, 0.7)
    svg.add(sparkle(600, 96, 12))
    svg.add(sparkle(180, 150, 10))



def tray():
    """The practice tray of the sowing page: a small wooden planter box of moist soil.

    viewBox 0 0 440 170; the soil's top runs at about y 40 in the middle, where a seed is
    planted. Symmetric around x 220 so it can sit centred under the plant."""
    svg = Svg(440, 170, 'madobe how-to practice tray: a wooden seed box with soil')
    wood, wood_line, wood_dark = '#c99a68', '#8c6240', '#b98a5e'
    svg.add(ellipse(220, 160, 190, 8, fill='#4a3b2f', op=0.14))
    # soil mound behind the front board
    svg.add(path('M30 66Q60 30 220 30Q380 30 410 66Z', fill=SOIL, stroke=SOIL_LINE, sw=4))
    rng = rng_for('tray-soil')
    for _ in range(18):
        x = 70 + rng.random() * 300
        y = 44 + rng.random() * 16
        svg.add(ellipse(x, y, 3 + rng.random() * 3, 2 + rng.random() * 1.5, fill=SOIL_LINE, op=0.55))
    for x in (120, 200, 290, 350):
        svg.add(path('M%s 42Q%s 37 %s 41' % (f(x - 12), f(x), f(x + 12)), stroke=tint(SOIL, 0.35), sw=3, op=0.6))
    # the box: front board with two planks, end posts
    body = rounded_poly([(20, 60), (420, 60), (408, 150), (32, 150)], [8, 8, 14, 14], 8)
    svg.add(path(smooth_path(resample(body, 4)), fill=wood, stroke=wood_line, sw=5))
    svg.add(path('M28 104L412 104', stroke=wood_line, sw=3.5, op=0.7))
    svg.add(path('M40 76L250 76', stroke=tint(wood, 0.5), sw=5, op=0.8))
    svg.add(path('M52 120L180 120', stroke=tint(wood, 0.45), sw=4, op=0.7))
    for x in (60, 380):
        svg.add(circle(x, 82, 5, fill=wood_dark, stroke=wood_line, sw=2.5))
        svg.add(circle(x, 128, 5, fill=wood_dark, stroke=wood_line, sw=2.5))
    # wood grain
    for x0, y0, w in ((120, 90, 60), (260, 88, 80), (150, 136, 70), (290, 132, 50)):
        svg.add(path('M%s %sQ%s %s %s %s' % (f(x0), f(y0), f(x0 + w / 2), f(y0 - 4), f(x0 + w), f(y0)),
                     stroke=shade(wood, 0.25), sw=2.5, op=0.5))
    return svg


PAGES = [
    (page0, 'sowing: a hand drops a seed on the soil'),
    (page1, 'soils unlock kinds: three soil bags, then new sprouts'),
    (page2, 'watering: a can over a cactus and the five-step water gauge'),
    (page3, 'growth: seed to sprout to cactus, with a clock'),
    (page4, 'flowers and offshoots: a flowering cactus with a baby, and hearts'),
    (page5, 'selling and rare cacti: coins and a golden sparkly cactus'),
    (page6, 'the shop: a stall with soils, ampoules, sands and cat food'),
    (page7, 'the daily job and the advert: a trowel digging a cactus, a screen and a gift'),
    (page8, 'observation bonus: a magnifier over a cactus and found coins'),
]


def draw_page(i):
    fn, what = PAGES[i]
    svg = Svg(760, 460, 'madobe how-to page %d: %s' % (i, what))
    backdrop(svg)
    fn(svg)
    return svg
