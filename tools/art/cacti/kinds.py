"""The twenty cactus kinds, drawn 160 x 200 with the base at the bottom centre and the crown at (80, 34)."""
import math

from looks import Look, VARIEGATED_CREAM

from draw import smooth, sides, poly, bez, lerp, lerp2, offset, along, length, mix, rot, pt
from shapes import (Body, dome_us, ribbed, areoles, spine_tuft, Strokes, blob, oval, tube, OUTLINE, profile,
                    leaf2d, leaf_outline, draw_leaf)

KINDS = {}


def kind(n, base, rare, sparkle, ja, en, **look_kw):
    def wrap(fn):
        KINDS[n] = dict(fn=fn, base=base, rare=rare, sparkle=sparkle, ja=ja, en=en, look=look_kw)
        return fn
    return wrap


def dome_profile(r_top, hw, height):
    """Half-width of a column with a rounded top of radius r_top (u over `height` px)."""
    def wf(u):
        d = u * height
        if d < r_top:
            return hw * math.sqrt(max(0.0, 1 - ((r_top - d) / r_top) ** 2))
        return hw
    return wf


def globe_profile(R, uc, p=2.0, q=None):
    q = q or p

    def wf(u):
        v = abs(u - uc) / uc
        return R * max(0.0, 1 - v ** p) ** (1 / q)
    return wf


def tube_spines(doc, look, rng, pts, hw, step=10.0, rows=(-0.55, 0.0, 0.55), L=4.5, n=3,
                colour=None, width=1.3, start=4.0, end=2.0):
    st = Strokes()
    dots = Strokes()
    inner = hw - OUTLINE / 2
    total = length(pts)
    for row in rows:
        line = offset(pts, row * inner)
        s = start + (abs(row) * step * 0.5)
        while s < total - end:
            p, tan = along(line, s / total)
            side = 1 if row > 0 else (-1 if row < 0 else 0)
            spine_tuft(st, p[0], p[1], 1 - abs(row), side * 0.6, rng, n=n, L=L)
            dots.dot(p)
            s += step
    st.draw(doc, colour or look.spine, width)
    dots.draw(doc, colour or look.spine, 2.6)


# ------------------------------------------------------------------ 00 golden barrel

@kind(0, '#9cbd5c', 'variegated', [(24, 44, 8), (140, 70, 6), (16, 120, 5)],
      '金鯱', 'golden barrel: a round ribbed barrel with golden spines and a woolly crown',
      cream_every=(2, 0))
def k00(doc, look, rng):
    b = Body(80, 34, 198, globe_profile(64, 0.56, 2.3, 2.0), k=18, a=0.035)
    ribbed(doc, look, b)
    gold = '#f2c447' if look.style != 'gold' else '#fff3c4'
    if look.style == 'pearl':
        gold = '#f0b8c8'
    if look.style == 'variegated':
        gold = '#fff6d6'  # the cream form grows pale spines, which make it read at a glance
    st = Strokes()
    dots = Strokes()
    for x, y, fc, sn, th, u in areoles(b, b.ridges(), step_px=11.5, u0=0.08, u1=0.9, min_facing=-0.05):
        spine_tuft(st, x, y, fc, sn, rng, n=4, L=7.5, up=0.15)
        dots.dot((x, y))
    st.draw(doc, mix(gold, '#a8701e', 0.35), 2.6)
    st.draw(doc, gold, 1.5)
    dots.draw(doc, '#fff3c0', 3.2)
    # woolly crown
    wool = '#f6e8b0'
    for j in range(9):
        a = math.pi * (j / 8.0)
        doc.circle(80 + 17 * math.cos(a), 41 - 4 * math.sin(a) + 2, 5.2, fill=wool,
                   stroke=mix(wool, '#8a6a2a', 0.4), stroke_width=1.4)
    doc.ellipse(80, 41, 16, 5.5, fill=wool)


# ------------------------------------------------------------------ 01 column with arms

@kind(1, '#8fb68c', 'gold', [(18, 40, 8), (146, 34, 6), (144, 150, 5)],
      '柱サボテン', 'tall column: one ribbed column with two upturned arms')
def k01(doc, look, rng):
    arms = [
        (bez((74, 150), (30, 152), (33, 122), (34, 86), 28), 14.5, 1),
        (bez((86, 124), (132, 126), (128, 96), (127, 66), 28), 13.5, 2),
    ]
    for pts, hw, idx in arms:
        c = tube(doc, look, pts, hw, i=idx, ribs=1)
        tube_spines(doc, look, rng, pts, hw, step=10, rows=(-0.6, 0.0, 0.6), L=4, start=6, end=9)
    b = Body(80, 34, 198, dome_profile(24, 25, 164), k=10, a=0.05, us=dome_us(24, 164))
    ribbed(doc, look, b, hl_theta=-0.8, hl_u=(0.05, 0.45))
    st = Strokes()
    dots = Strokes()
    for x, y, fc, sn, th, u in areoles(b, b.ridges(), step_px=10, u0=0.03, u1=0.95):
        spine_tuft(st, x, y, fc, sn, rng, n=3, L=4.5)
        dots.dot((x, y))
    st.draw(doc, look.spine, 1.3)
    dots.draw(doc, look.spine, 2.8)


# ------------------------------------------------------------------ 02 bunny-ear paddles

def pad(doc, look, cx, cy, rx, ry, ang, i, rng, tuft=None, step=13.0):
    pts = oval(cx, cy, rx, ry, ang, 44)
    c = blob(doc, look, pts, i, s=0.9)
    # glochid tufts on a diamond lattice inside the pad
    a = math.radians(ang)
    tufts = []
    row = 0
    v = -ry * 0.8
    while v <= ry * 0.8:
        u = -rx + (step / 2 if row % 2 else 0)
        while u <= rx:
            if (u / (rx * 0.82)) ** 2 + (v / (ry * 0.84)) ** 2 <= 1:
                x = cx + u * math.cos(a) - v * math.sin(a)
                y = cy + u * math.sin(a) + v * math.cos(a)
                tufts.append((x + rng.uniform(-1, 1), y + rng.uniform(-1, 1)))
            u += step
        v += step * 0.78
        row += 1
    col = tuft or look.spine
    d = Strokes()
    for p in tufts:
        d.dot(p)
    d.draw(doc, mix(col, look.ol(c), 0.45), 5.4)
    d.draw(doc, col, 3.6)
    return c


@kind(2, '#a8c863', 'rainbow', [(80, 16, 8), (146, 120, 6), (14, 136, 5)],
      'バニーカクタス（ウチワサボテン）', 'bunny-ear paddles: flat oval pads, two little ears on top, dotted with tufts')
def k02(doc, look, rng):
    pad(doc, look, 80, 161, 46, 37, 0, 0, rng)
    pad(doc, look, 38, 66, 17, 29, -30, 1, rng, step=11)
    pad(doc, look, 122, 66, 17, 29, 30, 2, rng, step=11)
    pad(doc, look, 80, 90, 35, 55, 0, 3, rng)


# ------------------------------------------------------------------ 03 clustered balls

def tubercle_ball(doc, look, cx, cy, r, i, rng, n=80, tilt=0.6, star=3.2, colour=None,
                  centre=None):
    c = blob(doc, look, oval(cx, cy, r, r, 0, 40), i, s=0.9)
    st = Strokes()
    dots = Strokes()
    ga = math.pi * (3 - math.sqrt(5))
    ct, stt = math.cos(tilt), math.sin(tilt)
    for j in range(n):
        z = 1 - 2 * (j + 0.5) / n
        rr = math.sqrt(1 - z * z)
        x, y = rr * math.cos(j * ga), rr * math.sin(j * ga)
        # pole up, then tip the pole toward the viewer
        X, Y, Z = x, -z, y
        Y2 = Y * ct - Z * stt
        Z2 = Y * stt + Z * ct
        if Z2 < 0.18:
            continue
        px, py = cx + X * r * 0.9, cy + Y2 * r * 0.9
        k = star * (0.55 + 0.45 * Z2)
        for m in range(3):
            a = m * math.pi / 3 + j
            st.line((px - k * math.cos(a), py - k * math.sin(a)), (px + k * math.cos(a), py + k * math.sin(a)))
        dots.dot((px, py))
    col = colour or look.spine
    st.draw(doc, col, 1.1)
    dots.draw(doc, centre or mix(col, '#b07050', 0.35), 2.0)
    return c


@kind(3, '#98bd66', 'rainbow', [(16, 40, 8), (146, 60, 6), (150, 196 - 70, 4.5)],
      'マミラリアの群生', 'clustered balls: a mound of small round heads with white star spines',
      spine='#fbf6e6')
def k03(doc, look, rng):
    balls = [(80, 80, 46, 0), (41, 120, 31, 1), (119, 115, 33, 2),
             (34, 168, 27, 3), (126, 167, 27, 4), (80, 162, 39, 5)]
    for cx, cy, r, i in balls:
        tubercle_ball(doc, look, cx, cy, r, i, rng, n=int(r * 2.2))


# ------------------------------------------------------------------ 04 star-ribbed globe

@kind(4, '#8fa392', 'gold', [(20, 46, 8), (142, 58, 6), (148, 150, 4.5)],
      '鸞鳳玉', 'star-ribbed globe: five broad ribs, a bishop\'s cap flecked with white dots')
def k04(doc, look, rng):
    # a bishop's cap: broad, the five ribs so deep they star the outline
    b = Body(80, 36, 198, globe_profile(52, 0.5, 1.6, 1.5), k=5, a=0.44, phase=0.63)
    ribbed(doc, look, b, groove_w=4.0, hl_theta=-1.05, rib_shade=0.24)
    fleck = '#f7f3e6' if look.style != 'gold' else '#fffbea'
    buckets = [Strokes(), Strokes(), Strokes()]
    for j in range(900):
        th = rng.uniform(-1.55, 1.55)
        u = rng.uniform(0.02, 0.97) ** 0.9
        x, y = b.x(th, u), b.y(u)
        lo, hi = b.sil(u)
        if not (lo + 2.5 < x < hi - 2.5):
            continue
        # keep the grooves a little clearer
        gd = min(abs(th - g) for g in b.grooves()[1:-1])
        if gd < 0.07:
            continue
        buckets[rng.randrange(3)].dot((x, y))
    for bk, w in zip(buckets, (2.4, 3.2, 4.2)):
        bk.draw(doc, fleck, w)
    wool = mix('#efe2c4', look.part(0), 0.15)
    for x, y, fc, sn, th, u in areoles(b, b.ridges(), step_px=15, u0=0.06, u1=0.92, min_facing=0.1):
        rad = 2.2 + 1.2 * fc
        doc.circle(x, y, rad + 0.9, fill=mix(wool, '#6a5238', 0.45))
        doc.circle(x - 0.4, y - 0.4, rad, fill=wool)


# ------------------------------------------------------------------ 05 hairy white globe

@kind(5, '#98b96c', 'rainbow', [(14, 60, 7), (148, 40, 6), (150, 150, 4.5)],
      '翁丸', 'hairy white globe: a round head wrapped in soft white hair',
      spine='#fbf8ef')
def k05(doc, look, rng):
    b = Body(80, 44, 198, globe_profile(64, 0.55, 2.2, 2.0), k=16, a=0.03)
    ribbed(doc, look, b, groove_w=1.8, hl=False)
    # a cloud of hair over the upper part
    circles = []
    u = 0.0
    while u < 0.76:
        y = b.y(u)
        lo, hi = b.sil(u)
        r = 12.5 - 3.0 * u
        x = lo + r * 0.55
        while x <= hi - r * 0.55 + 0.1:
            circles.append((x + rng.uniform(-1.5, 1.5), y + rng.uniform(-1.5, 1.5), r * rng.uniform(0.9, 1.1)))
            x += r * 1.25
        if hi - lo < r * 1.1:
            circles.append((80, y, r))
        u += 0.075
    circles.append((80, 46, 12))
    white = '#f4f0cc'  # cream rather than white: withered, it browns instead of turning rose
    cols = []
    for j, (x, y, r) in enumerate(circles):
        t = max(0.0, min(1.0, (x - 70) / 70 + (y - 60) / 140))
        if look.style:
            c = look.part(j)
            cols.append(mix(c, look.sh(c), t * 0.8))
        else:
            cols.append(mix(white, '#d2cba2', t * 0.75))
    edge = mix(white, '#6e6a4e', 0.4)
    for (x, y, r), hc in zip(circles, cols):
        doc.circle(x, y, r, fill=hc, stroke=edge if not look.style else look.ol(hc), stroke_width=4)
    for (x, y, r), hc in zip(circles, cols):
        doc.circle(x, y, r - 1.9, fill=hc)
    doc.circle(56, 60, 8, fill='#ffffff', fill_opacity=0.75)
    doc.circle(66, 50, 4.5, fill='#ffffff', fill_opacity=0.75)
    # long hairs draping from the cloud over the green
    st = Strokes()
    for j in range(26):
        th = -1.4 + 2.8 * (j + rng.uniform(0, 0.8)) / 26
        u0 = rng.uniform(0.7, 0.76)
        u1 = min(0.95, u0 + rng.uniform(0.08, 0.16))
        p0 = (b.x(th, u0), b.y(u0))
        p1 = (b.x(th, (u0 + u1) / 2) + math.sin(th) * 5, b.y((u0 + u1) / 2))
        p2 = (b.x(th * 1.05, u1) + math.sin(th) * 7 + rng.uniform(-3, 3), b.y(u1))
        st.curve(p0, p1, p2)
    hair_line = '#fffdf6' if look.style else white
    st.draw(doc, mix(hair_line, '#8a8470', 0.35), 2.6, 0.5)
    st.draw(doc, hair_line, 1.4)
    # a few short red-brown central spines peeking out of the hair
    red = Strokes()
    for j in range(16):
        x, y, r = circles[rng.randrange(len(circles))]
        red.curve((x, y), (x + 2, y - 3), (x + 3.5, y - 1.5))
    red.draw(doc, '#b8684c' if look.style != 'gold' else '#d89a3a', 1.6)


# ------------------------------------------------------------------ 06 rosette (echeveria)

def rows_of_leaves(rows):
    """rows: (base_y, [(angle_deg, length, width)...]) drawn in order."""
    out = []
    for by, leaves in rows:
        for ang, L, W in leaves:
            out.append(((80 + math.sin(math.radians(ang)) * 6, by), math.radians(ang), L, W))
    return out


@kind(6, '#a3c0a4', 'pearl', [(18, 50, 8), (144, 58, 6), (150, 118, 4.5)],
      'エケベリア', 'rosette: plump pointed leaves in layers like a lotus, pink at the tips')
def k06(doc, look, rng):
    prof = profile(0.6, 0.9, 0.45)
    rows = rows_of_leaves([
        (150, [(-16, 118, 40), (16, 118, 40), (0, 122, 42)]),
        (168, [(-46, 84, 42), (46, 84, 42), (-28, 104, 44), (28, 104, 44)]),
        (188, [(-72, 60, 36), (72, 60, 36), (-52, 76, 42), (52, 76, 42), (-26, 74, 46), (26, 74, 46)]),
        (196, [(-8, 60, 44), (10, 58, 42)]),
    ])
    tipc = '#e9959b' if not look.style else ('#f4a9c0' if look.style == 'pearl' else '#e88f6e')
    for j, (base, ang, L, W) in enumerate(rows):
        lf = leaf2d(base, ang, L, W, prof, bend=math.copysign(0.12, ang) if abs(ang) > 0.1 else 0)

        def tip(c, left, right, axis):
            n = len(axis) - 1
            a = int(n * 0.74)
            doc.path(sides(left[a:], right[a:][::-1]), fill=tipc, fill_opacity=0.85)
        draw_leaf(doc, look, lf, j, extra=tip)


# ------------------------------------------------------------------ 07 furry leaves (kalanchoe tomentosa)

@kind(7, '#b6c59f', 'gold', [(20, 30, 7), (146, 90, 6), (18, 150, 5)],
      '月兎耳', 'furry leaves: felted silvery leaves like rabbit ears, with brown-spotted tips')
def k07(doc, look, rng):
    stem = Look('#b59a72') if not look.style else look
    sc = '#b9a07a' if not look.style else look.part(1)
    tube(doc, stem, [(80, 198), (80, 150), (80, 100), (80, 76)], 6, fill=sc, ribs=0, hl=False)
    prof = profile(0.9, 0.55, 0.35)
    pairs = [  # base y, angle, length, width
        (178, 66, 56, 25), (150, 44, 62, 26), (120, 26, 66, 26), (92, 12, 60, 22),
    ]
    felt = '#eef2e2' if not look.style else '#fffaf0'
    spot = '#7b4b33' if look.style != 'gold' else '#9a5a22'
    idx = 0
    for by, ang, L, W in pairs:
        for sg in (-1, 1):
            lf = leaf2d((80 + sg * 3, by), math.radians(sg * ang), L, W, prof,
                        bend=-sg * 0.12 if ang < 30 else sg * 0.08)
            # felt halo
            doc.path(leaf_outline(lf), stroke=felt, stroke_width=OUTLINE + 5, stroke_opacity=0.8)

            def spots(c, left, right, axis):
                n = len(axis) - 1
                # fuzz: tiny pale ticks over the blade
                fz = Strokes()
                for j in range(2, n - 1, 2):
                    for e in (left, right):
                        p = lerp2(axis[j], e[j], 0.55)
                        fz.dot(p)
                fz.draw(doc, felt, 1.6, 0.7)
            draw_leaf(doc, look, lf, idx, extra=spots)
            # the chocolate-spotted rims that give the plant its name
            left, right, axis = lf
            n = len(axis) - 1
            st = Strokes()
            for edge in (left, right):
                for j in range(int(n * 0.55), n, 2):
                    st.dot(edge[j])
            st.dot(axis[n])
            st.draw(doc, spot, 4.6)
            idx += 1


# ------------------------------------------------------------------ 08 branching stems (rhipsalis)

@kind(8, '#a5c768', 'rainbow', [(80, 12, 7), (150, 150, 5), (12, 170, 5)],
      '糸葦', 'branching stems: a fountain of thin jointed stems arching out and down')
def k08(doc, look, rng):
    stems = [
        ((74, 198), (48, 150), (10, 100), (12, 150)),
        ((86, 198), (112, 150), (150, 100), (148, 150)),
        ((76, 198), (62, 120), (20, 60), (26, 96)),
        ((84, 198), (98, 120), (140, 58), (134, 92)),
        ((78, 198), (70, 110), (46, 40), (52, 68)),
        ((82, 198), (90, 110), (116, 38), (108, 64)),
        ((80, 198), (76, 130), (84, 80), (80, 36)),
    ]
    branches = [(2, 0.55, (-24, -12), (-30, 8)), (3, 0.5, (22, -14), (30, 6)),
                (0, 0.45, (-16, -20), (-22, -14)), (1, 0.5, (16, -20), (24, -10))]
    for j, s in enumerate(stems):
        pts = bez(*s, n=26)
        c = tube(doc, look, pts, 6.2, i=j, ribs=0)
        for bi, t, d1, d2 in branches:
            if bi == j:
                p, tan = along(pts, t)
                bp = bez(p, (p[0] + d1[0] * 0.5, p[1] + d1[1] * 0.5), (p[0] + d1[0], p[1] + d1[1]),
                         (p[0] + d1[0] + d2[0] * 0.6, p[1] + d1[1] + d2[1] * 0.6), 12)
                tube(doc, look, bp, 5.4, i=j + 3, ribs=0)
        # joints: small rings across the stem
        st = Strokes()
        total = length(pts)
        s_ = 26.0
        while s_ < total - 10:
            p, tan = along(pts, s_ / total)
            nx, ny = -tan[1], tan[0]
            st.line((p[0] - nx * 3.6, p[1] - ny * 3.6), (p[0] + nx * 3.6, p[1] + ny * 3.6))
            s_ += 24 + (j % 3) * 3
        st.draw(doc, look.ol(c), 1.6, 0.7)


# ------------------------------------------------------------------ 09 grafted red ball

STOCK = '#8cbf62'


def stock(doc, top, bot, hw, rng, wave=3.0):
    """The three-angled green stock a grafted ball sits on (two faces seen)."""
    sl = Look(STOCK)
    n = 12
    left, right, mid = [], [], []
    for j in range(n + 1):
        t = j / n
        y = lerp(top, bot, t)
        wv = wave * abs(math.sin(t * math.pi * 3.2))
        left.append((80 - hw - wv * 0.6, y))
        right.append((80 + hw + wv * 0.6, y))
        mid.append((80 + hw * 0.18, y))
    doc.path(sides(left, right[::-1]), fill=STOCK)
    doc.path(sides(mid, right[::-1]), fill=sl.sh(STOCK))
    doc.path(smooth([lerp2(l, m, 0.45) for l, m in zip(left[1:-1], mid[1:-1])], closed=False),
             stroke=sl.hl(STOCK), stroke_width=3, opacity=0.8)
    doc.path(smooth(mid, closed=False), stroke=sl.ol(STOCK), stroke_width=1.8, stroke_opacity=0.7)
    doc.path(sides(left, right[::-1]), stroke=sl.ol(STOCK), stroke_width=OUTLINE)
    st = Strokes()
    for j in range(2, n, 3):
        for e in (left, mid, right):
            st.dot(e[j])
    st.draw(doc, '#efe6c4', 2.6)


def ball(doc, look, cx, top, bot, R, k, a, rng, spines=True, spine_col=None, L=4.0, uc=0.5, p=2.0,
         i0=0, part_of=None, hl_theta=-0.9):
    b = Body(cx, top, bot, globe_profile(R, uc, p, 2.0), k=k, a=a)
    ribbed(doc, look, b, i0=i0, part_of=part_of, hl_theta=hl_theta)
    if spines:
        st = Strokes()
        for x, y, fc, sn, th, u in areoles(b, b.ridges(), step_px=9.5, u0=0.07, u1=0.9, min_facing=0.0):
            spine_tuft(st, x, y, fc, sn, rng, n=3, L=L)
        st.draw(doc, spine_col or look.spine, 1.3)
    return b


@kind(9, '#e4584c', 'pearl', [(26, 40, 8), (138, 32, 5.5), (132, 150, 5)],
      '緋牡丹', 'grafted red ball: a round red ribbed ball on a green stock',
      spine='#f6e3c8')
def k09(doc, look, rng):
    stock(doc, 112, 198, 15, rng)
    ball(doc, look, 80, 34, 122, 47, 8, 0.12, rng, L=4.5, p=2.1)


# ------------------------------------------------------------------ 10 grafted yellow with pups

@kind(10, '#f2c24a', 'rainbow', [(22, 30, 7), (146, 44, 6), (38, 150, 5)],
      '黄色い接ぎ木（子吹き）', 'grafted yellow: a wide clump of yellow heads on a short stock',
      spine='#fff6dc')
def k10(doc, look, rng):
    # a clump of pups all round the mother head, sitting low on a short stock
    stock(doc, 150, 198, 14, rng, wave=2.0)
    ball(doc, look, 36, 96, 150, 27, 7, 0.12, rng, L=3.2, i0=3)
    ball(doc, look, 124, 92, 148, 27, 7, 0.12, rng, L=3.2, i0=4)
    ball(doc, look, 50, 120, 170, 25, 7, 0.12, rng, L=3.0, i0=5)
    ball(doc, look, 110, 118, 170, 26, 7, 0.12, rng, L=3.0, i0=2)
    ball(doc, look, 80, 34, 150, 44, 9, 0.1, rng, L=3.8)


# ------------------------------------------------------------------ 11 fan of tongues (gasteria)

@kind(11, '#5f8c5c', 'variegated', [(16, 64, 7), (148, 64, 6), (150, 176, 4.5)],
      '臥牛の扇', 'fan of tongues: thick rounded leaves standing in one flat fan, with white warts',
      cream_every=(2, 1))
def k11(doc, look, rng):
    # short, thick and blunt, spread wide in one plane: a fan, never a spiky rosette
    prof = profile(0.3, 0.28, 0.85)
    leaves = [(-54, 84, 34), (54, 82, 34), (-36, 108, 36), (36, 106, 36),
              (-18, 136, 38), (18, 134, 38), (0, 164, 40)]
    wart = '#f4f0de'
    for j, (ang, L, W) in enumerate(leaves):
        lf = leaf2d((80, 198), math.radians(ang), L, W, prof, bend=math.radians(ang) * 0.12)

        def warts(c, left, right, axis):
            n = len(axis) - 1
            st = Strokes()
            for m in range(3, n - 1, 2):
                if (m // 2) % 2:
                    continue
                for q in (0.0, 0.32, 0.64):
                    for e in (left, right):
                        if rng.random() < 0.85:
                            st.dot(lerp2(axis[m], e[m], q))
            st.draw(doc, wart if c != VARIEGATED_CREAM else '#ffffff', 4.4, 0.95)
        draw_leaf(doc, look, lf, j, extra=warts)


# ------------------------------------------------------------------ 12 aloe

@kind(12, '#9cc4ae', 'variegated', [(14, 60, 7), (148, 40, 6), (148, 150, 4.5)],
      'アロエ', 'aloe: long pointed leaves with soft white teeth and pale spots, bursting upward',
      cream_every=(2, 0))
def k12(doc, look, rng):
    prof = profile(0.25, 1.25, 0.85)
    rows = [
        (196, [(-12, 164, 30), (14, 160, 30), (0, 166, 32)]),
        (198, [(-33, 116, 30), (34, 116, 30)]),
        (198, [(-52, 78, 28), (52, 76, 28), (-22, 122, 32), (24, 120, 32)]),
    ]
    tooth = '#f3efd8' if look.style != 'gold' else '#fff8e0'
    j = 0
    for by, leaves in rows:
        for ang, L, W in leaves:
            a = math.radians(ang)
            lf = leaf2d((80 + math.sin(a) * 8, by), a, L, W, prof, bend=a * 0.2)

            def deco(c, left, right, axis):
                n = len(axis) - 1
                sp = Strokes()
                for m in range(3, n - 2, 2):
                    for q in (0.35, 0.62):
                        e = left if (m // 2) % 2 else right
                        if rng.random() < 0.75:
                            p = lerp2(axis[m], e[m], q)
                            sp.line(p, lerp2(p, axis[min(n, m + 1)], 0.5))
                sp.draw(doc, tooth, 2.4, 0.85)
            draw_leaf(doc, look, lf, j, extra=deco)
            left, right, axis = lf
            n = len(axis) - 1
            teeth = Strokes()
            for e in (left, right):
                for m in range(2, n - 1, 2):
                    p = e[m]
                    out = (p[0] - axis[m][0], p[1] - axis[m][1])
                    ln = math.hypot(*out) or 1
                    q = (p[0] + out[0] / ln * 3.2 + (axis[m + 1][0] - axis[m][0]) * 0.4,
                         p[1] + out[1] / ln * 3.2 + (axis[m + 1][1] - axis[m][1]) * 0.4)
                    teeth.line(p, q)
            teeth.draw(doc, tooth, 2.0)
            j += 1


# ------------------------------------------------------------------ 13 haworthia window leaves

@kind(13, '#99c463', 'pearl', [(18, 44, 7), (144, 40, 6), (150, 130, 4.5)],
      'ハオルチア（雫石）', 'window leaves: plump see-through-tipped leaves like water drops, in a mound')
def k13(doc, look, rng):
    prof = profile(0.9, 0.45, 0.45)
    rows = [
        (112, [(-22, 76, 34), (22, 76, 34), (0, 80, 36)]),
        (146, [(-62, 70, 36), (62, 70, 36), (-32, 74, 38), (32, 74, 38)]),
        (184, [(-78, 62, 38), (78, 62, 38), (-46, 64, 40), (46, 64, 40), (-14, 62, 42), (16, 60, 42)]),
    ]
    win = '#e2f3c4' if not look.style else '#ffffff'
    j = 0
    for by, leaves in rows:
        for ang, L, W in leaves:
            a = math.radians(ang)
            lf = leaf2d((80 + math.sin(a) * 6, by), a, L, W, prof, bend=a * 0.15)

            def window(c, left, right, axis):
                n = len(axis) - 1
                m0 = int(n * 0.5)
                wl = [lerp2(left[m], axis[m], 0.12) for m in range(m0, n + 1)]
                wr = [lerp2(right[m], axis[m], 0.12) for m in range(m0, n + 1)]
                doc.path(smooth(wl + wr[::-1][1:]), fill=win, fill_opacity=0.62)
                vein = Strokes()
                for q in (0.35, 0.0, -0.35):
                    pts = []
                    for m in range(m0 + 1, n):
                        e = left if q > 0 else right
                        pts.append(lerp2(axis[m], e[m], abs(q) * (1 - (m - m0) / (n - m0) * 0.5)))
                    if len(pts) > 1:
                        vein.d.append(smooth(pts, closed=False))
                vein.draw(doc, look.ol(c), 1.3, 0.5)
                doc.circle(*lerp2(axis[int(n * 0.78)], left[int(n * 0.78)], 0.45), 3.0, fill='#ffffff',
                           fill_opacity=0.85)
            draw_leaf(doc, look, lf, j, extra=window, hl=False)
            j += 1


# ------------------------------------------------------------------ 14 candle cluster

@kind(14, '#a0c35c', 'rainbow', [(14, 40, 7), (150, 40, 6), (150, 140, 4.5)],
      '金晃丸の群生', 'candle cluster: slim round-topped columns of many heights, golden spines',
      spine='#f6e3a0')
def k14(doc, look, rng):
    cols = [(80, 34, 15, 0), (56, 60, 13, 1), (106, 52, 14, 2), (32, 96, 13, 3), (128, 88, 12, 4),
            (62, 120, 13, 5), (100, 112, 14, 6), (16, 138, 10, 7), (144, 134, 10, 8)]
    order = sorted(cols, key=lambda c: c[1])
    for cx, top, hw, i in order:
        b = Body(cx, top, 198, dome_profile(hw, hw, 198 - top), k=8, a=0.06, us=dome_us(hw, 198 - top))
        ribbed(doc, look, b, i0=i, part_of=lambda j, i=i: i, hl_theta=-0.85, hl_u=(0.03, 0.3))
        st = Strokes()
        for x, y, fc, sn, th, u in areoles(b, b.ridges(), step_px=8, u0=0.02, u1=0.96, min_facing=0.05):
            spine_tuft(st, x, y, fc, sn, rng, n=3, L=3.8, up=0.2)
        st.draw(doc, look.spine, 1.2)


# ------------------------------------------------------------------ 15 moon cactus

@kind(15, '#ee7fa6', 'gold', [(16, 50, 7), (146, 36, 6), (24, 150, 5)],
      'ムーンカクタス', 'moon cactus: a pink star-ribbed head and a small orange head on a forked green stock',
      spine='#fbe9ee', alts=['#ee7fa6', '#ee7fa6', '#ee7fa6', '#f39a5c'])
def k15(doc, look, rng):
    arm = Look(STOCK)
    tube(doc, arm, bez((80, 168), (112, 166), (126, 150), (126, 118), 16), 10.5, ribs=0, fill=STOCK)
    stock(doc, 104, 198, 13, rng)
    ball(doc, look, 126, 88, 124, 21, 6, 0.14, rng, L=3.0, i0=3, part_of=lambda j: 3)
    # a tall, pointed head with deep ribs: it reads as a star from any side, unlike the round
    # red ball of the other graft
    ball(doc, look, 80, 34, 136, 38, 6, 0.34, rng, L=4.2, uc=0.6, p=1.45, hl_theta=-1.0,
         part_of=lambda j: j % 3)


# ------------------------------------------------------------------ 16 crested

@kind(16, '#8fb576', 'rainbow', [(14, 110, 6), (146, 112, 6), (80, 194 - 30, 4.5)],
      '綴化サボテン', 'crested: a wavy fan-shaped crest folded like coral on a short stem')
def k16(doc, look, rng):
    def crest(x):
        v = (x - 80) / 70.0
        base = 38 + 44 * v * v
        return base - 6 * math.cos((x - 80) / 70.0 * math.pi * 3.0) + 2
    xs = [12 + j * 2.0 for j in range(69)]
    top = [(x, crest(x)) for x in xs]
    foot = [(66, 198), (94, 198)]
    bands = 6
    curves = []
    for bnd in range(bands + 1):
        t = bnd / bands
        cur = []
        for x, y in top:
            # each fold shrinks toward the stem and loses some of its waviness
            xx = lerp(x, 80 + (x - 80) * 0.22, t ** 1.3)
            yy = lerp(y, 168 + abs(x - 80) * 0.05, t ** 1.1)
            cur.append((xx, yy + 5 * math.sin(x / 9.0 + bnd) * t * (1 - t)))
        curves.append(cur)
    left_side = [curves[b][0] for b in range(bands + 1)]
    right_side = [curves[b][-1] for b in range(bands + 1)]
    silhouette = sides(top, right_side[1:] + [(92, 186), foot[1]], [foot[0], (68, 186)] + left_side[::-1][:-1])
    # stem behind the fan
    for bnd in range(bands - 1, -1, -1):
        c = look.part(bnd)
        a, b = curves[bnd], curves[bnd + 1]
        doc.path(sides(a, b[::-1]) if bnd < bands - 1 else
                 sides(a, [a[-1], (92, 186), foot[1], foot[0], (68, 186), a[0]]), fill=c)
        # shadow under each fold
        doc.path(sides(b, [lerp2(p, q, 0.35) for p, q in zip(b, a)][::-1]), fill=look.sh(c))
    doc.path(smooth([lerp2(p, q, 0.25) for p, q in zip(curves[0][8:40], curves[1][8:40])], closed=False),
             stroke=look.hl(look.part(0)), stroke_width=4, opacity=0.8)
    for bnd in range(1, bands):
        doc.path(smooth(curves[bnd], closed=False), stroke=look.ol(look.part(bnd)), stroke_width=2,
                 stroke_opacity=0.8)
    doc.path(silhouette, stroke=look.outline, stroke_width=OUTLINE)
    # spines along the crest and every fold
    st = Strokes()
    for bnd in range(0, bands):
        cur = curves[bnd]
        for m in range(1, len(cur) - 1, 3):
            x, y = cur[m]
            spine_tuft(st, x, y + (2 if bnd else 1.5), 1.0, (x - 80) / 140, rng, n=3, L=3.5, up=0.3)
    st.draw(doc, look.spine, 1.2)


# ------------------------------------------------------------------ 17 pebbles (lithops)

def sample_smooth(p, per=8):
    """Points along a closed Catmull-Rom curve through p."""
    out = []
    n = len(p)
    for i in range(n):
        p0, p1, p2, p3 = p[i - 1], p[i], p[(i + 1) % n], p[(i + 2) % n]
        for s in range(per):
            t = s / per
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[m] + (-p0[m] + p2[m]) * t + (2 * p0[m] - 5 * p1[m] + 4 * p2[m] - p3[m]) * t2
                                    + (-p0[m] + 3 * p1[m] - 3 * p2[m] + p3[m]) * t3) for m in range(2)))
    return out


def clip_above(pts, ylim):
    """Part of a closed polygon above y = ylim (Sutherland-Hodgman)."""
    out = []
    n = len(pts)
    for i in range(n):
        a, b = pts[i - 1], pts[i]
        ina, inb = a[1] <= ylim, b[1] <= ylim
        if ina != inb:
            t = (ylim - a[1]) / (b[1] - a[1])
            out.append((lerp(a[0], b[0], t), ylim))
        if inb:
            out.append(b)
    return out


def pebble_pair(doc, look, cx, top, w, h, i, rng, mark):
    """Two plump lobes split by a fissure, with patterned window tops."""
    c = look.part(i)
    for k, sg in enumerate((-1, 1)):
        ctl = [(cx + sg * 0.5, top + h * 0.2), (cx + sg * w * 0.42, top), (cx + sg * w * 0.86, top + h * 0.14),
               (cx + sg * w, top + h * 0.5), (cx + sg * w * 0.84, top + h * 0.86),
               (cx + sg * w * 0.4, top + h), (cx + sg * 0.5, top + h * 0.98)]
        pts = sample_smooth(ctl, 8)
        cc = c if k == 0 else mix(c, look.sh(c), 0.8)
        doc.path(poly(pts), fill=cc)
        win = clip_above(pts, top + h * 0.36)
        if len(win) > 2:
            wc = mix(cc, mark, 0.3)
            doc.path(poly(win), fill=wc)
            doc.path('M' + pt(win[0]) + 'L' + pt(win[-1]), stroke=look.ol(c), stroke_width=1.2,
                     stroke_opacity=0.3)
            st = Strokes()
            ctr = (cx + sg * w * 0.48, top + h * 0.18)
            for j in range(6):
                a = rng.uniform(0, 2 * math.pi)
                p = (ctr[0] + w * 0.34 * math.cos(a), ctr[1] + h * 0.1 * math.sin(a))
                q = (p[0] + rng.uniform(-5, 5), p[1] + rng.uniform(-2.5, 2.5))
                st.curve(p, lerp2(p, q, 0.5), q)
                st.dot((ctr[0] + w * 0.25 * math.cos(a + 2), ctr[1] + h * 0.08 * math.sin(a + 2)))
            st.draw(doc, mark, 1.8, 0.75)
        if k == 0:
            doc.path(smooth([(cx - w * 0.74, top + h * 0.46), (cx - w * 0.7, top + h * 0.66),
                             (cx - w * 0.52, top + h * 0.82)], closed=False),
                     stroke=look.hl(cc), stroke_width=3.5, opacity=0.75)
        doc.path(smooth([(cx + sg * w * 0.3, top + h * 0.08), (cx + sg * w * 0.55, top + h * 0.06),
                         (cx + sg * w * 0.72, top + h * 0.12)], closed=False),
                 stroke='#ffffff', stroke_width=2.6, opacity=0.5)
        doc.path(poly(pts), stroke=look.ol(c), stroke_width=OUTLINE)


@kind(17, '#c7ad8f', 'pearl', [(20, 44, 7), (142, 36, 6), (150, 100, 4.5)],
      'リトープス', 'pebbles: a mound of split stone-like pairs with patterned flat tops',
      alts=['#c9ae90', '#aab47e', '#bda2b6'])
def k17(doc, look, rng):
    pebbles = [(80, 34, 42, 54, 0), (44, 80, 35, 58, 1), (116, 76, 36, 60, 2),
               (40, 128, 33, 70, 2), (120, 126, 33, 72, 1), (80, 146, 30, 52, 0)]
    marks = ['#7a5a3e', '#5e6a3a', '#6e4a60']
    for cx, top, w, h, i in pebbles:
        pebble_pair(doc, look, cx, top, w, h, i, rng, marks[i])


# ------------------------------------------------------------------ 18 christmas cactus segments

def segment(base, ang, L):
    """A flat claw-toothed stem segment from `base` leaning by `ang` (radians)."""
    shape = [(0, 0), (-4, -2), (-8, -10), (-10, -18), (-10.5, -24), (-14, -29), (-9, -28.5),
             (-6, -31), (0, -30), (6, -31), (9, -28.5), (14, -29), (10.5, -24), (10, -18),
             (8, -10), (4, -2)]
    k = L / 30.0
    out = []
    for x, y in shape:
        p = rot((x * k * 1.05, y * k), ang)
        out.append((base[0] + p[0], base[1] + p[1]))
    tip = rot((0, -30 * k), ang)
    return out, (base[0] + tip[0], base[1] + tip[1])


@kind(18, '#8fbd5a', 'gold', [(80, 12, 6), (22, 40, 7), (142, 30, 5)],
      'シャコバサボテン', 'segments: chains of flat claw-toothed segments arching from the middle')
def k18(doc, look, rng):
    # a little tree of segments: (parent, lean, length); -1 is the soil
    tree = [(-1, 0.02, 30),                                                  # 0 root
            (0, -0.08, 33), (1, -0.02, 33), (2, 0.04, 33), (3, 0.0, 33),          # 1-4 centre
            (0, -0.72, 25), (5, -0.98, 23), (6, -1.24, 21), (7, -1.5, 19),        # 5-8 left arch
            (1, 0.7, 25), (9, 0.96, 23), (10, 1.22, 21), (11, 1.48, 19),          # 9-12 right arch
            (2, -0.6, 24), (13, -0.86, 22),                                       # 13-14 left twig
            (0, 1.1, 22), (15, 1.38, 20)]                                         # 15-16 low right
    order = [5, 6, 7, 8, 15, 16, 9, 10, 11, 12, 13, 14, 0, 1, 2, 3, 4]
    tips = {}
    bases = {}
    for j, (parent, lean, L) in enumerate(tree):
        base = (80, 198) if parent < 0 else tips[parent]
        pts, tip = segment(base, lean, L)
        tips[j] = tip
        bases[j] = (base, pts)
    for j in order:
        base, pts = bases[j]
        tip = tips[j]

        def rib(c, p=base, tip=tip):
            doc.path('M' + pt(lerp2(p, tip, 0.12)) + 'L' + pt(lerp2(p, tip, 0.86)),
                     stroke=look.ol(c), stroke_width=1.6, stroke_opacity=0.5)
        blob(doc, look, pts, j, s=0.88, smooth_it=False, extra=rib, hl_inset=0.3)
        for tp in (pts[5], pts[11]):
            doc.circle(tp[0], tp[1], 2.0, fill='#d46a6a' if look.style != 'gold' else '#e59a3a',
                       fill_opacity=0.7)


# ------------------------------------------------------------------ 19 bristly hedgehog

@kind(19, '#8aae78', 'rainbow', [(20, 40, 7), (140, 30, 6), (150, 120, 4.5)],
      'エビサボテン', 'bristly hedgehog: a tall oval head with a pup, bristling with long pale spines',
      spine='#f8f1d8')
def k19(doc, look, rng):
    pup = Body(39, 130, 198, globe_profile(24, 0.5, 2.0, 2.0), k=8, a=0.06)
    main = Body(86, 34, 198, globe_profile(50, 0.52, 2.2, 2.0), k=12, a=0.06)
    for b, step, L, i0 in ((pup, 8, 8, 5), (main, 10, 12, 0)):
        ribbed(doc, look, b, i0=i0, hl_theta=-0.9)
        st = Strokes()
        dark = Strokes()
        for x, y, fc, sn, th, u in areoles(b, b.ridges(), step_px=step, u0=0.04, u1=0.92, min_facing=-0.1):
            spine_tuft(st, x, y, fc, sn, rng, n=6, L=L)
            a = rng.uniform(-2.4, -0.7)
            dark.line((x, y), (x + math.cos(a) * L * 0.9 + sn * 4, y + math.sin(a) * L * 0.9))
        st.draw(doc, mix(look.spine, look.ol(look.part(0)), 0.5), 2.4, 0.6)
        st.draw(doc, look.spine, 1.2)
        dark.draw(doc, '#9a6a4a' if look.style != 'gold' else '#c8862a', 1.5)
