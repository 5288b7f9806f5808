"""The 39 window-sill pots: silhouettes x glazes x patterns, cheap and plain first."""

import math

from kit import (Svg, path, circle, ellipse, rect, group, pts_path, smooth_path, rounded_poly,
                 resample, wobble, circle_pts, inset, clip_poly, clip_line, point_in, shade, tint,
                 mix, rng_for, sparkle, star_pts, f)
import shapes as S

GOLD = '#e2b24a'
GOLD_LINE = '#b7862c'
GOLD_LIGHT = '#fbe6a6'
INDIGO = '#3d5a8c'
COCOA = '#4a3b2f'


# ---------------------------------------------------------------- the catalogue of pots
# (shape, body colour, rim colour or None, pattern list, options, romaji name idea, Japanese name idea, what)

POTS = [
    ('tub', '#d9825b', None, [], {}, 'suyaki', 'すやきばち', 'plain terracotta, the first pot'),
    ('tub', '#e7aa7f', None, [('lines', {'ys': [(208, 4), (222, 4)], 'c': 'dark'})], {},
     'usuyaki', 'うすやきばち', 'pale clay with two incised lines'),
    ('box', '#eee4d2', None, [], {}, 'shiro-bako', 'しろいはこ', 'unglazed white square box on two feet'),
    ('tub', '#93603f', None, [('speckle', {'n': 90, 'c': ['#b98462', '#6e4730']})], {},
     'kogecha', 'こげちゃばち', 'dark brown clay, speckled'),
    ('can', '#c9d3d8', None, [], {'metal': True}, 'buriki', 'ブリキかん', 'tin can with ridges'),
    ('can', '#d9655c', '#c9d3d8', [('band', {'y0': 196, 'y1': 300, 'c': '#f6ead2'}),
                                   ('dots', {'c': '#d9655c', 'r': 9, 'gap': 46, 'y0': 208, 'y1': 290})],
     {'metal_rim': True}, 'aka-kan', 'あかいかん', 'red painted can with a cream band of dots'),
    ('box', '#a9d8c1', None, [], {}, 'minto', 'ミントのはこ', 'pastel mint square box'),
    ('tall', '#f1e2c2', None, [('lines', {'ys': [(300, 7), (322, 7)], 'c': '#c98e5b'})], {},
     'cream', 'クリームのながばち', 'tall straight cream planter with two brown stripes'),
    ('bowl', '#e6d3b2', None, [('speckle', {'n': 140, 'c': ['#b99c76', '#8a6e52', '#fff4de']})], {},
     'sobakasu', 'そばかすばち', 'low oatmeal bowl with freckles'),
    ('crate', '#dcb37c', None, [], {}, 'kibako', 'きばこ', 'wooden crate of three planks'),
    ('basket', '#d9ae6e', None, [], {}, 'kago', 'かご', 'woven straw basket'),
    ('box', '#f3b9b6', None, [('dots', {'c': '#fffaf0', 'r': 15, 'gap': 70})], {},
     'mizutama', 'みずたまのはこ', 'pink box with white polka dots'),
    ('tub', '#9fcde4', None, [('vstripes', {'c': '#f4fbfd', 'w': 36, 'gap': 88})], {},
     'shimashima', 'しましまばち', 'sky-blue tub with white stripes'),
    ('enamel', '#f7f2e8', '#4a6a9c', [], {}, 'horo', 'ホーロー', 'white enamel with a navy rim and side tabs'),
    ('enamel', '#bfe4d3', '#d9655c', [('flower1', {})], {}, 'horo-hana', 'はなのホーロー',
     'mint enamel with a red rim and one painted flower'),
    ('bowl', '#a9cfba', None, [('crackle', {})], {}, 'seiji', 'せいじのはち', 'celadon bowl with fine crackle'),
    ('trough', '#bdb6aa', None, [], {}, 'ishi', 'いしのはち', 'stone trough with moss'),
    ('tall', '#3f5d8f', None, [('dots', {'c': '#f4f1ea', 'r': 11, 'gap': 58})], {},
     'ai-mizutama', 'あいのみずたま', 'tall indigo planter with white dots'),
    ('box', '#f4ead3', '#7aab76', [('checker', {'c': '#7aab76', 's': 54})], {},
     'ichimatsu', 'いちまつ', 'green and cream checkerboard box'),
    ('cup', '#fbf6ee', '#f09fa6', [('dots', {'c': '#f3a9ae', 'r': 8, 'gap': 48})], {},
     'teacup', 'ティーカップ', 'white teacup with pink dots and a handle'),
    ('tub', '#efe2c6', '#8f5c3d', [('drip', {'c': '#8f5c3d'})], {}, 'nagashi', 'ながしぐすり',
     'cream tub with brown glaze dripping from the rim'),
    ('cat', '#f7eee0', None, [], {'cat': 'white'}, 'shiro-neko', 'しろねこばち', 'white cat face with ears on the rim'),
    ('boat', '#f7f2e8', '#c9935f', [], {'hull': '#5d8fc4'}, 'boto', 'ボート', 'little boat with a wooden gunwale'),
    ('hex', '#c9b8df', None, [], {}, 'rokkaku', 'ろっかくばち', 'lavender faceted planter'),
    ('bowl', '#f6f3ec', None, [('sometsuke', {'c': INDIGO})], {}, 'sometsuke', 'そめつけのなみ',
     'white bowl with indigo waves'),
    ('tall', '#38548a', None, [('seigaiha', {'c': '#f4f1ea', 'bg': '#38548a', 'r': 42})], {},
     'seigaiha', 'せいがいは', 'tall indigo planter with wave scales'),
    ('box', '#f8dcdc', None, [('sakura', {'c': '#f2a7b3', 'n': 13})], {}, 'sakura-bako', 'さくらのはこ',
     'pale pink box with cherry blossoms'),
    ('cat', '#fbf4e8', None, [('calico', {})], {'cat': 'calico'}, 'mike-neko', 'みけねこばち',
     'calico cat face'),
    ('cup', '#abd1bd', GOLD, [('crackle', {})], {'gold_rim': True}, 'seiji-kin', 'きんぶちカップ',
     'celadon teacup with a gold rim'),
    ('bath', '#f8f4ec', '#9fcbe3', [('bubbles', {})], {'feet': '#c5ced4'}, 'basutabu', 'バスタブ', 'white bathtub with soap bubbles on claw feet'),
    ('wagon', '#d9655c', None, [], {'wheel': '#c9935f'}, 'torokko', 'トロッコ', 'red wagon on wooden wheels'),
    ('basket', '#f1e6d0', '#f09fa6', [], {'ribbon': '#f09fa6'}, 'shiro-kago', 'しろいかご',
     'white basket with a pink ribbon'),
    ('tub', '#4a4655', GOLD, [('kintsugi', {})], {'gold_rim_line': True}, 'kintsugi', 'きんつぎ',
     'charcoal glaze mended with gold'),
    ('bowl', '#f6cbd2', GOLD, [('sakura', {'c': '#fff3f4', 'n': 9})], {'gold_rim': True},
     'sakura-kin', 'さくらのきんぶち', 'pink bowl with white blossoms and a gold rim'),
    ('hex', '#354a78', GOLD, [('stars', {})], {'gold_rim': True}, 'hoshizora', 'ほしぞら',
     'night-blue faceted planter with gold stars'),
    ('bath', '#f5c3c9', None, [('dots', {'c': '#fbe3e6', 'r': 10, 'gap': 64})], {'feet': GOLD},
     'pinku-basu', 'ピンクのバスタブ', 'pink bathtub on gold feet'),
    ('tall', '#f7efe2', None, [('rainbow', {})], {}, 'niji', 'にじいろ', 'tall planter in pastel rainbow bands'),
    ('cat', '#fbf6ee', None, [('calico', {'few': True})], {'cat': 'maneki'}, 'maneki', 'まねきねこばち',
     'lucky cat face with a red collar and a gold bell'),
    ('box', '#5a2f36', GOLD, [('makie', {})], {'gold_rim': True}, 'makie', 'まきえ',
     'black-red lacquer box with gold waves and blossoms'),
]


# ---------------------------------------------------------------- clipped drawing helpers

def soft(pts):
    """Smooth outline through evenly spaced points (no overshoot on long straight runs)."""
    return smooth_path(resample(pts, 8))


def fill_clip(out, pts, clip, fill, op=None):
    p = clip_poly(pts, clip)
    if len(p) >= 3:
        out.append(path(pts_path(p), fill=fill, op=op))


def line_clip(out, pts, clip, color, sw, op=None):
    for piece in clip_line(pts, clip):
        out.append(path(pts_path(piece, closed=False), stroke=color, sw=sw, op=op))


def shape_clip(out, pts, clip, fill, stroke=None, sw=3, op=None):
    if all(point_in(q, clip) for q in pts):
        out.append(path(pts_path(pts), fill=fill, stroke=stroke, sw=sw, op=op))
        return
    fill_clip(out, pts, clip, fill, op)
    if stroke:
        line_clip(out, list(pts) + [pts[0]], clip, stroke, sw, op)


def strip_poly(y0, y1, x0=-20, x1=880):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def wavy_poly(y, amp, period, phase, bottom=460, top=None):
    pts = [(x, y + amp * math.sin((x + phase) * 2 * math.pi / period)) for x in range(-20, 881, 10)]
    if top is None:
        return pts + [(880, bottom), (-20, bottom)]
    return pts + [(880, top), (-20, top)]


# ---------------------------------------------------------------- patterns

def pat_lines(out, clip, rng, p, col):
    c = shade(col['body'], 0.22) if p['c'] == 'dark' else p['c']
    for y, w in p['ys']:
        pts = [(x, y + rng.uniform(-0.8, 0.8)) for x in range(-10, 871, 40)]
        line_clip(out, pts, clip, c, w)


def pat_band(out, clip, rng, p, col):
    fill_clip(out, strip_poly(p['y0'], p['y1']), clip, p['c'])
    for y in (p['y0'], p['y1']):
        line_clip(out, [(-10, y), (870, y)], clip, shade(col['body'], 0.25), 4)


def pat_dots(out, clip, rng, p, col):
    r, gap = p['r'], p['gap']
    y0, y1 = p.get('y0', 0), p.get('y1', 440)
    row = 0
    y = y0 + gap * 0.5 if 'y0' not in p else (y0 + y1) / 2.0
    ys = [(y0 + y1) / 2.0] if 'y0' in p else [gap * 0.35 + i * gap * 0.87 for i in range(12)]
    for row, y in enumerate(ys):
        off = (gap / 2.0) * (row % 2)
        x = -gap + off
        while x < 900:
            jx, jy = rng.uniform(-2.5, 2.5), rng.uniform(-2.5, 2.5)
            rr = r * rng.uniform(0.9, 1.08)
            c = circle_pts(x + jx, y + jy, rr, 22)
            if all(point_in(q, clip) for q in c):
                out.append(circle(x + jx, y + jy, rr, fill=p['c']))
            elif any(point_in(q, clip) for q in c):
                fill_clip(out, c, clip, p['c'])
            x += gap


def pat_vstripes(out, clip, rng, p, col):
    w, gap = p['w'], p['gap']
    x = 430 - gap * 5 - w / 2.0
    while x < 900:
        # stripes lean with the tub: narrower towards the bottom like the body
        top0, top1 = x, x + w
        k = (x + w / 2.0 - 430) / 430.0
        pts = [(top0, 40), (top1, 40), (top1 - k * 48 - w * 0.08, 440), (top0 - k * 48 + w * 0.08, 440)]
        fill_clip(out, pts, clip, p['c'])
        x += gap


def pat_speckle(out, clip, rng, p, col):
    for i in range(p['n']):
        x, y = rng.uniform(40, 820), rng.uniform(100, 430)
        if point_in((x, y), clip):
            c = p['c'][i % len(p['c'])]
            out.append(ellipse(x, y, rng.uniform(2.2, 4.8), rng.uniform(1.8, 3.6), fill=c, op=0.8))


def pat_checker(out, clip, rng, p, col):
    s = p['s']
    y = 98
    j = 0
    while y < 440:
        x = 430 - s * 8 + (s if j % 2 else 0)
        while x < 900:
            sq = [(x, y), (x + s, y), (x + s, y + s), (x, y + s)]
            fill_clip(out, sq, clip, p['c'])
            x += 2 * s
        y += s
        j += 1


def petal(cx, cy, ang, length, width):
    """One cherry petal (notched tip) as points."""
    pts = []
    for i in range(9):
        t = i / 8.0
        a = math.pi * t
        r = width * math.sin(a)
        pts.append((length * (1 - math.cos(a)) / 2.0, r))
    pts = pts + [(x, -y) for (x, y) in reversed(pts)]
    # notch
    pts = [(x - (length * 0.16 if abs(y) < width * 0.18 and x > length * 0.8 else 0), y) for (x, y) in pts]
    c, s = math.cos(ang), math.sin(ang)
    return [(cx + x * c - y * s, cy + x * s + y * c) for (x, y) in pts]


def blossom(out, clip, cx, cy, r, rot, colour, line, centre):
    for k in range(5):
        a = rot + k * 2 * math.pi / 5
        shape_clip(out, petal(cx, cy, a, r, r * 0.36), clip, colour, line, 2.5)
    c = circle_pts(cx, cy, r * 0.2, 14)
    if point_in((cx, cy), clip):
        fill_clip(out, c, clip, centre)
        for k in range(5):
            a = rot + (k + 0.5) * 2 * math.pi / 5
            px, py = cx + math.cos(a) * r * 0.38, cy + math.sin(a) * r * 0.38
            if point_in((px, py), clip):
                out.append(circle(px, py, 2.6, fill=centre))


def pat_sakura(out, clip, rng, p, col):
    line = shade(p['c'], 0.18)
    n = p['n']
    spots = []
    tries = 0
    while len(spots) < n and tries < 800:
        tries += 1
        x, y = rng.uniform(80, 780), rng.uniform(140, 400)
        r = rng.uniform(26, 40)
        if all(math.hypot(x - a, y - b) > r + c + 22 for a, b, c in spots):
            spots.append((x, y, r))
    spots.sort(key=lambda s: s[0])
    for x, y, r in spots:
        blossom(out, clip, x, y, r, rng.uniform(0, 6.28), p['c'], line, '#e2b24a' if p['c'] != '#fff3f4' else '#e58a9c')
    for i in range(n):
        x, y = rng.uniform(80, 780), rng.uniform(140, 410)
        if point_in((x, y), clip) and all(math.hypot(x - a, y - b) > c + 14 for a, b, c in spots):
            shape_clip(out, petal(x, y, rng.uniform(0, 6.28), 16, 6), clip, p['c'], line, 2)


def pat_crackle(out, clip, rng, p, col):
    c = shade(col['body'], 0.2)
    for i in range(16):
        x, y = rng.uniform(60, 800), rng.uniform(110, 400)
        pts = [(x, y)]
        a = rng.uniform(0, 6.28)
        for k in range(rng.randint(3, 6)):
            a += rng.uniform(-0.9, 0.9)
            step = rng.uniform(14, 30)
            x, y = x + math.cos(a) * step, y + math.sin(a) * step
            pts.append((x, y))
        line_clip(out, pts, clip, c, 2, op=0.55)


def pat_kintsugi(out, clip, rng, p, col):
    runs = [((120, 100), 0.9), ((520, 100), 1.3), ((760, 200), 2.3), ((300, 430), -1.3)]
    for (x, y), a in runs:
        pts = [(x, y)]
        branches = []
        for k in range(9):
            a += rng.uniform(-0.55, 0.55)
            step = rng.uniform(22, 38)
            x, y = x + math.cos(a) * step, y + math.sin(a) * step
            pts.append((x, y))
            if k in (3, 6):
                b = [(x, y)]
                ba = a + rng.choice([-1, 1]) * rng.uniform(0.6, 1.1)
                bx, by = x, y
                for m in range(3):
                    ba += rng.uniform(-0.4, 0.4)
                    bx, by = bx + math.cos(ba) * 20, by + math.sin(ba) * 20
                    b.append((bx, by))
                branches.append(b)
        for line in [pts] + branches:
            w = 7 if line is pts else 5
            line_clip(out, line, clip, GOLD_LINE, w + 2)
            line_clip(out, line, clip, GOLD, w - 1)
            line_clip(out, line, clip, GOLD_LIGHT, 1.6, op=0.8)


def pat_drip(out, clip, rng, p, col):
    c = p['c']
    pts = []
    x = 0.0
    base = 150
    while x <= 880:
        pts.append((x, base + rng.uniform(-6, 6)))
        if rng.random() < 0.55:
            w = rng.uniform(30, 50)
            d = rng.uniform(34, 120)
            # a rounded drip hanging down: narrow neck, round drop at the end
            for k in range(1, 16):
                t = k / 16.0
                dx = w * t
                dy = d * max(0.0, 1 - (2 * t - 1) ** 2) ** 0.3
                pts.append((x + dx, base + dy))
            x += w
        x += rng.uniform(30, 60)
    poly = [(-20, 40)] + [(-20, base)] + pts + [(880, base), (880, 40)]
    fill_clip(out, poly, clip, c)
    # glossy edge of the glaze
    line_clip(out, pts, clip, shade(c, 0.25), 4)
    line_clip(out, [(q[0], q[1] - 9) for q in pts], clip, tint(c, 0.35), 3, op=0.5)


def pat_rainbow(out, clip, rng, p, col):
    colours = ['#f4a7a3', '#f6c48f', '#f5e28e', '#b7dc9a', '#9fd0e6', '#b7aee0', '#e3b0d8']
    y = 110
    h = (430 - 110) / float(len(colours))
    for i, c in enumerate(colours):
        top = wavy_poly(y + i * h, 5, 220, i * 40, top=None, bottom=y + (i + 1) * h + 6)
        poly = wavy_poly(y + i * h, 5, 220, i * 40, bottom=460)
        fill_clip(out, poly, clip, c)
        line_clip(out, poly[:-2], clip, shade(c, 0.12), 3, op=0.7)


def pat_sometsuke(out, clip, rng, p, col):
    c = p['c']
    # a thin double line under the rim
    for y in (124, 134):
        line_clip(out, [(-10, y), (870, y)], clip, c, 4 if y == 124 else 2.5)
    # rolling waves with curling crests
    for row, yb in enumerate((190, 250)):
        period = 120
        ph = row * 60
        for k in range(-1, 9):
            x0 = k * period + ph
            crest = [(x0 + t * period, yb - 24 * math.sin(math.pi * t) ** 1.5) for t in [i / 16.0 for i in range(17)]]
            line_clip(out, crest, clip, c, 5)
            curl = [(x0 + period * 0.5 + 12 * math.cos(a), yb - 24 + 10 + 12 * math.sin(a))
                    for a in [-math.pi / 2 + i * 0.35 for i in range(14)]]
            line_clip(out, curl, clip, c, 3.5)
    # spray dots
    for i in range(24):
        x, y = rng.uniform(60, 800), rng.uniform(150, 290)
        if point_in((x, y), clip):
            out.append(circle(x, y, rng.uniform(2.5, 4), fill=c))
    # deep band at the foot
    poly = wavy_poly(312, 7, 90, 20)
    fill_clip(out, poly, clip, c)
    line_clip(out, [(x, y - 14) for (x, y) in poly[:-2]], clip, c, 3)


def scales(out, clip, c, bg, r, y_start, y_end, sw=3.2, fill_bg=True):
    """Seigaiha: rows of concentric arcs; each lower row overlaps the row above."""
    row = 0
    y = y_start
    while y < y_end + r:
        off = r if row % 2 else 0
        x = -r + off
        while x < 860 + 2 * r:
            for k, rr in enumerate((r, r * 0.72, r * 0.44)):
                ring = circle_pts(x, y, rr, 36)
                inside = all(point_in(q, clip) for q in ring)
                if inside:
                    if k == 0 and fill_bg:
                        out.append(circle(x, y, rr, fill=bg))
                    out.append(path('M%s %sA%s %s 0 0 1 %s %s' % (f(x - rr), f(y), f(rr), f(rr), f(x + rr), f(y)),
                                    stroke=c, sw=sw))
                    continue
                if not any(point_in(q, clip) for q in ring):
                    continue
                if k == 0 and fill_bg:
                    fill_clip(out, ring, clip, bg)
                top = [q for q in circle_pts(x, y, rr, 40) if q[1] <= y + 0.5]
                top.sort(key=lambda q: q[0])
                line_clip(out, top, clip, c, sw)
            x += 2 * r
        y += r * 0.5
        row += 1


def pat_seigaiha(out, clip, rng, p, col):
    scales(out, clip, p['c'], p['bg'], p['r'], 150, 440)


def pat_stars(out, clip, rng, p, col):
    spots = []
    for i in range(200):
        x, y = rng.uniform(90, 770), rng.uniform(140, 400)
        if all(math.hypot(x - a, y - b) > 62 for a, b in spots):
            spots.append((x, y))
        if len(spots) >= 14:
            break
    for i, (x, y) in enumerate(spots):
        if i % 3 == 0:
            out.append(sparkle(x, y, 16, fill=GOLD_LIGHT, stroke=GOLD_LINE, sw=2.5))
        else:
            st = star_pts(x, y, 15, 6.5, 5, rng.uniform(-0.3, 0.3) - math.pi / 2)
            st = rounded_poly(st, 2.5, 3)
            if all(point_in(q, clip) for q in st):
                out.append(path(pts_path(st), fill=GOLD, stroke=GOLD_LINE, sw=2.5))
    for i in range(40):
        x, y = rng.uniform(70, 790), rng.uniform(130, 410)
        if point_in((x, y), clip):
            out.append(circle(x, y, rng.uniform(1.8, 3), fill=GOLD_LIGHT, op=0.8))


def pat_calico(out, clip, rng, p, col):
    """Calico patches: orange and cocoa blobs at the sides, leaving the face white."""
    patches = [((120, 150), 90, '#eea25f'), ((760, 170), 80, '#6b5244'), ((700, 400), 70, '#eea25f')]
    if p.get('few'):
        patches = [((120, 160), 80, '#eea25f'), ((760, 380), 70, '#6b5244')]
    for (x, y), r, c in patches:
        blob = [(x + r * (1 + 0.18 * math.sin(3 * a + x)) * math.cos(a),
                 y + r * 0.85 * (1 + 0.15 * math.cos(2 * a + y)) * math.sin(a))
                for a in [i * 2 * math.pi / 30 for i in range(30)]]
        fill_clip(out, blob, clip, c)


def pat_flower1(out, clip, rng, p, col):
    # one large painted flower with leaves, off-centre, as on old enamel ware
    cx, cy = 300, 250
    for ang, L in ((2.5, 86), (0.6, 78)):
        leaf = []
        for i in range(13):
            t = i / 12.0
            leaf.append((L * t, 16 * math.sin(math.pi * t)))
        leaf = leaf + [(x, -y) for (x, y) in reversed(leaf[1:-1])]
        c, s = math.cos(ang), math.sin(ang)
        pts = [(cx + 20 * math.cos(ang) + x * c - y * s, cy + 20 * math.sin(ang) + x * s + y * c) for (x, y) in leaf]
        shape_clip(out, pts, clip, '#7fb07a', '#5c8a5a', 3)
    blossom(out, clip, cx, cy, 60, 0.3, '#f4a3a0', '#d97a76', '#f2c14e')
    blossom(out, clip, 570, 300, 36, 1.1, '#f7c6a3', '#d99a76', '#f2c14e')


def pat_makie(out, clip, rng, p, col):
    scales(out, clip, GOLD, col['body'], 34, 330, 440, sw=3)
    line_clip(out, [(-10, 318), (870, 318)], clip, GOLD, 4)
    for (x, y, r, rot) in ((190, 210, 38, 0.2), (300, 160, 24, 1.0), (610, 230, 34, 0.7), (720, 170, 22, 0.1),
                           (450, 250, 18, 0.5)):
        blossom(out, clip, x, y, r, rot, GOLD, GOLD_LINE, '#c9392f')
    for i in range(30):
        x, y = rng.uniform(80, 780), rng.uniform(130, 300)
        if point_in((x, y), clip):
            out.append(circle(x, y, rng.uniform(1.5, 2.6), fill=GOLD_LIGHT, op=0.9))


def pat_bubbles(out, clip, rng, p, col):
    spots = []
    for i in range(300):
        x, y = rng.uniform(90, 770), rng.uniform(130, 360)
        r = rng.uniform(9, 24)
        if all(math.hypot(x - a, y - b) > r + c + 10 for a, b, c in spots):
            spots.append((x, y, r))
        if len(spots) >= 16:
            break
    for x, y, r in spots:
        ring = circle_pts(x, y, r, 24)
        if all(point_in(q, clip) for q in ring):
            out.append(circle(x, y, r, fill='#eaf6fb', stroke='#9fcbe3', sw=3, fop=0.7))
            out.append(path('M%s %sA%s %s 0 0 1 %s %s' % (f(x - r * 0.55), f(y - r * 0.1), f(r * 0.6), f(r * 0.6),
                                                        f(x - r * 0.05), f(y - r * 0.55)), stroke='#ffffff', sw=3))


PATTERNS = {
    'bubbles': pat_bubbles,
    'lines': pat_lines, 'band': pat_band, 'dots': pat_dots, 'vstripes': pat_vstripes,
    'speckle': pat_speckle, 'checker': pat_checker, 'sakura': pat_sakura, 'crackle': pat_crackle,
    'kintsugi': pat_kintsugi, 'drip': pat_drip, 'rainbow': pat_rainbow, 'sometsuke': pat_sometsuke,
    'seigaiha': pat_seigaiha, 'stars': pat_stars, 'calico': pat_calico, 'flower1': pat_flower1,
    'makie': pat_makie,
}


# ---------------------------------------------------------------- shading

def crescent(outline, light=(-0.55, -0.83), width=26.0, power=1.6):
    """Shadow along the sides that face away from the light."""
    n = len(outline)
    sgn = 1.0 if (sum(outline[i - 1][0] * outline[i][1] - outline[i][0] * outline[i - 1][1] for i in range(n)) > 0) else -1.0
    ws, norms = [], []
    for i in range(n):
        pa, pb = outline[i - 1], outline[(i + 1) % n]
        tx, ty = pb[0] - pa[0], pb[1] - pa[1]
        L = math.hypot(tx, ty) or 1.0
        nx, ny = ty / L * sgn, -tx / L * sgn  # outward
        w = max(0.0, -(nx * light[0] + ny * light[1]))
        ws.append(w)
        norms.append((nx, ny))
    # start where the weight is zero so the lit run is contiguous
    start = ws.index(0.0) if 0.0 in ws else 0
    idx = [(start + k) % n for k in range(n)]
    run = [i for i in idx if ws[i] > 0.02]
    if not run:
        return None
    outer = [outline[i] for i in run]
    inner = [(outline[i][0] - norms[i][0] * width * ws[i] ** power,
              outline[i][1] - norms[i][1] * width * ws[i] ** power) for i in run]
    return outer + list(reversed(inner))


def left_streak(outline, y0, y1, d):
    """Points along the left side between y0 and y1, moved inwards by d."""
    cand = [(x, y) for (x, y) in outline if x < 430 and y0 <= y <= y1]
    cand.sort(key=lambda q: q[1])
    return [(x + d, y) for (x, y) in cand]


# ---------------------------------------------------------------- building one pot

def colours(body, rim, opts):
    col = {'body': body, 'line': shade(body, 0.34), 'rim': rim or body}
    col['rimline'] = shade(col['rim'], 0.34)
    if _dark(body):
        col['line'] = mix(body, '#2e2428', 0.55)
    if rim and _dark(rim):
        col['rimline'] = mix(rim, '#2e2428', 0.55)
    if rim == GOLD:
        col['rimline'] = GOLD_LINE
    return col


def _dark(c):
    c = c.lstrip('#')
    r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    return (0.3 * r + 0.59 * g + 0.11 * b) < 110


def draw_pot(i):
    shape_name, body_c, rim_c, pats, opts, romaji, jname, what = POTS[i]
    rng = rng_for('pot%02d' % i)
    sh = S.shape(shape_name)
    col = colours(body_c, rim_c, opts)
    svg = Svg(860, 440, 'madobe pot %02d (%s): %s. Opening: y 60, x 40-820; rests on y 430, centre x 430.'
              % (i, shape_name, what))
    keep = lambda x, y: y <= 61.5
    body = sh['body']
    body_w = wobble(resample(body, 13), rng, 1.1, keep)
    clip = body
    ptop = sh['top'] if shape_name not in ('tall', 'crate', 'trough') else 112
    pclip = clip_poly(body, strip_poly(ptop - 30, 460)) if ptop > 60 else body

    # soft contact shadow on the sill
    svg.add(ellipse(430, 430, 380, 9, fill='#8c6240', op=0.16))

    # extras behind the body
    for kind, data in sh['back']:
        svg.add(back_extra(kind, data, col, opts, rng))

    # body
    svg.add(path(smooth_path(body_w), fill=col['body']))
    out = []
    if opts.get('hull'):
        hull(out, clip, col, opts)
    for name, p in pats:
        PATTERNS[name](out, pclip if name not in ('drip',) else clip, rng, p, col)
    texture(out, sh.get('texture'), clip, col, opts, rng, shape_name)
    svg.body.extend(out)
    # one shadow, one highlight on the body
    cr = crescent(resample(body, 9), width=30 if shape_name not in ('bowl', 'cup', 'boat') else 40)
    if cr:
        svg.add(path(pts_path(cr), fill=shade(col['body'], 0.5), op=0.22 if not _dark(body_c) else 0.32))
    if sh['rim'] is not None:
        under = strip_poly(sh['top'] - 4, sh['top'] + 14)
        fill_clip(svg.body, under, clip, shade(col['body'], 0.5), 0.16)
    hl_top = (sh['top'] + 26) if sh['rim'] is not None else 130
    streak = left_streak(resample(body, 8), hl_top, hl_top + 150, 30)
    if len(streak) >= 2:
        svg.add(path(pts_path(streak, closed=False), stroke=tint(col['body'], 0.7), sw=13, op=0.55))
        lx, ly = streak[-1]
        svg.add(circle(lx + 2, ly + 26, 6.5, fill=tint(col['body'], 0.7), op=0.55))
    svg.add(path(smooth_path(body_w), stroke=col['line'], sw=5))

    for kind, data in sh['front']:
        svg.add(front_extra(kind, data, col, opts, rng))

    # rim band
    if sh['rim'] is not None:
        rim = sh['rim']
        rim_w = wobble(resample(rim, 11), rng, 0.9, keep)
        rfill = col['rim']
        metal_rim = opts.get('metal') or opts.get('metal_rim')
        svg.add(path(smooth_path(rim_w), fill=rfill))
        rout = []
        rim_texture(rout, shape_name, rim, col, opts, rng)
        svg.body.extend(rout)
        y0 = min(q[1] for q in rim)
        y1 = max(q[1] for q in rim)
        rc = crescent(resample(rim, 8), light=(-0.3, -0.95), width=(y1 - y0) * 0.34, power=1.2)
        if rc:
            svg.add(path(pts_path(rc), fill=shade(rfill, 0.5), op=0.2 if not _dark(rfill) else 0.3))
        hl = tint(rfill, 0.75) if rfill != GOLD else GOLD_LIGHT
        svg.add(path('M%s %sL%s %s' % (f(72), f(y0 + 11), f(330), f(y0 + 11)), stroke=hl, sw=7,
                     op=0.75 if metal_rim or rfill == GOLD else 0.6))
        svg.add(circle(352, y0 + 11, 3.8, fill=hl, op=0.7))
        svg.add(path(smooth_path(rim_w), stroke=col['rimline'], sw=5))
        if opts.get('gold_rim_line'):
            svg.add(path('M58 %sL802 %s' % (f(y1 - 9), f(y1 - 9)), stroke=GOLD, sw=4, op=0.95))
    if opts.get('cat') == 'maneki':
        collar(svg, sh)
    if opts.get('ribbon'):
        ribbon(svg, opts['ribbon'], sh)
    return svg


# ---------------------------------------------------------------- textures of the shapes

def texture(out, name, clip, col, opts, rng, shape_name):
    line = col['line']
    body = col['body']
    if name == 'groove':
        line_clip(out, [(-10, 104), (870, 104)], clip, shade(body, 0.3), 5)
        line_clip(out, [(-10, 112), (870, 112)], clip, tint(body, 0.5), 4, op=0.8)
    elif name == 'ridges':
        for y in range(138, 400, 46):
            line_clip(out, [(-10, y), (870, y)], clip, shade(body, 0.22), 5, op=0.8)
            line_clip(out, [(-10, y + 7), (870, y + 7)], clip, tint(body, 0.6), 4, op=0.8)
        if opts.get('metal'):
            # a little rust freckle here and there
            for k in range(6):
                x, y = rng.uniform(100, 760), rng.uniform(110, 390)
                out.append(ellipse(x, y, rng.uniform(3, 6), rng.uniform(2, 4), fill='#c98e5b', op=0.45))
    elif name == 'planks':
        posts = []
        for y in (183, 307):
            line_clip(out, [(-10, y), (870, y)], clip, shade(body, 0.42), 6)
            line_clip(out, [(-10, y + 6), (870, y + 6)], clip, tint(body, 0.4), 3, op=0.6)
        # grain
        for k in range(9):
            y = rng.uniform(80, 420)
            x = rng.uniform(120, 560)
            L = rng.uniform(120, 220)
            pts = [(x + t * L, y + 4 * math.sin(t * 5 + k)) for t in [j / 10.0 for j in range(11)]]
            line_clip(out, pts, clip, shade(body, 0.22), 2.5, op=0.7)
        for k in range(4):
            x, y = rng.uniform(180, 680), rng.uniform(90, 410)
            if abs(y - 183) > 20 and abs(y - 307) > 20:
                out.append(ellipse(x, y, 10, 5, fill='none', stroke=shade(body, 0.25), sw=2.5, op=0.8))
        for x0 in (40, 766):
            post = rounded_poly([(x0, 60), (x0 + 54, 60), (x0 + 54, 430), (x0, 430)], 6, 4)
            pc = shade(body, 0.1)
            out.append(path(pts_path(post), fill=pc))
            out.append(path(pts_path([(x0 + 50, 66), (x0 + 50, 424)], False), stroke=shade(pc, 0.4), sw=3, op=0.35))
            out.append(path(pts_path([(x0 + 12, 78), (x0 + 12, 180)], False), stroke=tint(pc, 0.5), sw=5, op=0.6))
            out.append(path(pts_path(post), stroke=shade(body, 0.36), sw=4))
            for y in (96, 246, 396):
                out.append(circle(x0 + 27, y, 5, fill='#9aa3a8', stroke='#6f787e', sw=2))
    elif name == 'weave':
        stake = shade(body, 0.25)
        fill_clip(out, strip_poly(100, 460), clip, stake)
        rowh = 36
        j = 0
        y = 112
        while y < 440:
            off = 38 if j % 2 else 0
            x = -40 + off
            while x < 900:
                corners = [(x, y), (x + 62, y), (x + 62, y + rowh - 8), (x, y + rowh - 8)]
                if all(point_in(q, clip) for q in corners):
                    out.append(rect(x, y, 62, rowh - 8, 13, fill=body, stroke=shade(body, 0.33), sw=3))
                elif any(point_in(q, clip) for q in corners):
                    seg = rounded_poly(corners, 13, 4)
                    shape_clip(out, seg, clip, body, shade(body, 0.33), 3)
                else:
                    x += 76
                    continue
                hl = [(x + 12, y + 8), (x + 40, y + 8)]
                line_clip(out, hl, clip, tint(body, 0.6), 4, op=0.7)
                x += 76
            y += rowh
            j += 1
    elif name == 'stone':
        for k in range(120):
            x, y = rng.uniform(50, 810), rng.uniform(70, 425)
            if point_in((x, y), clip):
                c = rng.choice([shade(body, 0.2), tint(body, 0.4), shade(body, 0.35)])
                out.append(ellipse(x, y, rng.uniform(2, 5), rng.uniform(1.5, 3.5), fill=c, op=0.7))
        line_clip(out, [(60, 108), (800, 108)], clip, shade(body, 0.3), 5)
        line_clip(out, [(60, 116), (800, 116)], clip, tint(body, 0.5), 3, op=0.7)
        # a crack and chisel marks
        pts = [(610, 116), (622, 150), (612, 182), (630, 214), (624, 240)]
        line_clip(out, pts, clip, shade(body, 0.35), 3)
        for k in range(7):
            x, y = rng.uniform(120, 700), rng.uniform(150, 390)
            line_clip(out, [(x, y), (x + 16, y + 6)], clip, shade(body, 0.25), 3, op=0.6)
        # moss cushions at the foot and on the ledge
        for (x, y, r) in ((92, 414, 46), (150, 424, 30), (760, 420, 38), (300, 108, 20), (338, 110, 14)):
            blob = [(x + r * (1 + 0.12 * math.sin(5 * a)) * math.cos(a), y + r * 0.55 * math.sin(a))
                    for a in [i * 2 * math.pi / 28 for i in range(28)]]
            shape_clip(out, blob, clip, '#8fb36a', '#6b8f4e', 3)
            for m in range(4):
                px, py = x + rng.uniform(-r * 0.6, r * 0.6), y + rng.uniform(-r * 0.3, r * 0.1)
                if point_in((px, py), clip):
                    out.append(circle(px, py, 2.6, fill='#b8d48e'))
    elif name == 'facets':
        n = 6
        for k in range(n):
            ta, tb = k / float(n), (k + 1) / float(n)
            xa0, xb0 = 52 + (808 - 52) * ta, 52 + (808 - 52) * tb
            xa1, xb1 = 94 + (766 - 94) * ta, 94 + (766 - 94) * tb
            poly = [(xa0, 90), (xb0, 90), (xb1, 440), (xa1, 440)]
            if k % 2 == 1:
                fill_clip(out, poly, clip, shade(body, 0.5), 0.1)
            if k > 0:
                line_clip(out, [(xa0, 100), (xa1, 440)], clip, shade(body, 0.3), 3, op=0.8)
                line_clip(out, [(xa0 + 5, 110), (xa1 + 4, 440)], clip, tint(body, 0.5), 2.5, op=0.5)
    elif name == 'hull':
        pass
    elif name == 'rivets':
        for x in (290, 570):
            line_clip(out, [(x, 104), (x, 440)], clip, shade(body, 0.32), 5)
            line_clip(out, [(x + 7, 110), (x + 7, 440)], clip, tint(body, 0.45), 3, op=0.6)
        for y in (128, 352):
            for x in range(90, 800, 56):
                if abs(x - 290) > 14 and abs(x - 570) > 14:
                    out.append(circle(x, y, 5.5, fill=tint(body, 0.35), stroke=shade(body, 0.3), sw=2))
        # a little painted heart plate in the middle panel
        hp = heart_pts(430, 236, 40)
        out.append(path(smooth_path(hp), fill='#fbeee0', stroke=shade(body, 0.32), sw=4))
    elif name == 'catface':
        cat_face(out, col, opts)


def heart_pts(cx, cy, s):
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        pts.append((cx + x * s / 17.0, cy + y * s / 17.0))
    return pts


def hull(out, clip, col, opts):
    hc = opts['hull']
    poly = wavy_poly(286, 0, 200, 0)
    fill_clip(out, poly, clip, hc)
    line_clip(out, [(-10, 286), (870, 286)], clip, shade(hc, 0.35), 4)
    fill_clip(out, strip_poly(262, 274), clip, '#d9655c')
    for y in (150,):
        line_clip(out, [(-10, y), (870, y)], clip, shade(col['body'], 0.18), 3)
    for x in (250, 430, 610):
        out.append(circle(x, 208, 25, fill=mix(col['rim'], '#c9935f', 0.4), stroke=shade('#c9935f', 0.35), sw=4))
        out.append(circle(x, 208, 15, fill='#cfe9f6', stroke=shade('#c9935f', 0.35), sw=3))
        out.append(path('M%s %sA10 10 0 0 1 %s %s' % (f(x - 8), f(204), f(x + 1), f(196)), stroke='#ffffff', sw=3, op=0.9))
    # small waves on the hull
    for k in range(5):
        x = 150 + k * 140
        out.append(path('M%s 336Q%s 326 %s 336Q%s 346 %s 336' % (f(x), f(x + 15), f(x + 30), f(x + 45), f(x + 60)),
                        stroke=tint(hc, 0.65), sw=4, op=0.9))


def cat_face(out, col, opts):
    ink = '#5b4638'
    # eyes: soft closed smiles for the white cat, round eyes for the others
    if opts.get('cat') == 'white':
        for x in (330, 530):
            out.append(path('M%s 238Q%s 218 %s 238' % (f(x - 24), f(x), f(x + 24)), stroke=ink, sw=7))
    else:
        for x in (330, 530):
            out.append(ellipse(x, 232, 15, 19, fill=ink))
            out.append(circle(x + 5, 225, 5.5, fill='#fffaf0'))
    # nose and mouth
    out.append(path('M418 262Q430 258 442 262Q437 274 430 276Q423 274 418 262Z', fill='#f0a3a8', stroke='#d07f86', sw=3))
    out.append(path('M430 277Q430 292 414 294Q402 294 398 284M430 277Q430 292 446 294Q458 294 462 284',
                    stroke=ink, sw=4.5))
    # cheeks
    for x in (268, 592):
        out.append(ellipse(x, 276, 30, 16, fill='#f4a9ae', op=0.55))
    # whiskers
    for side in (-1, 1):
        for k, dy in enumerate((-10, 8)):
            x0 = 430 + side * 120
            x1 = 430 + side * 210
            out.append(path('M%s %sQ%s %s %s %s' % (f(x0), f(272 + dy), f((x0 + x1) / 2), f(268 + dy * 1.6),
                                                    f(x1), f(272 + dy * 2.4)), stroke=ink, sw=3.5, op=0.8))


def collar(svg, sh):
    y = sh['top'] + 2
    band = rounded_poly([(62, y - 2), (798, y - 2), (796, y + 22), (64, y + 22)], 10, 6)
    svg.add(path(soft(band), fill='#d9554f', stroke='#a8403c', sw=4))
    svg.add(path('M90 %sL380 %s' % (f(y + 6), f(y + 6)), stroke='#f08a82', sw=5, op=0.8))
    # the bell
    svg.add(circle(430, y + 40, 30, fill=GOLD, stroke=GOLD_LINE, sw=4.5))
    svg.add(path('M402 %sL458 %s' % (f(y + 34), f(y + 34)), stroke=GOLD_LINE, sw=4))
    svg.add(circle(430, y + 52, 6, fill=GOLD_LINE))
    svg.add(path('M430 %sL430 %s' % (f(y + 56), f(y + 66)), stroke=GOLD_LINE, sw=4))
    svg.add(circle(417, y + 26, 6, fill=GOLD_LIGHT, op=0.9))


def ribbon(svg, c, sh):
    line = shade(c, 0.3)
    y = sh['top'] + 8
    svg.add(path('M58 %sL802 %s' % (f(y), f(y)), stroke=line, sw=22))
    svg.add(path('M58 %sL802 %s' % (f(y), f(y)), stroke=c, sw=14))
    cx = 640
    svg.add(path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (f(cx), f(y), f(cx - 48), f(y - 40), f(cx - 56), f(y)
                                                      , f(cx - 48), f(y + 34), f(cx), f(y)), fill=c, stroke=line, sw=4))
    svg.add(path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (f(cx), f(y), f(cx + 48), f(y - 40), f(cx + 56), f(y)
                                                      , f(cx + 48), f(y + 34), f(cx), f(y)), fill=c, stroke=line, sw=4))
    svg.add(path('M%s %sL%s %sL%s %s' % (f(cx - 6), f(y + 6), f(cx - 24), f(y + 70), f(cx - 8), f(y + 62)), fill=c, stroke=line, sw=4))
    svg.add(path('M%s %sL%s %sL%s %s' % (f(cx + 6), f(y + 6), f(cx + 26), f(y + 66), f(cx + 8), f(y + 60)), fill=c, stroke=line, sw=4))
    svg.add(circle(cx, y, 11, fill=tint(c, 0.25), stroke=line, sw=4))


def rim_texture(out, shape_name, rim, col, opts, rng):
    rc = col['rim']
    if shape_name == 'basket':
        # a braided rim: slanted twists
        for x in range(56, 812, 30):
            pts = [(x, 66), (x + 22, 104)]
            line_clip(out, pts, rim, shade(rc, 0.3), 4)
            line_clip(out, [(x + 7, 68), (x + 19, 88)], rim, tint(rc, 0.55), 3, op=0.7)
    elif shape_name == 'boat':
        for y in (81,):
            line_clip(out, [(30, y), (830, y)], rim, shade(rc, 0.3), 3)
        for x in (140, 430, 720):
            out.append(circle(x, 92, 4.5, fill='#9aa3a8', stroke='#6f787e', sw=2))
    elif shape_name == 'crate':
        pass
    elif opts.get('metal_rim') or opts.get('metal'):
        line_clip(out, [(30, 80), (830, 80)], rim, shade(rc, 0.18), 3, op=0.8)
    if shape_name == 'enamel':
        # tiny chips of the enamel
        for x, y in ((180, 84), (690, 72)):
            out.append(ellipse(x, y, 5, 3.5, fill=mix(rc, '#2e2428', 0.6), op=0.85))


# ---------------------------------------------------------------- extras around the body

def back_extra(kind, data, col, opts, rng):
    body, line = col['body'], col['line']
    if kind == 'foot':
        x, y, w, h = data
        c = shade(body, 0.12)
        return (path(soft(rounded_poly([(x, y), (x + w, y), (x + w - 6, y + h), (x + 6, y + h)], [0, 0, 8, 8], 6)),
                     fill=c, stroke=line, sw=5))
    if kind == 'ring':
        x, y, w, h = data
        c = shade(body, 0.1)
        return path(soft(rounded_poly([(x, y), (x + w, y), (x + w - 10, y + h), (x + 10, y + h)], [0, 0, 9, 9], 6)),
                    fill=c, stroke=line, sw=5)
    if kind == 'bottomroll':
        x, y, w, h = data
        c = col['rim']
        return group([
            path(soft(rounded_poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], 15, 8)), fill=c,
                 stroke=col['rimline'], sw=5),
            path('M%s %sL%s %s' % (f(x + 40), f(y + 10), f(x + 300), f(y + 10)), stroke=tint(c, 0.7), sw=5, op=0.7)])
    if kind == 'handle':
        c = col['rim'] if col['rim'] == GOLD else body
        ln = line
        items = [path('M786 142C850 142 852 300 758 306', stroke=ln, sw=36),
                 path('M786 142C850 142 852 300 758 306', stroke=c, sw=27),
                 path('M798 166C822 176 824 240 802 262', stroke=tint(c, 0.6), sw=5, op=0.7)]
        return group(items)
    if kind == 'ears':
        items = []
        ec = body
        for side in (-1, 1):
            ear = S.ear_outline(side)
            if opts.get('cat') == 'calico':
                ec = '#eea25f' if side < 0 else '#6b5244'
            else:
                ec = body
            items.append(path(soft(ear), fill=ec, stroke=shade(ec, 0.34) if not _dark(ec) else mix(ec, '#2e2428', 0.5), sw=5))
            items.append(path(soft(S.inner_ear(side)), fill='#f4b3b5'))
        return group(items)
    if kind == 'tail':
        c = col['body']
        if opts.get('cat') == 'calico':
            c = '#eea25f'
        ln = shade(c, 0.34)
        d = 'M756 414C832 404 840 330 810 294C796 278 802 254 820 250'
        items = [path(d, stroke=ln, sw=36), path(d, stroke=c, sw=27),
                 path('M824 344C830 320 824 300 814 290', stroke=tint(c, 0.6), sw=6, op=0.7)]
        if opts.get('cat') == 'calico':
            items.append(path('M816 262C806 270 802 282 810 292', stroke='#6b5244', sw=18))
        return group(items)
    if kind == 'tabs':
        items = []
        c, ln = col['rim'], col['rimline']
        for side in (-1, 1):
            x0 = 16 if side < 0 else 804
            tab = rounded_poly([(x0, 112), (x0 + 40, 112), (x0 + 40, 150), (x0, 150)], 12, 6)
            items.append(path(soft(tab), fill=c, stroke=ln, sw=5))
        return group(items)
    if kind == 'clawfeet':
        items = []
        c = opts.get('feet', '#c5ced4')
        ln = GOLD_LINE if c == GOLD else shade(c, 0.34)
        for x in (156, 704):
            for side in (1,):
                foot = [(x - 26, 372), (x + 26, 372), (x + 22, 400), (x + 38, 420), (x + 34, 430), (x - 34, 430),
                        (x - 38, 420), (x - 22, 400)]
                foot = rounded_poly(foot, 8, 5)
                items.append(path(soft(foot), fill=c, stroke=ln, sw=4.5))
                items.append(path('M%s 424L%s 414M%s 424L%s 414' % (f(x - 12), f(x - 12), f(x + 12), f(x + 12)),
                                  stroke=ln, sw=3))
                items.append(path('M%s 382L%s 398' % (f(x - 10), f(x - 8)), stroke=tint(c, 0.7) if c != GOLD else GOLD_LIGHT, sw=5, op=0.8))
        return group(items)
    return ''


def front_extra(kind, data, col, opts, rng):
    if kind == 'paws':
        items = []
        c = col['body']
        ln = col['line']
        for x in (340, 520):
            items.append(ellipse(x, 412, 44, 24, fill=tint(c, 0.3), stroke=ln, sw=4.5))
            items.append(path('M%s 420L%s 404M%s 422L%s 404' % (f(x - 12), f(x - 12), f(x + 12), f(x + 12)),
                              stroke=ln, sw=3.5))
        return group(items)
    if kind == 'wheels':
        items = []
        c = opts.get('wheel', '#c9935f')
        ln = shade(c, 0.36)
        for x in (176, 684):
            items.append(circle(x, 386, 43, fill=c, stroke=ln, sw=5))
            items.append(circle(x, 386, 27, fill='none', stroke=shade(c, 0.22), sw=4))
            for k in range(6):
                a = k * math.pi / 3 + 0.3
                items.append(path('M%s %sL%s %s' % (f(x + 8 * math.cos(a)), f(386 + 8 * math.sin(a)),
                                                   f(x + 26 * math.cos(a)), f(386 + 26 * math.sin(a))),
                                  stroke=shade(c, 0.22), sw=4))
            items.append(circle(x, 386, 10, fill=tint(c, 0.3), stroke=ln, sw=3.5))
            items.append(path('M%s %sA34 34 0 0 1 %s %s' % (f(x - 30), f(376), f(x - 8), f(354)), stroke=tint(c, 0.6), sw=5, op=0.7))
        return group(items)
    return ''
