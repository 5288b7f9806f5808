"""Shop item icons, one per item slot (viewBox 0 0 160 160, centred on (80, 80))."""

import math

from kit import (Svg, path, circle, ellipse, rect, group, pts_path, smooth_path, rounded_poly, resample,
                 circle_pts, shade, tint, mix, rng_for, sparkle, star_pts, f)

GOLD = '#e2b24a'
GOLD_LINE = '#b7862c'
GOLD_LIGHT = '#fbe6a6'
SOIL = '#6b4a33'
SOIL_LINE = '#4f3524'

# (slot meaning, romaji idea, Japanese name idea)
ITEMS = [
    ('basic soil: kraft bag with a sprout label', 'kihon no tsuchi', 'きほんのつち'),
    ('better soil 1: green bag, sprout, one star', 'midori no tsuchi', 'みどりのつち'),
    ('better soil 2: blue bag, little cactus, two stars', 'aoi tsuchi', 'あおいつち'),
    ('better soil 3: lavender bag, flower, three stars', 'hana no tsuchi', 'はなのつち'),
    ('better soil 4: coral bag, crowned cactus, four stars', 'gokujo no tsuchi', 'ごくじょうのつち'),
    ('rare-cactus soil: pearl bag with a gem and sparkles', 'kiseki no tsuchi', 'きせきのつち'),
    ('growth ampoule 1: green, one dot', 'anpuru midori', 'アンプル（みどり）'),
    ('growth ampoule 2: blue, two dots', 'anpuru ao', 'アンプル（あお）'),
    ('growth ampoule 3: gold-orange with sparkles, three dots', 'anpuru kin', 'アンプル（きん）'),
    ('flower item: a pink blossom with sparkles', 'sakusaku furawa', 'さくさくフラワー'),
    ('cat food: a bowl of fish kibble', 'neko esa', 'ねこえさ'),
    ('cat barrier: a spray with a crossed paw', 'neko baria', 'ねこバリア'),
    ('colour sand 1: white', 'shiro no suna', 'しろいすな'),
    ('colour sand 2: pink', 'pinku no suna', 'ピンクのすな'),
    ('colour sand 3: blue', 'ao no suna', 'あおいすな'),
    ('colour sand 4: green', 'midori no suna', 'みどりのすな'),
    ('colour sand 5: yellow', 'kiiro no suna', 'きいろのすな'),
    ('colour sand 6: purple', 'murasaki no suna', 'むらさきのすな'),
    ('colour sand 7: black', 'kuro no suna', 'くろいすな'),
    ('colour sand 8: rainbow layers', 'niji no suna', 'にじのすな'),
    ('plain soil (removes the sand): a trowel of dark soil', 'futsu no tsuchi', 'ふつうのつち'),
]

SAND_COLOURS = [
    ('#f3eee2', '#bdb09a', ['#ffffff', '#d9cfbd']),
    ('#f5b9c4', '#d38a99', ['#fde3e8', '#e49aa9']),
    ('#9fcbea', '#6c9cc6', ['#d9eefa', '#7cb0da']),
    ('#abd98f', '#78ab60', ['#dcf2cd', '#8cc06e']),
    ('#f7dc78', '#d0ae45', ['#fff2bf', '#e4c254']),
    ('#c5a8e2', '#9479b9', ['#e8dbf6', '#a98bcf']),
    ('#4b4752', '#34303b', ['#6d6877', '#fffaf0']),
]
RAINBOW = ['#f4a3a8', '#f7c18c', '#f6e087', '#b3dc97', '#9fcfe9', '#b8aee3']


def floor(svg, w=52, y=148):
    svg.add(ellipse(80, y, w, 6, fill='#8c6240', op=0.16))


def soft(pts):
    return smooth_path(resample(pts, 3))


# ---------------------------------------------------------------- emblems

def sprout(cx, cy, s=1.0, c='#8fbf5a', ln='#5f8f3c'):
    return group([
        path('M%s %sL%s %s' % (f(cx), f(cy + 16 * s), f(cx), f(cy - 2 * s)), stroke=ln, sw=3.5),
        path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (f(cx), f(cy), f(cx - 6 * s), f(cy - 16 * s), f(cx - 20 * s), f(cy - 12 * s),
                                                 f(cx - 16 * s), f(cy + 2 * s), f(cx), f(cy)), fill=c, stroke=ln, sw=3),
        path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (f(cx), f(cy - 2 * s), f(cx + 6 * s), f(cy - 18 * s), f(cx + 20 * s), f(cy - 14 * s),
                                                 f(cx + 16 * s), f(cy), f(cx), f(cy - 2 * s)), fill=c, stroke=ln, sw=3),
    ])


def mini_cactus(cx, cy, c='#7fb36a', ln='#55864a', crown=False):
    items = [ellipse(cx, cy + 20, 20, 4, fill=SOIL, op=0.5),
             path('M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
                 f(cx - 15), f(cy + 20), f(cx - 18), f(cy - 12), f(cx), f(cy - 14),
                 f(cx + 18), f(cy - 12), f(cx + 15), f(cy + 20), f(cx), f(cy + 23), f(cx - 15), f(cy + 20)),
                 fill=c, stroke=ln, sw=3),
             path('M%s %sQ%s %s %s %s' % (f(cx), f(cy - 12), f(cx - 2), f(cy + 4), f(cx), f(cy + 20)), stroke=ln, sw=2, op=0.7)]
    for dx, dy in ((-8, -4), (8, -4), (-9, 8), (9, 8), (0, -6)):
        items.append(circle(cx + dx, cy + dy, 1.6, fill='#fffaf0'))
    if crown:
        items.append(path('M%s %sL%s %sL%s %sL%s %sL%s %sZ' % (
            f(cx - 10), f(cy - 14), f(cx - 12), f(cy - 26), f(cx - 4), f(cy - 19), f(cx), f(cy - 28), f(cx + 4), f(cy - 19))
            + 'L%s %sL%s %sZ' % (f(cx + 12), f(cy - 26), f(cx + 10), f(cy - 14)),
            fill=GOLD, stroke=GOLD_LINE, sw=2.5))
    return group(items)


def flower(cx, cy, r, c, ln, centre='#f2c14e', petals=5, rot=-math.pi / 2):
    items = []
    for k in range(petals):
        a = rot + k * 2 * math.pi / petals
        px, py = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55
        items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" transform="rotate(%s %s %s)"%s/>' % (
            f(px), f(py), f(r * 0.52), f(r * 0.36), f(math.degrees(a)), f(px), f(py),
            ' fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"' % (c, ln)))
    items.append(circle(cx, cy, r * 0.28, fill=centre, stroke=shade(centre, 0.3), sw=2.5))
    return group(items)


def small_star(cx, cy, r):
    st = rounded_poly(star_pts(cx, cy, r, r * 0.45, 5), 1.2, 3)
    return path(pts_path(st), fill=GOLD, stroke=GOLD_LINE, sw=2)


# ---------------------------------------------------------------- soil bags

def bag(svg, body, label, emblem, stars=0, seam=None, rare=False):
    ln = shade(body, 0.36)
    floor(svg)
    outline = [(40, 38), (120, 38), (127, 92), (130, 136), (124, 146), (36, 146), (30, 136), (33, 92)]
    pts = rounded_poly(outline, [4, 4, 30, 10, 10, 10, 10, 30], 8)
    svg.add(path(soft(pts), fill=body, stroke=ln, sw=4))
    # a fold across the bag and the side shadow
    svg.add(path('M108 44Q122 92 120 140L124 140Q128 92 118 44Z', fill=shade(body, 0.4), op=0.22))
    svg.add(path('M46 50Q40 84 42 110', stroke=tint(body, 0.65), sw=6, op=0.7))
    # crimped top seam
    sc = seam or shade(body, 0.15)
    zig = 'M36 22L124 22L124 40' + ''.join('L%s %s' % (f(124 - 5.5 * k), f(40 if k % 2 == 0 else 45)) for k in range(1, 17)) + 'L36 40Z'
    svg.add(path(zig, fill=sc, stroke=shade(sc, 0.36) if sc != GOLD else GOLD_LINE, sw=3.5))
    for x in range(44, 120, 8):
        svg.add(path('M%s 27L%s 35' % (f(x), f(x)), stroke=shade(sc, 0.3) if sc != GOLD else GOLD_LINE, sw=2, op=0.6))
    # label
    svg.add(rect(47, 62, 66, 58, 15, fill=label, stroke=shade(label, 0.3), sw=3))
    svg.add(emblem)
    for k in range(stars):
        x = 80 + (k - (stars - 1) / 2.0) * 15
        svg.add(small_star(x, 132, 6.5))
    if rare:
        svg.add(sparkle(26, 40, 11))
        svg.add(sparkle(138, 64, 9))
        svg.add(sparkle(132, 124, 7))


def item_bag(i, svg):
    if i == 0:
        emb = group([ellipse(80, 104, 24, 8, fill=SOIL, stroke=SOIL_LINE, sw=3), sprout(80, 90, 0.9)])
        bag(svg, '#dcbb8e', '#fbf3e2', emb, 0)
    elif i == 1:
        emb = group([ellipse(80, 104, 24, 8, fill=SOIL, stroke=SOIL_LINE, sw=3), sprout(80, 90, 1.0)])
        bag(svg, '#a5cf8c', '#fbf8ea', emb, 1, seam='#7fae6a')
    elif i == 2:
        bag(svg, '#9ec6e6', '#f6fbfd', mini_cactus(80, 88), 2, seam='#77a6cf')
    elif i == 3:
        emb = group([sprout(80, 100, 0.8), flower(80, 80, 22, '#f4a9c0', '#d47f9a')])
        bag(svg, '#c6b1e2', '#fcf8ff', emb, 3, seam='#a18bc7')
    elif i == 4:
        bag(svg, '#ef9e86', '#fff7ea', mini_cactus(80, 92, '#8cc06e', '#5e8f48', crown=True), 4, seam='#d47a62')
    elif i == 5:
        gem = [(80, 72), (98, 84), (80, 112), (62, 84)]
        emb = group([
            path(pts_path(rounded_poly(gem, 3, 3)), fill='#bfe8f2', stroke='#6fa9c0', sw=3),
            path('M62 84L98 84M72 84L80 72L88 84L80 112Z', stroke='#6fa9c0', sw=2, op=0.8),
            path('M70 80L76 76', stroke='#ffffff', sw=3),
            sparkle(100, 104, 7, sw=2),
        ])
        bag(svg, '#f3dcec', '#fffaf5', emb, 0, seam=GOLD, rare=True)
        # a soft pearly sheen
        svg.add(path('M58 128Q80 120 104 128', stroke='#ffffff', sw=4, op=0.6))
        for k, c in enumerate(('#f4a3a8', '#f6e087', '#9fcfe9')):
            svg.add(circle(66 + k * 14, 136, 4, fill=c, stroke=shade(c, 0.3), sw=1.6))


# ---------------------------------------------------------------- growth ampoules

def ampoule(svg, liquid, dots, fancy=False):
    glass, gl = '#eef7f6', '#93b3b6'
    floor(svg, 40, 148)
    # the little heap of soil the spike is pushed into
    svg.add(path('M44 148Q52 128 80 128Q108 128 116 148Z', fill=SOIL, stroke=SOIL_LINE, sw=3.5))
    svg.add(circle(62, 140, 2.4, fill='#8a6446'))
    svg.add(circle(100, 138, 2.2, fill='#8a6446'))
    # spike (nozzle) pointing down into the soil
    svg.add(path('M72 102L88 102L82 138Q80 142 78 138Z', fill=tint(liquid, 0.25), stroke=shade(liquid, 0.38), sw=3.5))
    # bottle upside down: base at the top
    body = rounded_poly([(58, 18), (102, 18), (102, 80), (90, 100), (70, 100), (58, 80)], [12, 12, 10, 6, 6, 10], 8)
    svg.add(path(soft(body), fill=glass, stroke=gl, sw=4))
    liq = rounded_poly([(62, 46), (98, 46), (98, 79), (88, 95), (72, 95), (62, 79)], [3, 3, 9, 5, 5, 9], 6)
    svg.add(path(soft(liq), fill=liquid))
    svg.add(path('M62 46Q80 52 98 46', stroke=tint(liquid, 0.5), sw=3))
    # bubbles in the liquid
    svg.add(circle(90, 64, 3.2, fill=tint(liquid, 0.6)))
    svg.add(circle(85, 76, 2.2, fill=tint(liquid, 0.6)))
    # label band with the grade dots
    svg.add(rect(62, 26, 36, 14, 5, fill='#fffaf0', stroke=shade(liquid, 0.3), sw=2.5))
    for k in range(dots):
        x = 80 + (k - (dots - 1) / 2.0) * 10
        svg.add(circle(x, 33, 3, fill=shade(liquid, 0.15)))
    # glass highlight and base ring
    svg.add(path('M66 50L66 82', stroke='#ffffff', sw=5, op=0.8))
    svg.add(path('M60 20L100 20', stroke=gl, sw=3, op=0.7))
    svg.add(path(soft(body), stroke=gl, sw=4))
    # leaf mark on the spike's collar
    svg.add(path('M80 104Q88 96 94 104Q86 110 80 104Z', fill='#8fbf5a', stroke='#5f8f3c', sw=2))
    if fancy:
        svg.add(sparkle(122, 34, 10))
        svg.add(sparkle(36, 66, 8))
        svg.add(sparkle(124, 96, 6))


# ---------------------------------------------------------------- flower, cat food, barrier

def item_flower(svg):
    floor(svg, 34, 146)
    svg.add(path('M80 146Q76 116 80 84', stroke='#5f8f3c', sw=5))
    svg.add(path('M79 124Q60 112 50 120Q62 134 79 124Z', fill='#8fbf5a', stroke='#5f8f3c', sw=3))
    svg.add(path('M81 112Q100 98 110 106Q100 122 81 112Z', fill='#8fbf5a', stroke='#5f8f3c', sw=3))
    # the blossom: five rounded, notched petals
    items = []
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        cx, cy = 80 + math.cos(a) * 20, 66 + math.sin(a) * 20
        d = math.degrees(a) + 90
        items.append('<g transform="translate(%s %s) rotate(%s)">' % (f(cx), f(cy), f(d)) +
                     path('M0 16C-18 12 -22 -8 -12 -18Q-6 -22 0 -14Q6 -22 12 -18C22 -8 18 12 0 16Z',
                          fill='#f6a9c2', stroke='#d57896', sw=3.5) +
                     path('M-8 -10Q-10 -2 -6 4', stroke='#fde0ea', sw=3, op=0.9) + '</g>')
    svg.body.extend(items)
    svg.add(circle(80, 66, 11, fill='#f7d36b', stroke='#cfa23f', sw=3))
    for k in range(6):
        a = k * math.pi / 3
        svg.add(circle(80 + math.cos(a) * 6, 66 + math.sin(a) * 6, 1.8, fill='#cfa23f'))
    svg.add(sparkle(124, 28, 10, fill='#fff2f6', stroke='#e58aa8'))
    svg.add(sparkle(34, 40, 8, fill='#fff2f6', stroke='#e58aa8'))
    svg.add(sparkle(126, 92, 6, fill='#fff2f6', stroke='#e58aa8'))


def fish(cx, cy, s, c, ln, rot=0):
    d = ('M-14 0Q-4 -9 8 -3L15 -9L14 0L15 9L8 3Q-4 9 -14 0Z')
    return ('<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(cx), f(cy), f(rot), f(s)) +
            path(d, fill=c, stroke=ln, sw=2.5 / s) + circle(-8, -1.5, 1.6, fill=ln) + '</g>')


def item_catfood(svg):
    floor(svg, 58, 146)
    # kibble heap
    rng = rng_for('catfood')
    svg.add(path('M34 100Q40 66 80 64Q120 66 126 100Z', fill='#c98e5b', stroke='#9b6a3f', sw=3.5))
    for _ in range(22):
        x, y = rng.uniform(42, 118), rng.uniform(72, 98)
        if y > 100 - (1 - ((x - 80) / 44.0) ** 2) * 34:
            svg.add(circle(x, y, rng.uniform(4, 5.5), fill=rng.choice(['#d9a06a', '#b97a48', '#e3b27c']),
                           stroke='#9b6a3f', sw=1.8))
    svg.add(fish(66, 70, 1.1, '#f4a48c', '#c8735d', -12))
    svg.add(fish(96, 72, 0.9, '#f7c98e', '#c9955a', 14))
    # the bowl
    bowl = rounded_poly([(24, 96), (136, 96), (122, 138), (38, 138)], [8, 8, 14, 14], 8)
    svg.add(path(soft(bowl), fill='#8ec3e6', stroke='#5f94bd', sw=4))
    svg.add(path('M30 104L130 104', stroke='#cfe7f6', sw=5, op=0.9))
    svg.add(path('M116 108Q116 124 110 134L120 134Q126 122 126 108Z', fill='#5f94bd', op=0.25))
    # paw print on the bowl
    svg.add(ellipse(80, 124, 8, 6.5, fill='#fffaf0'))
    for dx, dy in ((-9, -6), (-3, -11), (3, -11), (9, -6)):
        svg.add(circle(80 + dx, 124 + dy, 3, fill='#fffaf0'))


def item_barrier(svg):
    floor(svg, 40, 148)
    body, ln = '#a9dcc8', '#6fa892'
    # trigger head
    svg.add(path('M58 30L98 30Q108 30 108 40L108 46L116 50L116 58L104 56L98 60L62 60Z', fill='#f5efe4', stroke='#b3a58e', sw=3.5))
    svg.add(path('M68 60L72 78L92 78L96 60Z', fill='#f5efe4', stroke='#b3a58e', sw=3.5))
    svg.add(path('M64 60Q56 70 60 78', stroke='#b3a58e', sw=4))
    # bottle
    bottle = rounded_poly([(62, 78), (98, 78), (112, 100), (112, 146), (48, 146), (48, 100)], [6, 6, 14, 10, 10, 14], 8)
    svg.add(path(soft(bottle), fill=body, stroke=ln, sw=4))
    svg.add(path('M56 104L56 134', stroke='#e6f6ef', sw=6, op=0.9))
    svg.add(path('M104 104Q108 124 104 140L108 140Q112 122 108 104Z', fill=ln, op=0.3))
    # a crossed paw on the label
    svg.add(circle(82, 120, 18, fill='#fffaf0', stroke='#d9655c', sw=4))
    svg.add(ellipse(82, 124, 6.5, 5.2, fill='#c98e5b'))
    for dx, dy in ((-7, -4), (-2.5, -9), (2.5, -9), (7, -4)):
        svg.add(circle(82 + dx, 124 + dy, 2.5, fill='#c98e5b'))
    svg.add(path('M70 108L94 132', stroke='#d9655c', sw=4))
    # mist puffs
    for x, y, r in ((128, 52, 6), (140, 44, 4.5), (140, 62, 4), (150, 54, 3)):
        svg.add(circle(x, y, r, fill='#e6f6ef', stroke='#9fcfbd', sw=2))


# ---------------------------------------------------------------- sand jars and plain soil

def jar(svg, k):
    rng = rng_for('jar%d' % k)
    floor(svg, 42, 148)
    glass, gl = '#eef7f6', '#93b3b6'
    shape = rounded_poly([(46, 44), (114, 44), (120, 64), (120, 146), (40, 146), (40, 64)], [8, 8, 10, 14, 14, 10], 8)
    svg.add(path(soft(shape), fill=glass, stroke=gl, sw=4))
    top = 82
    if k < 7:
        fill, line, grains = SAND_COLOURS[k]
        sand = 'M43 %s Q80 %s 117 %s L117 134 Q117 143 108 143 L52 143 Q43 143 43 134Z' % (f(top + 6), f(top - 8), f(top + 6))
        svg.add(path(sand, fill=fill))
        for _ in range(60):
            x, y = rng.uniform(46, 114), rng.uniform(top + 4, 140)
            svg.add(circle(x, y, rng.uniform(0.9, 1.8), fill=rng.choice(grains), op=0.9))
        svg.add(path('M43 %s Q80 %s 117 %s' % (f(top + 6), f(top - 8), f(top + 6)), stroke=line, sw=3))
    else:
        n = len(RAINBOW)
        h = (143 - top) / float(n)
        for j, c in enumerate(RAINBOW):
            y0 = top + j * h
            a = 3 if j % 2 else -3
            d = 'M43 %s Q62 %s 80 %s Q98 %s 117 %s L117 134 Q117 143 108 143 L52 143 Q43 143 43 134Z' % (
                f(y0 + 4), f(y0 + 4 + a), f(y0 + 2), f(y0 - a), f(y0 + 4))
            if j == 0:
                d = 'M43 %s Q80 %s 117 %s L117 134 Q117 143 108 143 L52 143 Q43 143 43 134Z' % (f(top + 6), f(top - 8), f(top + 6))
            svg.add(path(d, fill=c))
            svg.add(path(d.split('L117 134')[0], stroke=shade(c, 0.2), sw=2, op=0.7))
    # glass highlight, shadow and outline on top of the sand
    svg.add(path('M50 70L50 128', stroke='#ffffff', sw=6, op=0.65))
    svg.add(path('M110 72Q114 108 110 138', stroke=gl, sw=5, op=0.35))
    svg.add(path(soft(shape), stroke=gl, sw=4))
    # cork lid
    svg.add(rect(48, 24, 64, 24, 8, fill='#d9b07a', stroke='#a57c4c', sw=3.5))
    svg.add(path('M56 32L86 32', stroke='#f0d3a6', sw=4, op=0.9))
    for x, y in ((64, 40), (92, 36), (100, 42)):
        svg.add(circle(x, y, 1.8, fill='#a57c4c'))
    # a little swatch heap in front for the colour at a glance
    if k < 7:
        fill, line, _ = SAND_COLOURS[k]
    else:
        fill, line = RAINBOW[0], shade(RAINBOW[0], 0.3)
    if k == 7:
        svg.add(sparkle(128, 30, 9))
        svg.add(sparkle(32, 50, 7))


def item_plainsoil(svg):
    floor(svg, 58, 148)
    # trowel: wooden handle up-right, steel scoop down-left holding soil
    svg.add(path('M100 66L134 30', stroke='#a57c4c', sw=17))
    svg.add(path('M100 66L134 30', stroke='#d9b07a', sw=11))
    svg.add(path('M112 50L128 34', stroke='#f0d3a6', sw=3, op=0.9))
    svg.add(path('M92 74L104 62', stroke='#8f9ba2', sw=8))
    scoop = rounded_poly([(104, 68), (76, 136), (26, 134), (42, 98)], [10, 16, 14, 20], 10)
    svg.add(path(soft(scoop), fill='#cfd8dc', stroke='#8f9ba2', sw=4))
    svg.add(path('M50 108Q64 88 92 80', stroke='#f1f5f6', sw=5, op=0.9))
    # the heap of dark soil on the scoop
    svg.add(path('M30 128Q30 96 60 88Q94 84 96 120Q80 136 30 128Z', fill=SOIL, stroke=SOIL_LINE, sw=3.5))
    rng = rng_for('plainsoil')
    for _ in range(14):
        x, y = rng.uniform(42, 86), rng.uniform(98, 122)
        svg.add(ellipse(x, y, rng.uniform(2, 3.6), rng.uniform(1.5, 2.6), fill=rng.choice(['#8a6446', '#553a28'])))
    svg.add(path('M48 100Q60 92 74 94', stroke='#8d6a4c', sw=4, op=0.8))
    # crumbs falling off
    for x, y, r in ((104, 128, 3.5), (114, 138, 2.8), (96, 142, 2.4)):
        svg.add(circle(x, y, r, fill=SOIL, stroke=SOIL_LINE, sw=1.5))


def draw_item(i):
    what, romaji, jname = ITEMS[i]
    svg = Svg(160, 160, 'madobe shop item %02d: %s' % (i, what))
    if i <= 5:
        item_bag(i, svg)
    elif i <= 8:
        ampoule(svg, ['#8fd17a', '#7cbfe8', '#f5b05a'][i - 6], i - 5, fancy=(i == 8))
    elif i == 9:
        item_flower(svg)
    elif i == 10:
        item_catfood(svg)
    elif i == 11:
        item_barrier(svg)
    elif i <= 19:
        jar(svg, i - 12)
    else:
        item_plainsoil(svg)
    return svg
