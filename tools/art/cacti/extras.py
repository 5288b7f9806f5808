"""Flowers (one per kind), the seed and sprout stages, and the dashed marker."""
import math
import os
import random

from draw import Doc, smooth, sides, mix, lerp, lerp2, pt, bez
from looks import Look
from shapes import Strokes, blob, oval, tube, Body, ribbed, areoles, spine_tuft

FL = 2.6  # flower outline width (flowers ride on the cactus, which has the thicker line)


def ol(c):
    return mix(c, '#6a2440', 0.42)


# ------------------------------------------------------------------ petal geometry


def petal_pts(c, ang, r0, r1, w, tip=0.6, round_tip=True, squash=1.0, n=10):
    """A petal from radius r0 to r1 along angle `ang`, widest at `tip` of its length."""
    left, right = [], []
    ca, sa = math.cos(ang), math.sin(ang)
    for j in range(n + 1):
        s = j / n
        r = lerp(r0, r1, s)
        if s <= tip:
            h = w / 2 * math.sin(math.pi / 2 * (s / tip)) ** 0.8
        else:
            q = (s - tip) / (1 - tip)
            h = w / 2 * (math.cos(math.pi / 2 * q) ** (0.55 if round_tip else 1.3))
        h = max(h, 0.6 if s < 1 else 0.0)
        x, y = r * ca, r * sa
        left.append((c[0] + x - sa * h, c[1] + (y + ca * h) * squash))
        right.append((c[0] + x + sa * h, c[1] + (y - ca * h) * squash))
    return left, right


def petal(doc, c, ang, r0, r1, w, fill, tip=0.6, round_tip=True, squash=1.0, vein=True, line=FL,
          shade=None):
    left, right = petal_pts(c, ang, r0, r1, w, tip, round_tip, squash)
    d = sides(left, right[::-1])
    doc.path(d, fill=fill)
    if shade:
        mid = [lerp2(a, b, 0.5) for a, b in zip(left, right)]
        doc.path(sides(mid[1:-1], right[1:-1][::-1]), fill=shade, fill_opacity=0.55)
    if vein:
        a = (c[0] + math.cos(ang) * lerp(r0, r1, 0.15), c[1] + math.sin(ang) * lerp(r0, r1, 0.15) * squash)
        b = (c[0] + math.cos(ang) * lerp(r0, r1, 0.7), c[1] + math.sin(ang) * lerp(r0, r1, 0.7) * squash)
        doc.path('M' + pt(a) + 'L' + pt(b), stroke=mix(fill, '#ffffff', 0.55), stroke_width=1.4,
                 stroke_opacity=0.8)
    if line:
        doc.path(d, stroke=ol(fill), stroke_width=line)


def ring(doc, c, n, r0, r1, w, fill, a0=0.0, **kw):
    for j in range(n):
        petal(doc, c, a0 + 2 * math.pi * j / n, r0, r1, w, fill, **kw)


def disc(doc, c, r, fill, dots=None, dot_fill=None, rng=None, squash=1.0):
    doc.ellipse(c[0], c[1], r, r * squash, fill=fill, stroke=ol(fill), stroke_width=FL * 0.8)
    if dots:
        st = Strokes()
        ga = math.pi * (3 - math.sqrt(5))
        for j in range(dots):
            rr = r * 0.8 * math.sqrt((j + 0.5) / dots)
            st.dot((c[0] + rr * math.cos(j * ga), c[1] + rr * math.sin(j * ga) * squash))
        st.draw(doc, dot_fill, 1.8)


def stamens(doc, c, n, r, colour, tip, rng, squash=1.0, width=1.2, dot=2.4):
    st = Strokes()
    dots = Strokes()
    for j in range(n):
        a = 2 * math.pi * j / n + rng.uniform(-0.2, 0.2)
        rr = r * rng.uniform(0.6, 1.0)
        e = (c[0] + rr * math.cos(a), c[1] + rr * math.sin(a) * squash - rr * 0.2)
        st.line(c, e)
        dots.dot(e)
    st.draw(doc, colour, width)
    dots.draw(doc, tip, dot)


def star_flower(doc, c, r, n, fill, centre, rot=0.0, w=None, line=1.8):
    ring(doc, c, n, r * 0.15, r, w or r * 0.85, fill, a0=rot, line=line, vein=False, tip=0.5)
    doc.circle(c[0], c[1], r * 0.28, fill=centre, stroke=ol(centre), stroke_width=1)


def tube_flower(doc, base, ang, L, w, fill, tipc, line=FL, flare=1.5, lip=None):
    """A narrow tubular flower from `base` toward `ang` (radians, 0 = right, y down)."""
    ca, sa = math.cos(ang), math.sin(ang)
    nx, ny = -sa, ca
    pts_l, pts_r = [], []
    for j in range(9):
        s = j / 8
        h = w / 2 * (0.55 + 0.45 * s) * (1 + (flare - 1) * max(0.0, (s - 0.75) / 0.25))
        p = (base[0] + ca * L * s, base[1] + sa * L * s)
        pts_l.append((p[0] + nx * h, p[1] + ny * h))
        pts_r.append((p[0] - nx * h, p[1] - ny * h))
    end = (base[0] + ca * (L + w * 0.25), base[1] + sa * (L + w * 0.25))
    d = sides(pts_l, [end], pts_r[::-1])
    doc.path(d, fill=fill)
    doc.path(sides(pts_r[1:-1], [lerp2(a, b, 0.5) for a, b in zip(pts_l[1:-1], pts_r[1:-1])][::-1]),
             fill=mix(fill, '#7a1e2e', 0.22), fill_opacity=0.8)
    doc.path(sides(pts_l[6:], [end], pts_r[6:][::-1]), fill=tipc)
    doc.path(d, stroke=ol(fill), stroke_width=line)
    hl = [lerp2(a, b, 0.3) for a, b in zip(pts_l[1:6], pts_r[1:6])]
    doc.path(smooth(hl, closed=False), stroke='#ffffff', stroke_width=1.5, opacity=0.6)


# ------------------------------------------------------------------ the twenty flowers

C = (32, 32)
PINK, DEEP_PINK, CORAL, YELLOW, WHITE, VIOLET = '#f7a3bd', '#e8699a', '#f68a72', '#f8d45a', '#fffaf0', '#b98be0'


def fl00(doc, rng):  # golden barrel: yellow, many narrow petals
    ring(doc, C, 16, 6, 24, 6.5, mix(YELLOW, '#e0a020', 0.35), a0=0.2, vein=False)
    ring(doc, C, 16, 5, 21, 6.5, YELLOW, a0=0.0)
    stamens(doc, C, 16, 8, '#f3b43a', '#fff0a0', rng)
    disc(doc, C, 4.5, '#c9d46a')


def fl01(doc, rng):  # column: waxy white cup, creamy centre
    ring(doc, C, 8, 6, 26, 15, '#f3ede0', a0=0.4, vein=False, shade='#d8cfbd')
    ring(doc, C, 8, 5, 22, 14, WHITE, a0=0.0, shade='#e8e0cf')
    disc(doc, C, 9, '#f6dc7a', dots=26, dot_fill='#e9a83a')
    doc.circle(32, 32, 2.6, fill='#f9f4d8')


def fl02(doc, rng):  # paddles: lemon cup, green stigma
    sq = 0.8
    ring(doc, C, 6, 5, 25, 20, '#f7e27a', a0=-math.pi / 2 + 0.5, squash=sq, shade='#e8c44a')
    ring(doc, C, 5, 4, 20, 17, '#fbe98c', a0=-math.pi / 2, squash=sq, shade='#ecca52')
    stamens(doc, C, 20, 9, '#f0b040', '#f7d46a', rng, squash=sq)
    for j in range(5):
        a = -math.pi / 2 + 2 * math.pi * j / 5
        doc.circle(32 + 3.4 * math.cos(a), 31 + 3.4 * math.sin(a) * sq, 2.3, fill='#9acb5e',
                   stroke='#5e8a3a', stroke_width=1)


def fl03(doc, rng):  # clustered balls: a wreath of little magenta flowers
    for j in range(6):
        a = -math.pi / 2 + 2 * math.pi * j / 6 + 0.25
        cc = (32 + 17 * math.cos(a), 32 + 14 * math.sin(a))
        star_flower(doc, cc, 10, 5, '#ee7bb0' if j % 2 else '#f59cc4', '#fbe38a', rot=a)
    star_flower(doc, C, 8, 5, '#f7b1cf', '#fbe38a', rot=0.3)


def fl04(doc, rng):  # star globe: glossy yellow, red throat
    ring(doc, C, 12, 5, 25, 9, '#f3c63e', a0=0.13, round_tip=False, vein=False)
    ring(doc, C, 12, 4, 22, 9, '#fbdd58', a0=0.0, round_tip=False)
    ring(doc, C, 12, 3, 11, 6, '#e2553e', a0=0.0, line=0, vein=False)
    stamens(doc, C, 14, 7, '#f4e08a', '#fff6c0', rng)


def funnel(doc, base, h, w, fill, throat, tilt=0.0):
    """A small funnel flower seen from the side: a tube opening into pointed petals."""
    up = (math.sin(tilt), -math.cos(tilt))
    side = (math.cos(tilt), math.sin(tilt))

    def P(x, y):
        return (base[0] + side[0] * x + up[0] * y, base[1] + side[1] * x + up[1] * y)
    mouth = P(0, h * 0.55)
    body = [P(-w * 0.12, 0), P(-w * 0.2, h * 0.3), P(-w * 0.34, h * 0.58), P(w * 0.34, h * 0.58),
            P(w * 0.2, h * 0.3), P(w * 0.12, 0)]
    back = mix(fill, '#6a2440', 0.12)
    for da in (-0.75, 0.0, 0.75):
        petal(doc, mouth, -math.pi / 2 + tilt + da, 1, h * 0.48, w * 0.42, back, tip=0.5,
              round_tip=False, vein=False, line=2.0)
    doc.ellipse(mouth[0], mouth[1], w * 0.3, w * 0.1, fill=throat)
    doc.path(smooth(body[:3] + body[3:], closed=True), fill=fill)
    doc.path(smooth(body[:3] + body[3:], closed=True), stroke=ol(fill), stroke_width=2.0)
    for da in (-0.4, 0.4):
        petal(doc, P(0, h * 0.5), -math.pi / 2 + tilt + da, 1, h * 0.46, w * 0.42, fill, tip=0.5,
              round_tip=False, line=2.0)


def fl05(doc, rng):  # hairy globe: a crown of three violet-pink funnels
    funnel(doc, (26, 58), 34, 22, '#d98ad0', '#fbe8a0', tilt=-0.42)
    funnel(doc, (38, 58), 34, 22, '#d98ad0', '#fbe8a0', tilt=0.42)
    funnel(doc, (32, 60), 48, 28, '#e8a2dc', '#fbe8a0', tilt=0.0)


def fl06(doc, rng):  # rosette: coral bells on an arching stalk
    stalk = bez((28, 62), (26, 40), (30, 18), (46, 12), 16)
    doc.path(smooth(stalk, closed=False), stroke='#6f9a6a', stroke_width=5)
    doc.path(smooth(stalk, closed=False), stroke='#a7c98e', stroke_width=2.6)
    for t, ang in ((0.35, 2.5), (0.58, 2.0), (0.8, 1.6), (1.0, 1.2)):
        p = stalk[int(t * (len(stalk) - 1))]
        tube_flower(doc, p, ang, 15, 9, '#f6946e', '#f9d36a', flare=1.25)


def fl07(doc, rng):  # furry leaves: dusty-rose four-petal stars
    for j, (x, y, r) in enumerate(((32, 30, 13), (16, 40, 10), (48, 40, 10), (22, 18, 9), (44, 17, 9))):
        ring(doc, (x, y), 4, r * 0.12, r, r * 0.75, '#eab0b4' if j % 2 else '#e39aa0', a0=0.78 + j * 0.3,
             tip=0.55, line=1.8, vein=False, shade='#c97078')
        doc.circle(x, y, r * 0.24, fill='#a8524a')


def fl08(doc, rng):  # branching stems: tiny white stars along the stems
    for j, (x, y, r) in enumerate(((32, 32, 12), (14, 44, 8.5), (50, 46, 8.5), (18, 18, 8), (48, 16, 8),
                                   (32, 54, 7))):
        star_flower(doc, (x, y), r, 5, WHITE if j % 2 == 0 else '#f2f6e4', '#d9e89a', rot=j * 0.5,
                    w=r * 0.55)


def fl09(doc, rng):  # grafted red: a pale pink funnel, many petals, seen from above and front
    sq = 0.74
    doc.path(smooth([(24, 38), (32, 58), (40, 38)]), fill='#8fbf62', stroke='#55803c', stroke_width=FL)
    ring(doc, (32, 30), 10, 4, 27, 11, '#f4a6be', a0=-0.3, squash=sq, shade='#e07c9c')
    ring(doc, (32, 30), 9, 3, 20, 10, '#f9c3d3', a0=0.0, squash=sq)
    doc.ellipse(32, 30, 6, 4.4, fill='#fbe7ee', stroke=ol('#f4a6be'), stroke_width=1)
    stamens(doc, (32, 30), 14, 6, '#f5e8b8', '#f6d15a', rng, squash=sq)


def fl10(doc, rng):  # grafted yellow: white petals with pink tips
    for j in range(14):
        a = 2 * math.pi * j / 14 + 0.11
        petal(doc, C, a, 5, 26, 8.5, '#f8c8d6', vein=False)
    for j in range(14):
        a = 2 * math.pi * j / 14
        petal(doc, C, a, 4, 20, 8, WHITE)
    disc(doc, C, 6, '#f7e08a', dots=12, dot_fill='#e7a93a')


def fl11(doc, rng):  # fan of tongues: curved coral-pink tubes with green tips on a raceme
    stalk = bez((32, 62), (30, 46), (30, 24), (38, 6), 14)
    doc.path(smooth(stalk, closed=False), stroke='#6b8f5e', stroke_width=4.5)
    doc.path(smooth(stalk, closed=False), stroke='#9fbf86', stroke_width=2.2)
    for t, ang in ((0.25, 2.3), (0.42, 0.75), (0.6, 2.45), (0.78, 0.6), (0.95, 1.9)):
        p = stalk[int(t * (len(stalk) - 1))]
        tube_flower(doc, p, ang, 17, 8, '#f28a8e', '#a7cf7a', flare=1.1)


def fl12(doc, rng):  # aloe: a torch of orange-red tubes, buds greener at the top
    for j in range(13):
        row = j // 4
        k = j % 4
        y = 12 + row * 10
        x = 32 + (k - 1.5) * (5 + row * 2.2)
        ang = math.pi / 2 + (k - 1.5) * 0.14
        L = 10 + row * 2.5
        c = '#f46a4a' if row > 1 else '#f68a54'
        tipc = '#f8d060' if row > 1 else '#b8d27a'
        tube_flower(doc, (x, y - 6), ang, L, 6.5, c, tipc, line=2.0, flare=1.2)
    doc.path(smooth([(30, 2 + 5), (32, 0 + 3), (34, 7)], closed=False), stroke='#8cb86a', stroke_width=3)


def fl13(doc, rng):  # window leaves: small white star-mouthed tubes on a thin stalk
    stalk = bez((32, 62), (34, 44), (30, 30), (33, 12), 14)
    doc.path(smooth(stalk, closed=False), stroke='#7a8f5a', stroke_width=3.6)
    doc.path(smooth(stalk, closed=False), stroke='#b8c98a', stroke_width=1.6)
    for t, ang in ((0.3, -2.6), (0.5, -0.5), (0.7, -2.6), (0.86, -0.45)):
        p = stalk[int(t * (len(stalk) - 1))]
        tube_flower(doc, p, ang, 16, 6.5, '#f4f1e4', '#fffdf6', line=1.8, flare=1.0)
        tip = (p[0] + math.cos(ang) * 17, p[1] + math.sin(ang) * 17)
        ring(doc, tip, 5, 0.8, 6.5, 4.2, WHITE, a0=ang, line=1.4, vein=False, tip=0.5)
        st = Strokes()
        for j in range(5):
            a = ang + 2 * math.pi * j / 5
            st.line(tip, (tip[0] + math.cos(a) * 4.5, tip[1] + math.sin(a) * 4.5))
        st.draw(doc, '#93a86a', 0.9)
        doc.circle(tip[0], tip[1], 1.3, fill='#d9dc8a')


def fl14(doc, rng):  # candle cluster: bright red tubes standing out from the tops
    for base, ang, L in (((32, 50), -math.pi / 2, 34), ((28, 50), -math.pi / 2 - 0.55, 30),
                         ((36, 50), -math.pi / 2 + 0.55, 30), ((30, 52), -math.pi / 2 - 1.05, 24),
                         ((34, 52), -math.pi / 2 + 1.05, 24)):
        tube_flower(doc, base, ang, L, 8.5, '#ee4d4a', '#9fd06a', flare=1.0)
    doc.ellipse(32, 52, 8, 4, fill='#d9c27a', stroke=ol('#d9c27a'), stroke_width=1.5)


def fl15(doc, rng):  # moon cactus: lilac-violet pointed petals, white heart
    ring(doc, C, 12, 5, 26, 9.5, '#c9a3ea', a0=0.26, round_tip=False, vein=False)
    ring(doc, C, 12, 4, 22, 9, VIOLET, a0=0.0, round_tip=False)
    disc(doc, C, 7, '#f8f2fb', dots=10, dot_fill='#f1cf5a')


def fl16(doc, rng):  # crested: a deep magenta star
    ring(doc, C, 8, 4, 28, 9, '#d94f8e', a0=0.39, round_tip=False, vein=False)
    ring(doc, C, 8, 3, 22, 8, '#ee6aa6', a0=0.0, round_tip=False)
    disc(doc, C, 6, WHITE)
    stamens(doc, C, 10, 7, '#fff6d8', '#f5d04a', rng)


def fl17(doc, rng):  # pebbles: a fine-petalled white daisy with a yellow heart
    ring(doc, C, 28, 6, 25, 3.6, '#efe8dc', a0=0.11, vein=False, line=1.6)
    ring(doc, C, 28, 5, 22, 3.6, WHITE, a0=0.0, vein=False, line=1.6)
    disc(doc, C, 7, '#f6d24e', dots=18, dot_fill='#e4a228')


def fl18(doc, rng):  # segments: a fuchsia flower in tiers, stamens hanging down
    for ang, L, w, c in ((-2.2, 22, 12, '#d64480'), (-0.95, 22, 12, '#d64480'),
                         (-2.6, 26, 11, '#ec5f98'), (-0.55, 26, 11, '#ec5f98')):
        petal(doc, (32, 30), ang + math.pi, 2, L, w, c, tip=0.55, vein=False)
    doc.path(smooth([(24, 8), (40, 8), (38, 30), (26, 30)]), fill='#ec6fa0', stroke=ol('#ec6fa0'),
             stroke_width=FL)
    for ang, c in ((2.1, '#f283b0'), (1.05, '#f283b0'), (2.6, '#f79cc0'), (0.55, '#f79cc0')):
        petal(doc, (32, 30), ang, 2, 24, 12, c, tip=0.5)
    st = Strokes()
    dots = Strokes()
    for dx in (-5, -2, 1, 4):
        e = (32 + dx * 1.6, 58)
        st.curve((32, 32), (32 + dx, 46), e)
        dots.dot(e)
    st.draw(doc, '#f8d3e3', 1.3)
    dots.draw(doc, '#fbe9a8', 2.6)


def fl19(doc, rng):  # hedgehog: a big magenta cup with a green stigma
    sq = 0.8
    ring(doc, C, 9, 5, 27, 14, '#c6489a', a0=0.35, squash=sq, shade='#a0307a')
    ring(doc, C, 9, 4, 22, 13, '#e064b4', a0=0.0, squash=sq)
    stamens(doc, C, 18, 9, '#f6e3b0', '#f7d060', rng, squash=sq)
    for j in range(7):
        a = 2 * math.pi * j / 7
        petal(doc, C, a, 0.5, 5.5, 3.0, '#7cc45a', vein=False, line=1.0, squash=sq)


FLOWERS = [fl00, fl01, fl02, fl03, fl04, fl05, fl06, fl07, fl08, fl09,
           fl10, fl11, fl12, fl13, fl14, fl15, fl16, fl17, fl18, fl19]


def flower_svg(n):
    doc = Doc(64, 64)
    doc.comment('madobe flower %02d, centred on the crown of kind %02d' % (n, n))
    FLOWERS[n](doc, random.Random(2000 + n))
    return doc.svg()


# ------------------------------------------------------------------ seed and sprout stages

SOIL, SOIL_DARK, SOIL_LIGHT = '#6b4a33', '#4f3524', '#8a6446'
SPROUT = '#9cc866'


def soil(doc, rng, w=34):
    doc.ellipse(60, 110.5, w + 2, 6.5, fill=SOIL_DARK)
    doc.path(smooth([(60 - w, 111), (60 - w * 0.6, 104.5), (60, 103), (60 + w * 0.6, 104.5), (60 + w, 111),
                     (60 + w * 0.5, 114.6), (60, 115.4), (60 - w * 0.5, 114.6)]), fill=SOIL)
    doc.path(smooth([(60 - w * 0.7, 107), (60 - w * 0.25, 104.6), (60 + w * 0.2, 104.6)], closed=False),
             stroke=SOIL_LIGHT, stroke_width=2.4, opacity=0.8)
    st = Strokes()
    for j in range(9):
        st.dot((60 + rng.uniform(-w * 0.75, w * 0.75), rng.uniform(107, 113)))
    st.draw(doc, SOIL_DARK, 2.4)
    st2 = Strokes()
    for j in range(5):
        st2.dot((60 + rng.uniform(-w * 0.7, w * 0.7), rng.uniform(106, 112)))
    st2.draw(doc, SOIL_LIGHT, 1.8)
    doc.path(smooth([(60 - w, 111), (60 - w * 0.6, 104.5), (60, 103), (60 + w * 0.6, 104.5), (60 + w, 111),
                     (60 + w * 0.5, 114.6), (60, 115.4), (60 - w * 0.5, 114.6)]), stroke=SOIL_DARK, stroke_width=3)


def soil_front(doc, w=34):
    """The near lip of the soil, drawn over the foot of the sprout."""
    d = smooth([(60 - w * 0.55, 111.2), (60 - w * 0.2, 108.6), (60, 108.2), (60 + w * 0.2, 108.6),
                (60 + w * 0.55, 111.2)], closed=False)
    d += 'C' + pt((60 + w * 0.4, 114.4)) + ' ' + pt((60 + w * 0.2, 115.3)) + ' ' + pt((60, 115.4))
    d += 'C' + pt((60 - w * 0.2, 115.3)) + ' ' + pt((60 - w * 0.4, 114.4)) + ' ' + pt((60 - w * 0.55, 111.2)) + 'Z'
    doc.path(d, fill=SOIL)
    doc.path(smooth([(60 - w * 0.4, 110.4), (60, 108.8), (60 + w * 0.4, 110.4)], closed=False),
             stroke=SOIL_LIGHT, stroke_width=2, opacity=0.8)
    st = Strokes()
    for x in (-0.3, 0.05, 0.32):
        st.dot((60 + w * x, 112.6))
    st.draw(doc, SOIL_DARK, 2.2)


SEED, SEED_DARK = '#a0704a', '#55392a'


def seed(doc, cx, cy, ang=-18, crack=False):
    pts = oval(cx, cy, 13, 9, ang, 32)
    # a slightly pointed end makes it read as a seed, not a pebble
    pts = [(x + (x - cx) * 0.18 * max(0.0, (x - cx) / 13), y) for x, y in pts]
    doc.path(smooth(pts), fill='#84573a')
    doc.path(smooth(scale_pts(pts, (cx - 5, cy - 4), 0.88)), fill=SEED)
    doc.path(smooth([(cx + 12, cy - 1), (cx + 6, cy + 6), (cx - 6, cy + 7)], closed=False), stroke='#7a5034',
             stroke_width=3.2, opacity=0.6)
    doc.path(smooth([(cx - 9, cy - 1), (cx - 4, cy - 6), (cx + 4, cy - 7)], closed=False), stroke='#dcb48a',
             stroke_width=3, opacity=0.95)
    doc.circle(cx - 5, cy - 4.5, 1.6, fill='#fbf0dc')
    if crack:
        doc.path('M' + pt((cx - 4, cy - 7.5)) + 'L' + pt((cx - 1, cy - 3)) + 'L' + pt((cx + 2, cy - 7)) +
                 'L' + pt((cx + 5, cy - 3.5)), stroke=SEED_DARK, stroke_width=2.2)
    doc.path(smooth(pts), stroke=SEED_DARK, stroke_width=3)


def scale_pts(pts, c, s):
    return [(c[0] + (p[0] - c[0]) * s, c[1] + (p[1] - c[1]) * s) for p in pts]


def seed_cap(doc, cx, cy, ang):
    """The emptied seed coat a seedling wears on its head."""
    pts = oval(cx, cy, 10, 6.5, ang, 24)
    top = [p for p in pts if (p[1] - cy) * math.cos(math.radians(ang)) - (p[0] - cx) * math.sin(math.radians(ang)) <= 0.5]
    doc.path(smooth(top, closed=False) + 'Z', fill=SEED)
    doc.path(smooth([lerp2(top[2], (cx, cy), 0.3), lerp2(top[len(top) // 2], (cx, cy), 0.35)], closed=False),
             stroke='#dcb48a', stroke_width=2.4, opacity=0.95)
    doc.path(smooth(top, closed=False) + 'Z', stroke=SEED_DARK, stroke_width=2.6)


def sprout_svg(stage):
    rng = random.Random(3000 + stage)
    doc = Doc(120, 120)
    doc.comment('madobe seed/sprout stage %d; base at the bottom centre (60, 112)' % stage)
    s = 1.25  # drawn small, then grown about the base so the sprout reads at a glance
    doc.group(transform='matrix(%g 0 0 %g %g %g)' % (s, s, 60 - 60 * s, 112 - 112 * s))
    soil(doc, rng, 30 if stage < 2 else 34)
    green = Look(SPROUT)
    if stage == 0:
        seed(doc, 60, 100)
    elif stage == 1:
        tip = [(58, 97), (56.5, 90), (59, 85), (63, 86.5), (63.5, 95)]
        blob(doc, green, tip, 0, s=0.84, hl_width=2.2, outline=3)
        seed(doc, 60, 101, ang=-8, crack=True)
    elif stage == 2:
        tube(doc, green, [(60, 105), (60, 99), (61, 90)], 7.5, ribs=0)
        seed_cap(doc, 62, 86, 14)
    elif stage == 3:
        tube(doc, green, [(60, 105), (60, 96), (60, 84)], 6.5, ribs=0)
        for sg in (-1, 1):
            lf = oval(60 + sg * 14, 76, 15, 9, sg * -24, 32)
            blob(doc, green, lf, 1 if sg > 0 else 0, s=0.86, hl_width=2.4, outline=3)
        doc.circle(60, 80, 3.2, fill='#b9dd86', stroke=green.ol(SPROUT), stroke_width=2)
    elif stage == 4:
        tube(doc, green, [(60, 105), (60, 92), (60, 70)], 8, ribs=0)
        for sg in (-1, 1):
            lf = oval(60 + sg * 15, 92, 13, 7.5, sg * -18, 32)
            blob(doc, green, lf, 0, s=0.86, hl_width=2.2, outline=3)
        bud = Body(60, 46, 72, lambda u: 13 * math.sqrt(max(0.0, 1 - ((u - 0.55) / 0.55) ** 2)), k=8, a=0.06)
        ribbed(doc, green, bud, groove_w=1.4, outline=3, hl_u=(0.15, 0.6))
        st = Strokes()
        for a in range(7):
            ang = -math.pi / 2 + (a - 3) * 0.32
            st.line((60, 50), (60 + math.cos(ang) * 9, 50 + math.sin(ang) * 9))
        st.draw(doc, '#fbf3d6', 1.5)
        doc.circle(60, 50, 2.2, fill='#fbf3d6')
    elif stage == 5:
        b = Body(60, 50, 110, lambda u: 28 * max(0.0, 1 - abs((u - 0.55) / 0.55) ** 2.2) ** 0.5, k=10, a=0.05)
        ribbed(doc, green, b, groove_w=1.8, hl_u=(0.12, 0.5))
        st = Strokes()
        for x, y, fc, sn, th, u in areoles(b, b.ridges(), step_px=9, u0=0.1, u1=0.85):
            spine_tuft(st, x, y, fc, sn, rng, n=3, L=3.6)
        st.draw(doc, '#fbf3d6', 1.2)
        doc.circle(60, 53, 3, fill='#fbf3d6')
        # the dried seed leaves at its foot
        for sg in (-1, 1):
            lf = oval(60 + sg * 26, 107, 8, 4.5, sg * 14, 24)
            blob(doc, Look('#a9c27a'), lf, 0, s=0.86, hl=False, outline=2.6)
    if stage >= 2:
        soil_front(doc, 34)
    doc.end()
    return doc.svg()


# ------------------------------------------------------------------ the marker


def circle_line_svg():
    doc = Doc(160, 160)
    doc.comment('madobe seed/sprout marker, centred on the sprout (80, 80)')
    dash = '13 11'
    doc.circle(80, 80, 68, fill='none', stroke='#4a3b2f', stroke_opacity=0.3, stroke_width=10,
               stroke_linecap='round', stroke_dasharray=dash)
    doc.circle(80, 80, 68, fill='none', stroke='#fffaf0', stroke_width=6, stroke_linecap='round',
               stroke_dasharray=dash)
    return doc.svg()


def write_all(out):
    names = []
    for n in range(20):
        name = 'flower%02d.svg' % n
        with open(os.path.join(out, name), 'w') as fh:
            fh.write(flower_svg(n))
        names.append(name)
    for s in range(6):
        name = 'sprout%d.svg' % s
        with open(os.path.join(out, name), 'w') as fh:
            fh.write(sprout_svg(s))
        names.append(name)
    with open(os.path.join(out, 'circle_line.svg'), 'w') as fh:
        fh.write(circle_line_svg())
    names.append('circle_line.svg')
    return names
