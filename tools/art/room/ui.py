"""The interface kit: boards, rows, plates, buttons, menu board and icons, markers, slider."""

import math

from svgkit import Svg, blob, circle_path, darker, lighter, mix, poly_path, rrect, \
    smooth_closed, smooth_open, wline

PAPER = "#fffaf0"
PAPER_SH = "#f0e2c8"
WOOD = "#b98a5e"
WOOD_DK = "#8c6240"
WOOD_LT = "#d6ac7e"
SAGE = "#a9c79c"
SAGE_DK = "#6e9166"
SAGE_LT = "#cfe2c4"
CORAL = "#ec9274"
CORAL_DK = "#b9614a"
CORAL_LT = "#f8c0a8"
COCOA = "#4a3b2f"
BTN, BTN_DK, BTN_LT = "#a4cc8c", "#5f8a55", "#d3ebc4"
SHADOW = "#5a4330"

ACCENTS = {
    "green": ("#9cc86a", "#5f8f3a"),
    "blue": ("#86bede", "#4f86ab"),
    "coral": (CORAL, CORAL_DK),
    "terra": ("#dc8a62", "#b4623f"),
    "yellow": ("#ecc15c", "#b88a2a"),
    "violet": ("#b5a0d4", "#7c66a6"),
    "sage": (SAGE, SAGE_DK),
    "ochre": ("#dcaa64", "#a8763a"),
    "pink": ("#eea3b8", "#bf6f88"),
    "wood": (WOOD, WOOD_DK),
    "grey": ("#bcb5aa", "#8a8175"),
}


# --------------------------------------------------------------------------- boards

def board(w, h, rim=WOOD, rim_dk=WOOD_DK, rim_lt=WOOD_LT, r=42, t=22, seed=1, nails=True,
          inner=PAPER):
    """A paper board with a rim. Padding 6 px left/right/top; a soft shadow 10 px below.

    Nine-slice: the corners (r + t + 8 px) are never stretched."""
    s = Svg(w, h, seed=seed)
    rng = s.rng
    x, y, bw, bh = 6, 4, w - 12, h - 16
    s.path(rrect(x + 2, y + 9, bw - 4, bh, r), fill=SHADOW, opacity=0.2)
    s.path(rrect(x, y, bw, bh, r, rng, 0.8), fill=rim, stroke=rim_dk, stroke_width=4.5)
    # rim highlight along the top, rim shadow along the bottom
    s.stroke(f"M{x + r} {y + 7.5}L{x + bw - r} {y + 7.5}", rim_lt, 4)
    s.stroke(f"M{x + r} {y + bh - 7}L{x + bw - r} {y + bh - 7}", darker(rim, 0.12), 5)
    ix, iy, iw, ih = x + t, y + t, bw - 2 * t, bh - 2 * t - 2
    ir = max(8, r - t + 6)
    s.path(rrect(ix, iy, iw, ih, ir, rng, 0.5), fill=inner, stroke=darker(rim, 0.18),
           stroke_width=3)
    # the paper's one shadow: a soft band under the rim at the top
    s.path(f"M{ix + ir} {iy + 2.5}L{ix + iw - ir} {iy + 2.5}", stroke=PAPER_SH, sw=7)
    if nails:
        q = (r - t / 2) * 0.7071
        for nx, ny in ((x + r - q, y + r - q), (x + bw - r + q, y + r - q),
                       (x + r - q, y + bh - r + q), (x + bw - r + q, y + bh - r + q)):
            s.circle(nx, ny, 4.5, fill=darker(rim, 0.25))
            s.circle(nx - 1.3, ny - 1.3, 1.6, fill=rim_lt)
    return s


def dialog():
    """The message dialog: wood-rimmed paper with a title band and a sprout in the corner."""
    w, h = 900, 640
    s = board(w, h, r=46, t=24, seed=3)
    rng = s.rng
    # title band: a softly tinted strip with a stitched line under it
    s.path(rrect(46, 44, w - 92, 92, 24), fill="#f7ecd6")
    s.stroke("M64 146L836 146", "#e2cfae", 4, stroke_dasharray="12 12")
    # a little sprout growing at the left end of the title band
    s.group(transform="translate(60 122) scale(0.85)")
    s.stroke("M0 0 Q-2 -14 4 -24", "#6e9a4a", 5)
    s.path("M3 -20 Q-18 -34 -26 -20 Q-12 -10 3 -20Z", fill="#9cc86a", stroke="#6e9a4a",
           stroke_width=3.5)
    s.path("M4 -22 Q16 -40 30 -32 Q22 -16 4 -22Z", fill="#b2d67e", stroke="#6e9a4a",
           stroke_width=3.5)
    s.end()
    # and a tiny flower at the bottom-right corner
    s.group(transform=f"translate({w - 58} {h - 46})")
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.circle(8 * math.cos(a), 8 * math.sin(a), 6.5, fill="#f7b6c2", stroke="#d98096",
                 sw=2.5)
    s.circle(0, 0, 4.5, fill="#f6d36b")
    s.end()
    return s


def row():
    """List row: a paper card with a warm edge and a small lip below."""
    w, h = 900, 200
    s = Svg(w, h, seed=5)
    rng = s.rng
    s.path(rrect(6, 12, w - 12, h - 20, 30), fill="#dcc39c")
    s.path(rrect(6, 4, w - 12, h - 20, 30, rng, 0.6), fill="#fffcf5", stroke="#d2b68c",
           stroke_width=4)
    s.stroke(f"M36 12L{w - 36} 12", "#ffffff", 5)
    s.stroke(f"M36 {h - 26}L{w - 36} {h - 26}", "#f3e7d2", 6)
    return s


def row_pressed():
    w, h = 900, 200
    s = Svg(w, h, seed=5)
    s.path(rrect(6, 10, w - 12, h - 20, 30), fill="#dcc39c")
    s.path(rrect(6, 8, w - 12, h - 20, 30, s.rng, 0.6), fill="#f6ecda", stroke="#d2b68c",
           stroke_width=4)
    s.stroke(f"M36 16L{w - 36} 16", "#e9dbc2", 5)
    return s


def well():
    """A recessed picture well for item pictures in rows and panels."""
    s = Svg(200, 200, seed=6)
    s.path(rrect(8, 8, 184, 184, 40, s.rng, 0.5), fill="#f4e9d5", stroke="#dcc59f",
           stroke_width=4)
    s.path("M22 52 Q26 20 60 18 L140 18 Q174 20 178 52", stroke="#e4d1b0", sw=8)
    s.stroke("M40 176L160 176", "#fffaf0", 5)
    return s


def inset():
    """A recessed list area (the scroll view of the sowing, shop and pot lists)."""
    s = Svg(200, 200, seed=8)
    s.path(rrect(4, 4, 192, 192, 34, s.rng, 0.4), fill="#f4e8d1", stroke="#dfc9a3",
           stroke_width=3.5)
    s.stroke("M36 12L164 12", "#e6d3b1", 7)
    return s


def header():
    """A sage ribbon for panel titles, with folded tails on both sides."""
    w, h = 600, 130
    s = Svg(w, h, seed=9)
    for sgn in (-1, 1):
        x0 = 8 if sgn < 0 else w - 8
        tail = [(x0, 38), (x0 - sgn * 88, 38), (x0 - sgn * 88, 112), (x0, 112),
                (x0 - sgn * 30, 75)]
        s.path(poly_path(tail), fill=darker(SAGE, 0.1), stroke=SAGE_DK, stroke_width=4,
               stroke_linejoin="round")
        fx = x0 - sgn * 88
        s.path(poly_path([(fx, 102), (fx + sgn * 26, 112), (fx + sgn * 26, 92)]),
               fill=darker(SAGE, 0.3), stroke=SAGE_DK, stroke_width=3.5)
    s.path(rrect(62, 14, w - 124, 90, 20, s.rng, 0.6), fill=SAGE, stroke=SAGE_DK,
           stroke_width=4.5)
    s.stroke(f"M84 26L{w - 84} 26", SAGE_LT, 5)
    s.stroke(f"M80 92L{w - 80} 92", darker(SAGE, 0.1), 5)
    s.stroke(f"M78 36L78 82M{w - 78} 36L{w - 78} 82", lighter(SAGE, 0.5), 3,
             stroke_dasharray="6 8")
    return s


def ribbon_paper():
    """A paper ribbon for a short refusal line: cream, folded coral tails, a soft shadow."""
    w, h = 560, 120
    s = Svg(w, h, seed=19)
    for sgn in (-1, 1):
        x0 = 6 if sgn < 0 else w - 6
        tail = [(x0, 36), (x0 - sgn * 70, 36), (x0 - sgn * 70, 100), (x0, 100),
                (x0 - sgn * 24, 68)]
        s.path(poly_path(tail), fill=CORAL_LT, stroke=CORAL_DK, stroke_width=4,
               stroke_linejoin="round")
        fx = x0 - sgn * 70
        s.path(poly_path([(fx, 92), (fx + sgn * 20, 100), (fx + sgn * 20, 84)]),
               fill=CORAL, stroke=CORAL_DK, stroke_width=3)
    s.path(rrect(52, 18, w - 104, 84, 18), fill=SHADOW, opacity=0.18)
    s.path(rrect(52, 10, w - 104, 84, 18, s.rng, 0.7), fill=PAPER, stroke=CORAL_DK,
           stroke_width=4)
    s.stroke(f"M72 22L{w - 72} 22", PAPER_SH, 5)
    s.stroke(f"M66 30L66 74M{w - 66} 30L{w - 66} 74", CORAL_LT, 3, stroke_dasharray="5 7")
    return s


def info_panel():
    """A side panel that slides in from the left; its pull tab sticks out on the right."""
    w, h = 800, 320
    s = Svg(w, h, seed=10)
    rng = s.rng
    # tab (drawn first so the board overlaps its root)
    s.path(rrect(650, 88, 136, 150, 34), fill=SHADOW, opacity=0.2)
    s.path(rrect(650, 80, 134, 150, 34, rng, 0.6), fill=WOOD, stroke=WOOD_DK, stroke_width=4.5)
    s.stroke("M670 92L760 92", WOOD_LT, 4)
    # the chevron on the tab is a picture of its own (tab_chevron.svg): it turns with the board
    # the board
    x, y, bw, bh, r, t = 6, 4, 700, 300, 38, 20
    s.path(rrect(x + 2, y + 9, bw - 4, bh, r), fill=SHADOW, opacity=0.2)
    s.path(rrect(x, y, bw, bh, r, rng, 0.8), fill=WOOD, stroke=WOOD_DK, stroke_width=4.5)
    s.stroke(f"M{x + r} {y + 7.5}L{x + bw - r} {y + 7.5}", WOOD_LT, 4)
    s.stroke(f"M{x + r} {y + bh - 7}L{x + bw - r} {y + bh - 7}", darker(WOOD, 0.12), 5)
    s.path(rrect(x + t, y + t, bw - 2 * t, bh - 2 * t - 2, 24, rng, 0.5), fill=PAPER,
           stroke=darker(WOOD, 0.18), stroke_width=3)
    s.stroke(f"M{x + t + 24} {y + t + 3}L{x + bw - t - 24} {y + t + 3}", PAPER_SH, 7)
    for ny in (y + 98, y + 196):
        s.stroke(f"M{x + t + 30} {ny}L{x + bw - t - 30} {ny}", "#eadbbf", 3,
                 stroke_dasharray="10 10")
    return s


def tab_chevron():
    """The side panel's tab chevron, pointing right (pull to open); turned round when open."""
    s = Svg(60, 80, seed=11)
    s.stroke("M18 13L42 40L18 67", PAPER, 11)
    return s


# --------------------------------------------------------------------------- buttons

def button(w, h, face, dk, lt, pressed=False, r=None, lip=10, seed=12):
    """A chunky rounded button with a lip. The face is the top (h - 8 - lip) px; pressed
    moves it down onto the lip. The label goes on the face's centre."""
    s = Svg(w, h, seed=seed)
    r = r if r is not None else min(40, (h - 8 - lip) / 2)
    fh = h - 8 - lip
    s.path(rrect(6, 4 + lip + 2, w - 12, fh, r), fill=SHADOW, opacity=0.16)
    s.path(rrect(4, 4 + lip, w - 8, fh, r), fill=darker(face, 0.22), stroke=dk,
           stroke_width=4)
    dy = lip - 3 if pressed else 0
    s.path(rrect(4, 4 + dy, w - 8, fh, r, s.rng, 0.6), fill=face if not pressed else
           darker(face, 0.05), stroke=dk, stroke_width=4)
    if not pressed:
        s.stroke(f"M{4 + r * 0.9} {13 + dy}L{w - 4 - r * 0.9} {13 + dy}", lt, 6)
    else:
        s.stroke(f"M{4 + r * 0.9} {13 + dy}L{w - 4 - r * 0.9} {13 + dy}", lt, 4, opacity=0.6)
    return s


def disc(s, cx, cy, R, face, dk, lt, lip=6, inner=None):
    """A round button base: shadow, lip, face, highlight; optional paper centre."""
    s.circle(cx + 1, cy + lip + 4, R, fill=SHADOW, opacity=0.16)
    s.circle(cx, cy + lip, R, fill=darker(face, 0.22), stroke=dk, sw=4)
    s.circle(cx, cy, R, fill=face, stroke=dk, sw=4)
    a0, a1 = math.radians(200), math.radians(250)
    rr = R - 7
    s.stroke(f"M{cx + rr * math.cos(a0):.1f} {cy + rr * math.sin(a0):.1f}"
             f"A{rr} {rr} 0 0 1 {cx + rr * math.cos(a1):.1f} {cy + rr * math.sin(a1):.1f}",
             lt, 6)
    if inner:
        s.circle(cx, cy, inner, fill=PAPER, stroke=dk, sw=3)
        s.path(f"M{cx - inner * 0.75:.1f} {cy - inner * 0.3:.1f}"
               f"A{inner * 0.8:.1f} {inner * 0.8:.1f} 0 0 1 {cx + inner * 0.6:.1f} "
               f"{cy - inner * 0.62:.1f}", stroke=PAPER_SH, sw=5)


def close_button():
    s = Svg(110, 110, seed=14)
    disc(s, 55, 51, 44, CORAL, CORAL_DK, CORAL_LT, lip=6)
    s.stroke("M39 35L71 67M71 35L39 67", PAPER, 11)
    return s


def arrow(left=True):
    s = Svg(100, 100, seed=15)
    disc(s, 50, 46, 40, SAGE, SAGE_DK, SAGE_LT, lip=6)
    pts = [(58, 26), (36, 46), (58, 66)] if left else [(42, 26), (64, 46), (42, 66)]
    s.path(poly_path(pts), fill=PAPER, stroke=PAPER, stroke_width=9)
    return s


# --------------------------------------------------------------------------- plates

def plate(w=420, h=110, seed=16):
    """Label plate: a wood-rimmed pill with a paper inside."""
    s = Svg(w, h, seed=seed)
    r = (h - 14) / 2
    s.path(rrect(6, 10, w - 12, h - 14, r), fill=SHADOW, opacity=0.2)
    s.path(rrect(6, 4, w - 12, h - 14, r, s.rng, 0.6), fill=WOOD, stroke=WOOD_DK,
           stroke_width=4.5)
    s.path(rrect(20, 16, w - 40, h - 38, r - 14, s.rng, 0.4), fill=PAPER,
           stroke=darker(WOOD, 0.18), stroke_width=3)
    s.stroke(f"M{20 + r} 20.5L{w - 20 - r} 20.5", PAPER_SH, 6)
    s.stroke(f"M{6 + r} 10L{w - 6 - r} 10", WOOD_LT, 3.5)
    return s


def glyph_coin(s, cx, cy, r, bronze=True):
    """The ten-yen coin drawn at radius r, centred on (cx, cy)."""
    k = r / 34
    s.group(transform=f"translate({cx - 42 * k:.2f} {cy - 40 * k:.2f}) scale({k:.3f})")
    _coin_art(s, bronze)
    s.end()


def glyph_drop(s, cx, cy, k=1.0):
    s.group(transform=f"translate({cx} {cy}) scale({k})")
    d = "M0 -30 C8 -14 20 -4 20 10 C20 22 11 30 0 30 C-11 30 -20 22 -20 10 C-20 -4 -8 -14 0 -30Z"
    s.path(d, fill="#8fd0f0", stroke="#4f9cc8", stroke_width=4)
    s.stroke("M-9 10 C-9 3 -6 -3 -2 -8", "#e8f7fd", 5)
    s.end()


def glyph_cactus(s, cx, cy, k=1.0):
    """A tiny potted round cactus (for the plant counter)."""
    s.group(transform=f"translate({cx} {cy}) scale({k})")
    s.path("M-13 -8 Q-30 -10 -28 -26 Q-26 -34 -19 -30 Q-16 -20 -9 -18", fill="#8fc06a",
           stroke="#5f8f3a", stroke_width=3.5)
    s.path(blob(0, -14, 17, 21, 14), fill="#8fc06a", stroke="#5f8f3a", stroke_width=3.5)
    s.stroke("M0 -32L0 4", "#74a653", 3)
    for dy in (-24, -12, 0):
        s.circle(-8, dy, 1.8, fill="#fff6dc")
        s.circle(8, dy, 1.8, fill="#fff6dc")
    s.circle(0, -36, 5, fill="#f3a0b5", stroke="#d07590", sw=2.5)
    s.path("M-20 4 L20 4 L16 28 Q15 32 11 32 L-11 32 Q-15 32 -16 28Z", fill="#dc8a62",
           stroke="#b4623f", stroke_width=3.5)
    s.path(rrect(-23, 0, 46, 10, 4), fill="#e69b75", stroke="#b4623f", stroke_width=3.5)
    s.end()


def glyph_flower(s, cx, cy, k=1.0):
    s.group(transform=f"translate({cx} {cy}) scale({k})")
    s.stroke("M0 6 Q2 20 -2 32", "#6e9a4a", 5)
    s.path("M0 24 Q14 12 22 20 Q14 30 0 24Z", fill="#9cc86a", stroke="#6e9a4a",
           stroke_width=3)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        s.ellipse(12 * math.cos(a), -6 + 12 * math.sin(a), 10, 10, fill="#f7a9bd",
                  stroke="#cf6f8c", stroke_width=3)
    s.circle(0, -6, 7, fill="#f6d36b", stroke="#d1a93b", sw=2.5)
    s.end()


def glyph_clock(s, cx, cy, r):
    s.circle(cx, cy + 3, r, fill="#c7dbe6")
    s.circle(cx, cy, r, fill=PAPER, stroke="#6f9cb8", sw=5)
    for k in range(12):
        a = math.radians(k * 30)
        rr = r * 0.78
        s.circle(cx + rr * math.cos(a), cy + rr * math.sin(a), 1.8 if k % 3 else 2.8,
                 fill="#8fb2c6")
    s.stroke(f"M{cx} {cy}L{cx} {cy - r * 0.55}M{cx} {cy}L{cx + r * 0.4} {cy + r * 0.15}",
             COCOA, 4.5)
    s.circle(cx, cy, 3.5, fill="#e98b6e")
    s.path(rrect(cx - 7, cy - r - 10, 14, 9, 3), fill="#6f9cb8")


def badge_plate(kind):
    """A plate with a picture set into its left end (money, water, plant count)."""
    w, h = 460, 120
    s = Svg(w, h, seed=17)
    r = (h - 24) / 2
    x0 = 50
    s.path(rrect(x0, 20, w - x0 - 6, h - 24, r), fill=SHADOW, opacity=0.2)
    s.path(rrect(x0, 12, w - x0 - 6, h - 24, r, s.rng, 0.6), fill=WOOD, stroke=WOOD_DK,
           stroke_width=4.5)
    s.path(rrect(x0 + 14, 24, w - x0 - 34, h - 48, r - 14, s.rng, 0.4), fill=PAPER,
           stroke=darker(WOOD, 0.18), stroke_width=3)
    s.stroke(f"M{x0 + 70} 28.5L{w - 20 - r} 28.5", PAPER_SH, 6)
    s.stroke(f"M{x0 + r} 18L{w - 6 - r} 18", WOOD_LT, 3.5)
    # round seat for the picture
    s.circle(58, 62, 52, fill=SHADOW, opacity=0.18)
    s.circle(56, 56, 50, fill="#f6ead2", stroke=WOOD_DK, sw=4.5)
    s.circle(56, 56, 42, stroke=WOOD_LT, sw=3)
    if kind == "coin":
        glyph_coin(s, 56, 54, 30, bronze=True)
    elif kind == "water":
        glyph_drop(s, 56, 56, 1.05)
    elif kind == "count":
        glyph_cactus(s, 56, 58, 0.95)
    elif kind == "clock":
        glyph_clock(s, 56, 58, 30)
    return s


# --------------------------------------------------------------------------- coins

def coin(bronze):
    s = Svg(84, 84, seed=18)
    _coin_art(s, bronze)
    return s


def _coin_art(s, bronze):
    cx, cy, r = 42, 40, 34
    face, dk, lt = ("#dba066", "#9a6535", "#f6d4a2") if bronze else \
        ("#e8edf1", "#96a2ac", "#ffffff")
    s.circle(cx, cy + 4, r, fill=darker(face, 0.2), stroke=dk, sw=3.5)
    s.circle(cx, cy, r, fill=face, stroke=dk, sw=3.5)
    s.circle(cx, cy, r - 7, stroke=darker(face, 0.1), sw=2.5)
    emb = darker(face, 0.22)
    if bronze:
        # a simple two-roof hall on a plinth
        s.path("M22 34 L42 24 L62 34Z", fill=emb)
        s.path("M28 42 L42 35 L56 42Z", fill=emb)
        s.rect(31, 42, 22, 12, emb, rx=1.5)
        s.rect(39, 46, 6, 8, face)
        s.rect(26, 54, 32, 4, emb, rx=1.5)
        s.circle(42, 21, 2.5, fill=emb)
    else:
        # a five-petal cactus flower
        for k in range(5):
            a = math.radians(k * 72 - 90)
            s.circle(cx + 10 * math.cos(a), cy + 10 * math.sin(a), 8, fill=emb)
        s.circle(cx, cy, 5.5, fill=face)
        s.circle(cx, cy, 3, fill=emb)
    s.path(f"M{cx - 24} {cy - 6}A25 25 0 0 1 {cx - 6} {cy - 25}", stroke=lt, sw=4.5)
    s.circle(cx + 20, cy - 19, 2.5, fill=lt)


# --------------------------------------------------------------------------- markers

def marker_no():
    """A round vermilion stamp (hanko) with a check: owned, in use, or used up today."""
    s = Svg(120, 120, seed=19)
    rng = s.rng
    ink = "#d65a4a"
    s.group(transform="rotate(-14 60 60)", opacity=0.88)
    s.path(blob(60, 60, 50, 49, 28, rng, 0.015), stroke=ink, sw=7)
    s.path(blob(60, 60, 40, 39, 24, rng, 0.02), stroke=ink, sw=3)
    s.path("M38 62 Q46 66 54 78 Q64 56 84 40", stroke=ink, sw=11)
    # worn spots in the ink
    for _ in range(7):
        a = rng.uniform(0, 2 * math.pi)
        s.circle(60 + 50 * math.cos(a), 60 + 50 * math.sin(a), rng.uniform(1.2, 2.4),
                 fill="#fffaf0", opacity=0.9)
    s.end()
    return s


def stamp():
    """A square-cornered vermilion seal (kakuin) with a double frame and worn ink, no words:
    the game writes "購入済み", "本日は終了" or "使用中" on it. Drawn upright; the scene tilts it."""
    w, h = 300, 130
    s = Svg(w, h, seed=23)
    rng = s.rng
    ink = "#d65a4a"
    s.group(opacity=0.9)
    # a faint wash of ink where the seal pressed, so the words stand on it
    s.path(rrect(10, 10, w - 20, h - 20, 16, rng, 1.2), fill=ink, opacity=0.1)
    s.path(rrect(10, 10, w - 20, h - 20, 16, rng, 1.4), stroke=ink, sw=8)
    s.path(rrect(24, 24, w - 48, h - 48, 8, rng, 0.8), stroke=ink, sw=3)
    # worn spots along the frame, where the seal did not take
    for _ in range(12):
        side = rng.randrange(4)
        if side < 2:
            x, y = rng.uniform(20, w - 20), 10 if side == 0 else h - 10
        else:
            x, y = 10 if side == 2 else w - 10, rng.uniform(20, h - 20)
        s.circle(x, y, rng.uniform(1.2, 2.6), fill="#fffaf0", opacity=0.9)
    # a few stray specks of ink
    for _ in range(5):
        s.circle(rng.uniform(30, w - 30), rng.uniform(30, h - 30), rng.uniform(0.8, 1.6),
                 fill=ink, opacity=0.35)
    s.end()
    return s


def shade(color="#3a2c21", alpha=0.55):
    s = Svg(16, 16)
    s.rect(0, 0, 16, 16, color, opacity=alpha)
    return s


# --------------------------------------------------------------------------- slider

def slider_back():
    s = Svg(800, 64, seed=20)
    s.path(rrect(4, 6, 792, 54, 27), fill="#fffaf0", opacity=0.6)
    s.path(rrect(4, 4, 792, 52, 26, s.rng, 0.5), fill="#eadabb", stroke="#c7a97c",
           stroke_width=4)
    s.stroke("M30 15L770 15", "#d9c39c", 6)
    return s


def slider_fill():
    s = Svg(800, 64, seed=21)
    s.path(rrect(8, 8, 784, 44, 22, s.rng, 0.4), fill="#8fc06a", stroke="#5f8f3a",
           stroke_width=4)
    s.stroke("M28 18L772 18", "#bfe09a", 6)
    s.stroke("M30 42L770 42", "#79a955", 4)
    return s


def slider_knob():
    """A tiny round cactus in a pot with a flower: the loading bar's knob (centre 60, 60)."""
    s = Svg(120, 130, seed=22)
    s.ellipse(60, 118, 36, 6, fill=SHADOW, opacity=0.18)
    s.path("M34 84 L86 84 L80 112 Q79 117 74 117 L46 117 Q41 117 40 112Z", fill="#dc8a62",
           stroke="#b4623f", stroke_width=4)
    s.path(rrect(29, 78, 62, 14, 6), fill="#e69b75", stroke="#b4623f", stroke_width=4)
    s.stroke("M36 82L84 82", "#f2b794", 3)
    s.path(blob(60, 56, 32, 30, 16, s.rng, 0.02), fill="#8fc06a", stroke="#5f8f3a",
           stroke_width=4)
    for x in (44, 60, 76):
        s.stroke(f"M{x} 32 Q{x + (60 - x) * -0.25} 56 {x} 80", "#78a955", 3)
    for x, y in ((36, 50), (44, 38), (76, 38), (84, 50), (52, 30), (68, 30)):
        s.circle(x, y, 2, fill="#fff6dc")
    s.ellipse(46, 44, 7, 4, fill="#c6e59c", transform="rotate(-35 46 44)")
    # face
    s.circle(50, 58, 3.2, fill=COCOA)
    s.circle(70, 58, 3.2, fill=COCOA)
    s.stroke("M56 64 Q60 68 64 64", COCOA, 2.5)
    s.ellipse(43, 65, 5, 3, fill="#f3a0a0", opacity=0.6)
    s.ellipse(77, 65, 5, 3, fill="#f3a0a0", opacity=0.6)
    # flower
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.circle(60 + 8 * math.cos(a), 24 + 8 * math.sin(a), 7, fill="#f7a9bd",
                 stroke="#cf6f8c", sw=2.5)
    s.circle(60, 24, 4.5, fill="#f6d36b")
    return s


# --------------------------------------------------------------------------- frames

def page_frame():
    """The how-to picture frame: a wood frame with a pale inside, drawn under the picture."""
    w, h = 800, 520
    s = board(w, h, r=30, t=26, seed=23, inner="#fbf4e4")
    s.path(rrect(40, 38, w - 80, h - 92, 14), stroke="#ecdcbf", sw=3, stroke_dasharray="10 9")
    return s



def photo_card():
    """The share sheet's card: a thick paper print with a wide lower margin for the date,
    held by two strips of washi tape above the picture. The picture goes in the window at
    (28, 44) 344 x 612 (9:16); the margin's middle is at y 708."""
    w, h = 400, 780
    s = Svg(w, h, seed=41)
    s.path(rrect(10, 18, w - 20, h - 24, 16), fill=SHADOW, opacity=0.18)
    s.path(rrect(6, 8, w - 12, h - 24, 16, s.rng, 0.5), fill="#fffcf5", stroke="#dcc59f",
           stroke_width=4)
    # the window the picture sits in, with a thin inner shadow line
    s.path(rrect(28, 44, 344, 612, 6), fill="#efe3cc", stroke="#e0cba6", stroke_width=3)
    s.stroke(f"M40 {h - 44}L{w - 40} {h - 44}", "#f3e7d2", 5)
    for cx, rot in ((92, -10), (w - 92, 8)):
        s.group(transform=f"translate({cx} 27) rotate({rot})")
        s.path(rrect(-46, -12, 92, 24, 3), fill="#a9c79c", opacity=0.78)
        for k in range(-36, 40, 14):
            s.stroke(f"M{k} -12L{k + 6} 12", "#cfe2c4", 3, opacity=0.7)
        s.end()
    return s


def glyph_folder(s, cx, cy, k=1.0):
    """A kraft folder with a tab, seen from the front."""
    s.path(f"M{cx - 30 * k} {cy - 16 * k}L{cx - 30 * k} {cy - 24 * k}Q{cx - 30 * k} {cy - 28 * k} "
           f"{cx - 26 * k} {cy - 28 * k}L{cx - 10 * k} {cy - 28 * k}L{cx - 4 * k} {cy - 20 * k}L{cx + 26 * k} "
           f"{cy - 20 * k}Q{cx + 30 * k} {cy - 20 * k} {cx + 30 * k} {cy - 16 * k}Z",
           fill="#d9a35f", stroke="#9c6a34", sw=3.5)
    s.path(rrect(cx - 32 * k, cy - 16 * k, 64 * k, 42 * k, 6 * k), fill="#ecc27e", stroke="#9c6a34",
           stroke_width=3.5)
    s.stroke(f"M{cx - 24 * k} {cy - 8 * k}L{cx + 10 * k} {cy - 8 * k}", "#f8e2b8", 4)


def glyph_clipboard(s, cx, cy, k=1.0):
    """A small clipboard with a written note."""
    s.path(rrect(cx - 24 * k, cy - 26 * k, 48 * k, 58 * k, 7 * k), fill="#c99a68", stroke=WOOD_DK,
           stroke_width=3.5)
    s.path(rrect(cx - 18 * k, cy - 18 * k, 36 * k, 44 * k, 3 * k), fill=PAPER, stroke="#dcc59f",
           stroke_width=2.5)
    s.path(rrect(cx - 11 * k, cy - 31 * k, 22 * k, 12 * k, 4 * k), fill="#9aa3a6", stroke="#6d767a",
           stroke_width=3)
    for dy in (-6, 4, 14):
        s.stroke(f"M{cx - 11 * k} {cy + dy * k}L{cx + 11 * k} {cy + dy * k}", "#b9a68c", 3)


# --------------------------------------------------------------------------- menu board

def menuboad():
    """The menu board: light wooden planks in a darker wood rim.

    Two rows of four 180 x 180 icon buttons, centres at x 205, 415, 625, 835 and y 126, 350;
    a label line under each icon at y 236 and 460."""
    w, h = 1040, 520
    s = Svg(w, h, seed=24)
    rng = s.rng
    x, y, bw, bh, r = 6, 4, w - 12, h - 18, 40
    plank, plank_dk, plank_lt = "#ddb689", "#b98a5e", "#ecd0a8"
    s.path(rrect(x + 2, y + 10, bw - 4, bh, r), fill=SHADOW, opacity=0.22)
    s.path(rrect(x, y, bw, bh, r, rng, 1.0), fill=WOOD, stroke=WOOD_DK, stroke_width=5)
    s.stroke(f"M{x + r} {y + 8}L{x + bw - r} {y + 8}", WOOD_LT, 4)
    ix, iy, iw, ih = x + 22, y + 22, bw - 44, bh - 46
    s.path(rrect(ix, iy, iw, ih, 22, rng, 0.5), fill=plank, stroke=darker(WOOD, 0.15),
           stroke_width=3.5)
    # plank seams and a little grain
    seams = [iy + ih / 3, iy + 2 * ih / 3]
    for sy in seams:
        s.stroke(wline(ix + 4, sy, ix + iw - 4, sy, rng, 1.2), plank_dk, 4)
        s.stroke(wline(ix + 8, sy + 4, ix + iw - 8, sy + 4, rng, 0.8), plank_lt, 3)
    for k in range(14):
        gy = iy + 18 + rng.uniform(0, ih - 36)
        gx = ix + rng.uniform(20, iw - 260)
        if any(abs(gy - sy) < 10 for sy in seams):
            continue
        s.stroke(wline(gx, gy, gx + rng.uniform(90, 240), gy + rng.uniform(-2, 2), rng, 2),
                 "#d2a677", 2.5)
    for k in range(3):
        kx, ky = ix + rng.uniform(60, iw - 60), iy + rng.uniform(30, ih - 30)
        if any(abs(ky - sy) < 24 for sy in seams):
            continue
        s.ellipse(kx, ky, 11, 5, stroke="#cf9f6e", sw=2.5)
    s.stroke(f"M{ix + 22} {iy + 5}L{ix + iw - 22} {iy + 5}", plank_lt, 6)
    s.stroke(f"M{ix + 22} {iy + ih - 4}L{ix + iw - 22} {iy + ih - 4}", "#c99b6c", 5)
    # nail heads at the plank ends
    for sy in [iy + ih / 6, iy + ih / 2, iy + 5 * ih / 6]:
        for nx in (ix + 16, ix + iw - 16):
            s.circle(nx, sy, 4.5, fill="#9b7047")
            s.circle(nx - 1.3, sy - 1.3, 1.6, fill=plank_lt)
    return s


# --------------------------------------------------------------------------- icons

def icon_base(accent, seed=30):
    s = Svg(180, 180, seed=seed)
    face, dk = ACCENTS[accent]
    disc(s, 90, 86, 78, face, dk, lighter(face, 0.45), lip=7, inner=62)
    return s


def _can(s, cx, cy, k=1.0, rot=-18):
    tin, dk, lt = "#86bede", "#4f86ab", "#c6e4f3"
    s.group(transform=f"translate({cx} {cy}) rotate({rot}) scale({k})")
    s.path("M-6 -20 Q-2 -46 22 -46 Q46 -46 44 -18 Q44 0 34 8", stroke=dk, sw=12)
    s.path("M-6 -20 Q-2 -46 22 -46 Q46 -46 44 -18 Q44 0 34 8", stroke=tin, sw=6)
    s.path("M-18 10 L-46 -24 Q-50 -28 -54 -24 L-54 -20 L-26 22Z", fill=tin, stroke=dk,
           stroke_width=3.5)
    s.path(rrect(-62, -34, 16, 22, 6), fill=tin, stroke=dk, stroke_width=3.5)
    s.path("M-20 -16 C-20 -22 -6 -24 14 -24 C34 -24 40 -22 40 -16 L42 24 C42 30 30 34 12 34 "
           "C-6 34 -22 30 -22 24Z", fill=tin, stroke=dk, stroke_width=4)
    s.ellipse(10, -18, 26, 6, fill="#6fa8cc", stroke=dk, stroke_width=3)
    s.stroke("M-12 -8 L-12 22", lt, 5)
    s.end()


def icon_sow():
    s = icon_base("green", 31)
    s.group(transform="rotate(-12 84 90)")
    s.path(rrect(52, 44, 62, 84, 8, s.rng, 0.6), fill="#f7c7a9", stroke="#c98a66",
           stroke_width=4)
    s.path("M52 58 L114 58", stroke="#c98a66", sw=3.5)
    s.stroke("M58 51 L108 51", "#fbe2d0", 4, stroke_dasharray="4 6")
    s.path(blob(83, 96, 14, 16, 12), fill="#8fc06a", stroke="#5f8f3a", stroke_width=3)
    s.path("M71 112 L95 112 L92 122 L74 122Z", fill="#dc8a62", stroke="#b4623f",
           stroke_width=3)
    s.circle(83, 79, 3.5, fill="#f3a0b5")
    s.stroke("M60 68 L74 68", "#e6ab8c", 3)
    s.end()
    for x, y, a in ((122, 108, 20), (132, 124, -10), (118, 132, 40)):
        s.ellipse(x, y, 7, 5, fill="#8a6042", stroke="#6a4631", stroke_width=2,
                  transform=f"rotate({a} {x} {y})")
        s.circle(x - 2, y - 1.5, 1.5, fill="#c49a78")
    return s


def icon_water():
    s = icon_base("blue", 32)
    _can(s, 96, 82, 0.95, -16)
    for x, y, k in ((44, 112, 0.36), (56, 124, 0.3), (40, 132, 0.26)):
        glyph_drop(s, x, y, k)
    return s


def icon_shop():
    s = icon_base("coral", 33)
    # the shop box
    s.path(rrect(50, 80, 80, 52, 6), fill="#f6ead2", stroke="#b98a5e", stroke_width=4)
    s.path(rrect(62, 94, 22, 38, 3), fill="#c7e2f2", stroke="#8c6240", stroke_width=3)
    s.path(rrect(92, 94, 28, 20, 3), fill="#c7e2f2", stroke="#8c6240", stroke_width=3)
    s.circle(79, 115, 2, fill="#8c6240")
    # striped scalloped awning
    n = 5
    x0, x1, ty, by = 42, 138, 56, 82
    sw_ = (x1 - x0) / n
    for i in range(n):
        col = CORAL if i % 2 == 0 else PAPER
        xa = x0 + i * sw_
        s.path(f"M{xa + 4} {ty} L{xa + sw_ + 4} {ty} L{xa + sw_} {by} "
               f"A{sw_ / 2} {sw_ / 2 * 0.8} 0 0 1 {xa} {by}Z", fill=col)
    s.path(f"M{x0 + 4} {ty} L{x1 + 4} {ty} L{x1} {by}" +
           "".join(f"A{sw_ / 2} {sw_ / 2 * 0.8} 0 0 1 {x1 - (i + 1) * sw_} {by}"
                   for i in range(n)) + "Z", stroke=CORAL_DK, sw=4)
    s.path(rrect(40, 48, 100, 10, 5), fill=darker(CORAL, 0.1), stroke=CORAL_DK,
           stroke_width=3.5)
    # tiny cactus in the window
    s.path(blob(106, 106, 5, 7, 10), fill="#8fc06a")
    return s


def icon_pot():
    s = icon_base("terra", 34)
    pot, dk = "#dc8a62", "#b4623f"
    s.ellipse(90, 132, 36, 5, fill=SHADOW, opacity=0.15)
    s.path("M54 76 L126 76 L116 124 Q114 132 106 132 L74 132 Q66 132 64 124Z", fill=pot,
           stroke=dk, stroke_width=4)
    s.path("M110 82 L102 128", stroke=darker(pot, 0.15), sw=6)
    s.path(rrect(46, 64, 88, 20, 8, s.rng, 0.5), fill="#e69b75", stroke=dk, stroke_width=4)
    s.stroke("M56 70 L120 70", "#f5bf9f", 4)
    s.path("M62 96 Q90 104 118 96", stroke="#f0b08f", sw=4)
    # a sparkle = a new pot
    for cx, cy, k in ((124, 46, 1.0), (58, 46, 0.6)):
        s.path(f"M{cx} {cy - 12 * k} Q{cx + 2 * k} {cy - 2 * k} {cx + 12 * k} {cy} "
               f"Q{cx + 2 * k} {cy + 2 * k} {cx} {cy + 12 * k} Q{cx - 2 * k} {cy + 2 * k} "
               f"{cx - 12 * k} {cy} Q{cx - 2 * k} {cy - 2 * k} {cx} {cy - 12 * k}Z",
               fill="#f6d36b", stroke="#c9a13e", stroke_width=2.5)
    return s


def icon_howto():
    s = icon_base("yellow", 35)
    # open book
    s.path("M90 64 Q70 54 44 58 L44 122 Q70 118 90 128Z", fill=PAPER, stroke="#a8763a",
           stroke_width=4)
    s.path("M90 64 Q110 54 136 58 L136 122 Q110 118 90 128Z", fill="#fdf3dc",
           stroke="#a8763a", stroke_width=4)
    for y in (76, 90, 104):
        s.stroke(f"M54 {y} Q68 {y - 3} 80 {y + 2}", "#e0c893", 3.5)
    # a sprout growing from the right page
    s.stroke("M112 106 Q110 92 114 80", "#6e9a4a", 4)
    s.path("M113 86 Q96 74 94 86 Q104 94 113 86Z", fill="#9cc86a", stroke="#6e9a4a",
           stroke_width=3)
    s.path("M114 82 Q124 64 134 74 Q128 88 114 82Z", fill="#b2d67e", stroke="#6e9a4a",
           stroke_width=3)
    # bookmark ribbon
    s.path("M98 124 L98 142 L104 136 L110 142 L110 122", fill="#ec9274", stroke="#b9614a",
           stroke_width=3)
    return s


def icon_share():
    s = icon_base("violet", 36)
    cam, dk = "#f6ead2", "#7c66a6"
    s.path(rrect(72, 54, 28, 14, 5), fill="#d9cdea", stroke=dk, stroke_width=3.5)
    s.path(rrect(44, 62, 92, 64, 14, s.rng, 0.5), fill=cam, stroke=dk, stroke_width=4)
    s.rect(44, 76, 92, 12, "#cfc2e6")
    s.circle(90, 96, 22, fill="#b5a0d4", stroke=dk, sw=4)
    s.circle(90, 96, 13, fill="#6f5a99")
    s.circle(85, 91, 4.5, fill="#ffffff")
    s.circle(122, 72, 4, fill="#f6d36b")
    # a small heart = share the joy
    s.path("M130 48 C130 42 138 42 138 48 C138 42 146 42 146 48 C146 54 138 58 138 62 "
           "C138 58 130 54 130 48Z", fill="#f7a9bd", stroke="#cf6f8c", stroke_width=2.5)
    return s


def _speaker(s):
    dk = "#4f7a48"
    s.path("M46 78 L62 78 L84 58 Q88 56 88 62 L88 118 Q88 124 84 122 L62 102 L46 102 "
           "Q42 102 42 98 L42 82 Q42 78 46 78Z", fill="#e9f1df", stroke=dk, stroke_width=4)
    s.stroke("M52 84 L52 96", "#ffffff", 4)


def icon_sound(on=True):
    s = icon_base("sage" if on else "grey", 37)
    _speaker(s)
    if on:
        s.stroke("M100 76 Q108 90 100 104", "#4f7a48", 6)
        s.stroke("M112 66 Q126 90 112 114", "#4f7a48", 6)
        s.stroke("M124 56 Q144 90 124 124", "#4f7a48", 6, opacity=0.55)
    else:
        s.stroke("M104 76 L130 104 M130 76 L104 104", CORAL_DK, 8)
    return s


def shovel_art(s, cx, cy, k=1.0, rot=35):
    """A cute garden trowel: wooden handle, rounded steel blade."""
    s.group(transform=f"translate({cx} {cy}) rotate({rot}) scale({k})")
    s.path(rrect(-9, -64, 18, 46, 9), fill="#d9a468", stroke="#9c6a3a", stroke_width=4)
    s.stroke("M-3 -56 L-3 -30", "#f0c992", 4)
    s.rect(-5, -22, 10, 12, "#a9b7c1", stroke="#6f7f8b", stroke_width=3)
    s.path("M0 -12 C22 -12 26 10 22 28 C18 44 6 56 0 62 C-6 56 -18 44 -22 28 C-26 10 -22 -12 "
           "0 -12Z", fill="#d3dde4", stroke="#7d8d99", stroke_width=4)
    s.path("M-12 4 C-14 16 -12 30 -6 40", stroke="#ffffff", sw=5)
    s.path("M0 0 L0 46", stroke="#aebcc6", sw=3)
    s.end()


def icon_job():
    s = icon_base("ochre", 38)
    # soil mound
    s.path("M40 126 Q52 100 90 100 Q128 100 140 126Z", fill="#8a6042", stroke="#6a4631",
           stroke_width=4)
    s.circle(70, 114, 3, fill="#b08463")
    s.circle(108, 118, 2.5, fill="#b08463")
    # a little cactus peeking up
    s.path(blob(72, 90, 13, 16, 12), fill="#8fc06a", stroke="#5f8f3a", stroke_width=3.5)
    s.circle(67, 86, 1.6, fill="#fff6dc")
    s.circle(77, 86, 1.6, fill="#fff6dc")
    s.circle(72, 96, 1.6, fill="#fff6dc")
    s.path("M64 70 Q72 64 80 70", stroke="#f6d36b", sw=3.5)
    shovel_art(s, 112, 78, 0.62, 28)
    return s


def icon_ad():
    s = icon_base("pink", 39)
    box, dk = "#f7c1cf", "#bf6f88"
    s.path(rrect(50, 82, 80, 52, 6, s.rng, 0.5), fill=box, stroke=dk, stroke_width=4)
    s.path(rrect(44, 68, 92, 20, 6), fill="#f9d2dc", stroke=dk, stroke_width=4)
    s.rect(83, 68, 14, 66, "#9cc86a")
    s.path("M83 68 L83 134 M97 68 L97 134", stroke="#5f8f3a", sw=3)
    # bow
    s.path("M90 66 Q70 42 62 56 Q60 66 90 66Z", fill="#9cc86a", stroke="#5f8f3a",
           stroke_width=3.5)
    s.path("M90 66 Q110 42 118 56 Q120 66 90 66Z", fill="#9cc86a", stroke="#5f8f3a",
           stroke_width=3.5)
    s.circle(90, 65, 6, fill="#b2d67e", stroke="#5f8f3a", sw=3)
    s.stroke("M58 94 L58 122", "#fde3ea", 5)
    return s


def icon_menu():
    s = icon_base("wood", 40)
    for y in (68, 88, 108):
        s.stroke(wline(60, y, 120, y, s.rng, 1.5), "#8c6240", 10)
    s.circle(60, 68, 1, fill="#8c6240")
    return s


# --------------------------------------------------------------------------- title art

def title():
    """Logo art without letters: an arched window with little curtains, a sill, and a pot
    with a flowering cactus. The game writes the name under or beside it."""
    w, h = 700, 500
    s = Svg(w, h, seed=41)
    rng = s.rng
    cx = 350
    s.path(blob(cx, 250, 318, 232, 24, rng, 0.02), fill="#fbeed6")
    # arched window
    s.path("M180 384 L180 214 A170 170 0 0 1 520 214 L520 384Z", fill=WOOD, stroke=WOOD_DK,
           stroke_width=5)
    s.path("M206 384 L206 218 A144 144 0 0 1 494 218 L494 384Z",
           fill=s.vgrad(70, 384, [(0, "#bfe3f5"), (1, "#e9f6fb")]), stroke=WOOD_DK,
           stroke_width=4)
    s.circle(440, 150, 80, s.radial([(0, "#fff6d6", 0.9), (1, "#fff6d6", 0)], 440, 150, 80))
    for x, y, k in ((262, 168, 0.42), (444, 236, 0.34)):
        s.group(transform=f"translate({x} {y}) scale({k})")
        for dx, dy, r in ((-50, 8, 28), (-18, -12, 36), (22, -16, 40), (58, 4, 30), (0, 12, 32)):
            s.circle(dx, dy, r, fill="#ffffff")
        s.end()
    s.path("M206 336 Q280 310 350 326 Q430 342 494 316 L494 384 L206 384Z", fill="#cfe6d6")
    s.path(rrect(206, 214, 288, 14, 6), fill=WOOD, stroke=WOOD_DK, stroke_width=4)
    s.stroke("M196 220 A154 154 0 0 1 300 82", WOOD_LT, 6)
    # curtains tied to the sides
    for sgn in (-1, 1):
        def m(pts):
            return [(x if sgn < 0 else w - x, y) for x, y in pts]
        s.path(smooth_closed(m([(150, 100), (236, 104), (228, 180), (196, 250), (214, 330),
                                (224, 372), (156, 372), (150, 300), (164, 252), (150, 180)])),
               fill="#f7d9c9", stroke="#d9a58c", stroke_width=4)
        s.stroke(smooth_open(m([(176, 114), (180, 200), (178, 252), (184, 360)])), "#fdeee4", 6)
        s.stroke(smooth_open(m([(210, 116), (200, 200), (186, 252), (204, 360)])), "#e7b9a3", 4)
        tx = 180 if sgn < 0 else w - 180
        s.path(blob(tx, 252, 26, 9, 12), fill="#9fc3a2", stroke="#6f9474", stroke_width=3.5)
    # sill
    s.path(rrect(120, 376, 460, 38, 14, rng, 0.8), fill="#efdcb9", stroke="#b99c6f",
           stroke_width=4.5)
    s.stroke("M140 385 L560 385", "#fbf1de", 5)
    s.path(rrect(136, 408, 428, 24, 10), fill="#dcc39a", stroke="#b99c6f", stroke_width=4)
    # pot
    s.ellipse(cx, 384, 90, 8, fill=SHADOW, opacity=0.18)
    s.path("M276 306 L424 306 L406 372 Q403 384 391 384 L309 384 Q297 384 294 372Z",
           fill="#dc8a62", stroke="#b4623f", stroke_width=5)
    s.path("M398 316 L384 376", stroke="#c5734e", sw=9)
    s.path(rrect(262, 286, 176, 34, 13, rng, 0.6), fill="#e69b75", stroke="#b4623f",
           stroke_width=5)
    s.stroke("M278 295 L422 295", "#f5bf9f", 5)
    s.path("M272 291 Q350 281 428 291", stroke="#6b4a33", sw=7)
    # cactus: a round barrel with a small offshoot
    s.path(blob(402, 262, 24, 23, 14, rng, 0.02), fill="#8fbf5a", stroke="#5f8f3a",
           stroke_width=4.5)
    for dx in (-9, 9):
        s.circle(402 + dx, 258, 1.8, fill="#fff6dc")
    s.path(blob(cx, 224, 62, 66, 20, rng, 0.015), fill="#7fb55e", stroke="#4f7f36",
           stroke_width=5)
    for dx in (-36, -12, 12, 36):
        s.stroke(f"M{cx + dx} 166 Q{cx + dx * 1.3} 224 {cx + dx} 284", "#6ba24c", 4)
    for dx in (-48, -24, 0, 24, 48):
        for dy in range(180, 284, 22):
            if abs(dx) > 40 and (dy < 196 or dy > 262):
                continue
            s.stroke(f"M{cx + dx - 3} {dy}L{cx + dx + 3} {dy - 4}", "#fff6dc", 3)
    s.path("M310 198 Q316 176 332 168", stroke="#b2d98a", sw=8)
    # flower
    for k in range(7):
        a = math.radians(k * 360 / 7 - 90)
        fx, fy = cx + 17 * math.cos(a), 160 + 12 * math.sin(a)
        s.ellipse(fx, fy, 13, 9.5, fill="#f7a9bd", stroke="#cf6f8c", stroke_width=3.5,
                  transform=f"rotate({k * 360 / 7:.1f} {fx:.1f} {fy:.1f})")
    s.circle(cx, 160, 9, fill="#f6d36b", stroke="#d1a93b", sw=3)
    # sparkles
    for x, y, k in ((120, 130, 1.0), (590, 170, 0.8), (612, 320, 0.55), (96, 300, 0.6)):
        s.path(f"M{x} {y - 18 * k} Q{x + 3 * k} {y - 3 * k} {x + 18 * k} {y} "
               f"Q{x + 3 * k} {y + 3 * k} {x} {y + 18 * k} Q{x - 3 * k} {y + 3 * k} "
               f"{x - 18 * k} {y} Q{x - 3 * k} {y - 3 * k} {x} {y - 18 * k}Z",
               fill="#f6d36b", stroke="#c9a13e", stroke_width=3)
    return s


def glyph_file(kind):
    s = Svg(80, 80, seed=50)
    if kind == "coin":
        glyph_coin(s, 40, 38, 30, True)
    elif kind == "drop":
        glyph_drop(s, 40, 40, 1.1)
    elif kind == "cactus":
        glyph_cactus(s, 40, 42, 1.0)
    elif kind == "flower":
        glyph_flower(s, 40, 38, 1.0)
    elif kind == "clock":
        glyph_clock(s, 40, 42, 30)
    elif kind == "folder":
        glyph_folder(s, 40, 40, 1.0)
    elif kind == "clipboard":
        glyph_clipboard(s, 40, 42, 1.0)
    return s


def build(out):
    files = {
        "board.svg": board(600, 600, seed=1),
        "board_sage.svg": board(600, 600, SAGE, SAGE_DK, SAGE_LT, seed=2),
        "dialog.svg": dialog(),
        "row.svg": row(),
        "row_pressed.svg": row_pressed(),
        "well.svg": well(),
        "inset.svg": inset(),
        "header.svg": header(),
        "info_panel.svg": info_panel(),
        "tab_chevron.svg": tab_chevron(),
        "plate.svg": plate(),
        "coin_plate.svg": badge_plate("coin"),
        "water_plate.svg": badge_plate("water"),
        "count_plate.svg": badge_plate("count"),
        "button.svg": button(360, 130, BTN, BTN_DK, BTN_LT),
        "button_pressed.svg": button(360, 130, BTN, BTN_DK, BTN_LT, pressed=True),
        "button_wood.svg": button(360, 130, "#e2bd8f", WOOD_DK, "#f3dcbc", seed=13),
        "button_wood_pressed.svg": button(360, 130, "#e2bd8f", WOOD_DK, "#f3dcbc", True, seed=13),
        "button_coral.svg": button(360, 130, CORAL, CORAL_DK, CORAL_LT, seed=11),
        "button_coral_pressed.svg": button(360, 130, CORAL, CORAL_DK, CORAL_LT, True, seed=11),
        "button_small.svg": button(240, 100, BTN, BTN_DK, BTN_LT, lip=8, seed=10),
        "button_small_pressed.svg": button(240, 100, BTN, BTN_DK, BTN_LT, True, lip=8,
                                           seed=10),
        "close.svg": close_button(),
        "arrow_left.svg": arrow(True),
        "arrow_right.svg": arrow(False),
        "menuboad.svg": menuboad(),
        "icon_menu.svg": icon_menu(),
        "icon_sow.svg": icon_sow(),
        "icon_water.svg": icon_water(),
        "icon_shop.svg": icon_shop(),
        "icon_pot.svg": icon_pot(),
        "icon_howto.svg": icon_howto(),
        "icon_share.svg": icon_share(),
        "icon_sound_on.svg": icon_sound(True),
        "icon_sound_off.svg": icon_sound(False),
        "icon_job.svg": icon_job(),
        "icon_ad.svg": icon_ad(),
        "coin1.svg": coin(False),
        "coin10.svg": coin(True),
        "glyph_coin.svg": glyph_file("coin"),
        "glyph_drop.svg": glyph_file("drop"),
        "glyph_cactus.svg": glyph_file("cactus"),
        "glyph_flower.svg": glyph_file("flower"),
        "glyph_clock.svg": glyph_file("clock"),
        "marker_no.svg": marker_no(),
        "stamp.svg": stamp(),
        "ribbon_paper.svg": ribbon_paper(),
        "shade.svg": shade(),
        "slider_back.svg": slider_back(),
        "slider_fill.svg": slider_fill(),
        "slider_knob.svg": slider_knob(),
        "title.svg": title(),
        "page_frame.svg": page_frame(),
        "photo_card.svg": photo_card(),
        "glyph_folder.svg": glyph_file("folder"),
        "glyph_clipboard.svg": glyph_file("clipboard"),
    }
    for name, svg in files.items():
        svg.save(f"{out}/{name}")
    return list(files)
