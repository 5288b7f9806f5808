"""The cactus-digging job screen: field, count circles, OK mark, end sign, plates, trowel."""

import math

from svgkit import Svg, blob, darker, lighter, poly_path, rrect, smooth_closed, smooth_open, \
    wline
import ui
from room import cloud

SAND = "#efdcb4"
SAND_DK = "#dcc295"
SAND_LT = "#f7ead0"


def column_cactus(s, x, y, h, color="#9cc39a", dk=None, arms=True, alpha=1.0):
    """A distant saguaro-like column for the field's edges (anchor: its foot)."""
    dk = dk or darker(color, 0.25)
    w = h * 0.22
    s.group(opacity=alpha)
    if arms:
        s.path(f"M{x - w / 2} {y - h * 0.42} Q{x - w * 1.6} {y - h * 0.42} {x - w * 1.6} "
               f"{y - h * 0.62} L{x - w * 1.6} {y - h * 0.72}", stroke=dk, sw=w * 0.7 + 8)
        s.path(f"M{x - w / 2} {y - h * 0.42} Q{x - w * 1.6} {y - h * 0.42} {x - w * 1.6} "
               f"{y - h * 0.62} L{x - w * 1.6} {y - h * 0.72}", stroke=color, sw=w * 0.7)
        s.path(f"M{x + w / 2} {y - h * 0.55} Q{x + w * 1.5} {y - h * 0.55} {x + w * 1.5} "
               f"{y - h * 0.72} L{x + w * 1.5} {y - h * 0.8}", stroke=dk, sw=w * 0.6 + 8)
        s.path(f"M{x + w / 2} {y - h * 0.55} Q{x + w * 1.5} {y - h * 0.55} {x + w * 1.5} "
               f"{y - h * 0.72} L{x + w * 1.5} {y - h * 0.8}", stroke=color, sw=w * 0.6)
    s.path(rrect(x - w / 2, y - h, w, h, w / 2), fill=color, stroke=dk, stroke_width=4)
    s.stroke(f"M{x} {y - h + 10} L{x} {y - 6}", dk, 3, opacity=0.6)
    s.stroke(f"M{x - w * 0.25} {y - h + 16} L{x - w * 0.25} {y - h * 0.5}", lighter(color, 0.5),
             4)
    s.end()


def round_cactus(s, x, y, r, color="#8fbf5a", dk="#5f8f3a"):
    s.path(blob(x, y - r * 0.9, r, r * 0.9, 16, s.rng, 0.02), fill=color, stroke=dk,
           stroke_width=4)
    for k in (-0.5, 0, 0.5):
        s.stroke(f"M{x + r * k} {y - r * 1.7} Q{x + r * k * 1.3} {y - r * 0.9} {x + r * k} "
                 f"{y - 4}", darker(color, 0.12), 3)
    s.ellipse(x - r * 0.4, y - r * 1.3, r * 0.22, r * 0.12, fill=lighter(color, 0.45),
              transform=f"rotate(-30 {x - r * 0.4:.1f} {y - r * 1.3:.1f})")


def tuft(s, x, y, k=1.0, color="#9cc86a"):
    dk = darker(color, 0.3)
    for dx, h, lean in ((-8, 22, -6), (0, 30, 0), (8, 20, 7)):
        s.path(f"M{x + dx * k - 4 * k} {y} Q{x + (dx + lean) * k} {y - h * k} "
               f"{x + (dx + lean * 1.4) * k} {y - h * k} Q{x + dx * k + 2 * k} {y - h * 0.4 * k} "
               f"{x + dx * k + 4 * k} {y}Z", fill=color, stroke=dk, stroke_width=2.5)


def field():
    """A sunny cactus nursery field; the middle (y 600-1450) is plain sand for the play."""
    s = Svg(1080, 1920, seed=81)
    rng = s.rng
    s.vrect(0, 0, 1080, 620, [(0, "#a9d8f0"), (0.6, "#cdeaf7"), (1, "#eef8fb")])
    # sun
    s.circle(150, 150, 220, s.radial([(0, "#fff4c2", 0.9), (0.45, "#fff4c2", 0.35),
                                       (1, "#fff4c2", 0)], 150, 150, 220))
    for k in range(12):
        a = math.radians(k * 30 + 8)
        s.stroke(f"M{150 + 92 * math.cos(a):.1f} {150 + 92 * math.sin(a):.1f}"
                 f"L{150 + 118 * math.cos(a):.1f} {150 + 118 * math.sin(a):.1f}", "#f6d36b", 9)
    s.circle(150, 150, 72, fill="#fbe08a", stroke="#e8b94e", sw=5)
    s.circle(128, 128, 18, fill="#fff1bf")
    cloud(s, 560, 170, 0.9)
    cloud(s, 900, 300, 0.75)
    cloud(s, 330, 380, 0.5, 0.85)
    # far hills and a soft mesa
    s.path(smooth_open([(-20, 520), (160, 470), (330, 500), (520, 452), (720, 488), (900, 446),
                        (1100, 480)]) + "L1100 640L-20 640Z", fill="#cfe3c9")
    # a far-off glasshouse: this is a cactus nursery
    gh = "#eef7fb"
    s.path(poly_path([(640, 500), (640, 452), (700, 414), (760, 452), (760, 500)]), fill=gh,
           stroke="#a9c6d3", stroke_width=4)
    s.path(poly_path([(760, 500), (760, 452), (700, 414), (880, 414), (940, 452), (940, 500)]),
           fill="#e3f0f6", stroke="#a9c6d3", stroke_width=4)
    for x in (800, 840, 880, 920):
        s.stroke(f"M{x} 452 L{x} 500", "#bcd4de", 3)
    s.stroke("M760 452 L940 452", "#bcd4de", 3)
    s.stroke("M680 470 L720 470 M700 440 L700 500", "#bcd4de", 3)
    s.path(smooth_open([(-20, 560), (200, 528), (420, 552), (640, 526), (860, 548),
                        (1100, 530)]) + "L1100 660L-20 660Z", fill="#b9d7b0")
    for x, h in ((90, 130), (260, 90), (840, 110), (990, 150)):
        column_cactus(s, x, 580, h, "#a7c7a0", alpha=0.85, arms=h > 100)
    # the ground
    s.vrect(0, 580, 1080, 1340, [(0, SAND_LT), (0.4, SAND), (1, "#e6cc9c")])
    # fence along the back of the field
    for k in range(12):
        x = 20 + k * 94
        s.path(rrect(x - 9, 548, 18, 76, 6), fill="#d8b084", stroke="#a97e55", stroke_width=4)
    for y in (566, 598):
        s.path(rrect(-10, y, 1100, 12, 6), fill="#e2bd8f", stroke="#a97e55", stroke_width=3.5)
    s.rect(0, 624, 1080, 16, SAND_DK, opacity=0.5)
    # gentle furrows, wider apart towards the viewer
    ys = [690, 780, 885, 1005, 1140, 1290, 1455, 1635]
    for y in ys:
        pts = [(-20, y + rng.uniform(-4, 4))]
        for x in range(120, 1300, 180):
            pts.append((x, y + rng.uniform(-6, 6)))
        s.stroke(smooth_open(pts), SAND_DK, 5 + (y - 600) / 220, opacity=0.55)
        s.stroke(smooth_open([(px, py + 6 + (y - 600) / 120) for px, py in pts]), SAND_LT, 3,
                 opacity=0.8)
    # pebbles, sparse and mostly near the edges
    for _ in range(26):
        x = rng.choice([rng.uniform(20, 180), rng.uniform(900, 1060), rng.uniform(20, 1060)])
        y = rng.uniform(660, 1700)
        r = rng.uniform(5, 11)
        s.path(blob(x, y, r * 1.3, r, 10, rng, 0.1), fill="#e3d1b4", stroke="#c7ad86",
               stroke_width=2.5)
    # grass tufts at the sides
    for x, y, k in ((60, 760, 1.0), (1010, 900, 1.1), (40, 1230, 1.3), (1040, 1380, 1.2),
                    (120, 1580, 1.4), (960, 1600, 1.3)):
        tuft(s, x, y, k)
    # foreground: a low wooden planter edge with round cacti in the corners
    s.vrect(0, 1700, 1080, 220, [(0, "#c99a6b"), (1, "#b98a5e")])
    s.path(rrect(-20, 1690, 1120, 40, 14, rng, 1.0), fill="#dcb486", stroke="#8c6240",
           stroke_width=5)
    s.stroke("M0 1700L1080 1700", "#ecd0a8", 4)
    for k in range(8):
        x = 70 + k * 140
        s.stroke(f"M{x} 1740 L{x} 1920", "#a67a50", 4)
    round_cactus(s, 90, 1704, 70)
    round_cactus(s, 190, 1700, 40, "#9ccc7a", "#5f8f3a")
    round_cactus(s, 990, 1704, 60, "#7fb59a", "#4f8a6f")
    column_cactus(s, 900, 1700, 150, "#8fbf6a", "#5f8f3a", arms=True)
    for x, y in ((96, 1584), (984, 1598)):
        for k in range(5):
            a = math.radians(k * 72 - 90)
            s.circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 8, fill="#f7a9bd",
                     stroke="#cf6f8c", sw=2.5)
        s.circle(x, y, 5, fill="#f6d36b")
    return s


def maru():
    """The countdown circle behind "3", "2", "1", "GO" (centre pivot)."""
    s = Svg(220, 220, seed=82)
    cx = cy = 110
    s.circle(cx + 2, cy + 7, 96, fill=ui.SHADOW, opacity=0.18)
    pts = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        r = 98 + 5 * math.cos(12 * a)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    s.path(smooth_closed(pts), fill="#ec9274", stroke="#b9614a", stroke_width=4.5)
    s.circle(cx, cy, 78, fill="#fffaf0", stroke="#b9614a", sw=4)
    s.path(f"M{cx - 62} {cy - 24}A66 66 0 0 1 {cx - 18} {cy - 64}", stroke="#f0e2c8", sw=8)
    s.path(f"M{cx - 84} {cy - 30}A88 88 0 0 1 {cx - 40} {cy - 78}", stroke="#f8c0a8", sw=5)
    return s


def maru_():
    """A sunburst ring around the countdown circle (centre pivot, inner 120 px clear)."""
    s = Svg(320, 320, seed=83)
    cx = cy = 160
    for k in range(16):
        a = math.radians(k * 22.5)
        long_ = k % 2 == 0
        r0, r1 = 122, 150 if long_ else 138
        s.stroke(f"M{cx + r0 * math.cos(a):.1f} {cy + r0 * math.sin(a):.1f}"
                 f"L{cx + r1 * math.cos(a):.1f} {cy + r1 * math.sin(a):.1f}", "#c9a13e", 17)
        s.stroke(f"M{cx + r0 * math.cos(a):.1f} {cy + r0 * math.sin(a):.1f}"
                 f"L{cx + r1 * math.cos(a):.1f} {cy + r1 * math.sin(a):.1f}", "#f6d36b", 10)
    return s


def maru_ok():
    """A big hanamaru (flower circle): the found-it mark. Centre pivot."""
    s = Svg(420, 420, seed=84)
    rng = s.rng
    cx = cy = 210
    red, red_dk = "#ea6a55", "#c24c3c"
    # soft pale disc behind so it reads over any cactus
    s.circle(cx, cy, 176, fill="#fffaf0", opacity=0.55)
    # scalloped outer ring: six petals
    pts = []
    for k in range(120):
        a = 2 * math.pi * k / 120 - math.pi / 2
        r = 150 + 28 * abs(math.cos(3 * a)) ** 0.7
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = smooth_closed(pts)
    s.path(d, stroke=red_dk, sw=24, opacity=0.35, transform="translate(0 5)")
    s.path(d, stroke=red, sw=18)
    # the swirl in the middle
    sp = []
    turns = 2.3
    for k in range(140):
        t = k / 139
        a = t * turns * 2 * math.pi + 0.6
        r = 18 + 92 * t
        sp.append((cx + r * math.cos(a) + rng.uniform(-0.6, 0.6),
                   cy + r * math.sin(a) * 0.92 + rng.uniform(-0.6, 0.6)))
    s.path(smooth_open(sp), stroke=red_dk, sw=22, opacity=0.35, transform="translate(0 5)")
    s.path(smooth_open(sp), stroke=red, sw=16)
    s.path(f"M{cx - 118} {cy - 96} A150 150 0 0 1 {cx - 52} {cy - 150}", stroke="#f8b2a4",
           sw=6)
    for x, y, k in ((360, 70, 1.0), (62, 350, 0.8), (380, 330, 0.6)):
        s.path(f"M{x} {y - 22 * k} Q{x + 4 * k} {y - 4 * k} {x + 22 * k} {y} "
               f"Q{x + 4 * k} {y + 4 * k} {x} {y + 22 * k} Q{x - 4 * k} {y + 4 * k} "
               f"{x - 22 * k} {y} Q{x - 4 * k} {y - 4 * k} {x} {y - 22 * k}Z",
               fill="#f6d36b", stroke="#c9a13e", stroke_width=3)
    return s


def end_sign():
    """A wooden signboard for the end; the game writes the word on the paper (centre 360, 250)."""
    w, h = 720, 520
    s = Svg(w, h, seed=85)
    rng = s.rng
    top = 84
    for x in (170, 550):
        s.path(rrect(x - 16, top + 180, 32, 248, 10), fill="#c99a6b", stroke="#8c6240",
               stroke_width=4.5)
        s.stroke(f"M{x - 6} {top + 300} L{x - 6} {top + 416}", "#ddb689", 4)
    s.ellipse(360, top + 426, 260, 10, fill=ui.SHADOW, opacity=0.18)
    s.path(rrect(32, top + 10, 656, 320, 44), fill=ui.SHADOW, opacity=0.2)
    s.path(rrect(30, top, 660, 320, 44, rng, 1.0), fill="#c99a6b", stroke="#8c6240",
           stroke_width=5)
    s.stroke(f"M76 {top + 10} L644 {top + 10}", "#e2bd8f", 5)
    s.path(rrect(64, top + 34, 592, 252, 26, rng, 0.6), fill="#fffaf0", stroke="#a97e55",
           stroke_width=3.5)
    s.stroke(f"M92 {top + 40} L628 {top + 40}", ui.PAPER_SH, 8)
    s.path(rrect(82, top + 52, 556, 216, 18), stroke="#eadbbf", sw=3, stroke_dasharray="10 9")
    for x, y in ((48, top + 20), (672, top + 20), (48, top + 300), (672, top + 300)):
        s.circle(x, y, 5.5, fill="#8c6240")
        s.circle(x - 1.5, y - 1.5, 2, fill="#e2bd8f")
    # a little cactus sitting on the top edge, and a flower on the other side
    round_cactus(s, 596, top + 6, 38)
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.circle(596 + 9 * math.cos(a), top - 66 + 9 * math.sin(a), 8, fill="#f7a9bd",
                 stroke="#cf6f8c", sw=2.5)
    s.circle(596, top - 66, 5, fill="#f6d36b")
    s.stroke(f"M120 {top + 4} Q118 {top - 20} 126 {top - 34}", "#6e9a4a", 5)
    s.path(f"M124 {top - 28} Q104 {top - 44} 96 {top - 30} Q110 {top - 18} 124 {top - 28}Z",
           fill="#9cc86a", stroke="#6e9a4a", stroke_width=3.5)
    s.path(f"M126 {top - 30} Q138 {top - 50} 152 {top - 42} Q144 {top - 24} 126 {top - 30}Z",
           fill="#b2d67e", stroke="#6e9a4a", stroke_width=3.5)
    return s


def shovel():
    s = Svg(160, 160, seed=86)
    s.ellipse(70, 146, 34, 6, fill=ui.SHADOW, opacity=0.16)
    ui.shovel_art(s, 84, 80, 1.05, 35)
    return s


def mound():
    """A small heap of dug soil to sit under a job cactus (anchor: centre of its top)."""
    s = Svg(240, 90, seed=87)
    s.path("M14 70 Q40 22 120 20 Q200 22 226 70 Q200 84 120 84 Q40 84 14 70Z",
           fill="#b98c62", stroke="#8a6242", stroke_width=4)
    s.path("M60 42 Q120 28 180 42", stroke="#d1a77c", sw=6)
    s.ellipse(120, 56, 62, 14, fill="#6b4a33", stroke="#563a28", stroke_width=3)
    for x, y in ((40, 66), (196, 64), (150, 76), (84, 76)):
        s.circle(x, y, 3.2, fill="#d1a77c")
    return s


def build(out):
    files = {
        "field.svg": field(),
        "maru.svg": maru(),
        "maru_.svg": maru_(),
        "maruOK.svg": maru_ok(),
        "black.svg": ui.shade("#2a2018", 0.6),
        "end_sign.svg": end_sign(),
        "timer_plate.svg": ui.badge_plate("clock"),
        "coin_plate.svg": ui.badge_plate("coin"),
        "shovel.svg": shovel(),
        "mound.svg": mound(),
    }
    for name, svg in files.items():
        svg.save(f"{out}/{name}")
    return list(files)
