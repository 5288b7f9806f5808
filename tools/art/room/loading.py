"""The loading screen's background and the waiting overlay's panel."""

import math

from svgkit import Svg, blob, darker, lighter, poly_path, rrect, smooth_open, wline
import ui
from room import WALL, WALL_SHADE, WOOD, WOOD_DK, WOOD_LT, wallpaper, cloud
from job import round_cactus


def small_pot(s, x, y, k, pot="#dc8a62", dk="#b4623f", plant="#8fbf5a"):
    """A little potted cactus for the shelf (anchor: pot foot centre)."""
    s.group(transform=f"translate({x} {y}) scale({k})")
    s.ellipse(0, 0, 46, 6, fill=ui.SHADOW, opacity=0.16)
    round_cactus(s, 0, -54, 34, plant, darker(plant, 0.3))
    s.path("M-36 -60 L36 -60 L30 -6 Q29 0 22 0 L-22 0 Q-29 0 -30 -6Z", fill=pot, stroke=dk,
           stroke_width=4)
    s.path(rrect(-42, -68, 84, 16, 6), fill=lighter(pot, 0.15), stroke=dk, stroke_width=4)
    s.stroke("M22 -50 L16 -8", darker(pot, 0.12), 6)
    s.end()


def loading_bg():
    """Cream wall in morning light: a window-shaped sun patch, and a shelf with two pots.

    Calm areas: y 200-900 for the title, y 1180-1360 above the shelf for hopping cacti,
    y 1480-1700 for the progress slider."""
    s = Svg(1080, 1920, seed=91)
    s.rect(0, 0, 1080, 1920, WALL)
    wallpaper(s, 0, 0, 1080, 1920, step=(120, 112))
    s.vrect(0, 0, 1080, 260, [(0, WALL_SHADE, 0.4), (1, WALL_SHADE, 0)])
    s.vrect(0, 1500, 1080, 420, [(0, WALL_SHADE, 0), (1, WALL_SHADE, 0.25)])
    # the sun patch that a window throws on the wall, four panes, slanted
    def pane(x, y, w, h, sk):
        return poly_path([(x + sk, y), (x + w + sk, y), (x + w, y + h), (x, y + h)])
    for (x, y) in ((250, 330), (560, 330), (250, 700), (560, 700)):
        for grow, a in ((18, 0.18), (9, 0.22), (0, 0.35)):
            s.path(pane(x - grow, y - grow, 280 + 2 * grow, 340 + 2 * grow, 80), fill="#fffaf0",
                   opacity=a)
    s.circle(540, 620, 520, s.radial([(0, "#fff6dc", 0.35), (1, "#fff6dc", 0)], 540, 620, 520))
    # a short shelf
    y0 = 1380
    s.vrect(0, y0 + 70, 1080, 50, [(0, WALL_SHADE, 0.6), (1, WALL_SHADE, 0)])
    s.vrect(-10, y0, 1100, 40, [(0, "#e2cba2"), (1, "#f4e4c5")])
    s.stroke(f"M-10 {y0 + 1}L1090 {y0 + 1}", WALL_SHADE, 4)
    s.vrect(-10, y0 + 40, 1100, 34, [(0, "#e6cfa6"), (1, "#d9bf93")])
    s.stroke(f"M-10 {y0 + 42}L1090 {y0 + 42}", "#fbf1de", 5)
    s.stroke(f"M-10 {y0 + 74}L1090 {y0 + 74}", "#b99c6f", 5)
    small_pot(s, 110, y0 + 26, 1.0)
    small_pot(s, 980, y0 + 26, 0.8, "#9fc3d8", "#5f8fad", "#7fb59a")
    # a sprig of ivy trailing from the right pot
    s.stroke("M1010 1400 Q1040 1460 1020 1520 Q1004 1570 1030 1620", "#6e9a4a", 4)
    for x, y, a in ((1032, 1450, 30), (1016, 1510, -20), (1024, 1580, 25), (1030, 1620, -10)):
        s.ellipse(x, y, 13, 8, fill="#9cc86a", stroke="#6e9a4a", stroke_width=3,
                  transform=f"rotate({a} {x} {y})")
    return s


def wait_bg():
    """The waiting overlay's panel: a paper board with a little window and a ledge.

    Put the overlay root (where the cacti spawn from) at (460, 800): cacti appear above it,
    x -400..400 and y 10..700 up, over the window. The label goes at y 860-980."""
    w, h = 920, 1040
    s = ui.board(w, h, r=50, t=26, seed=92)
    rng = s.rng
    # window opening
    gx0, gy0, gx1, gy1 = 70, 70, 850, 800
    s.path(rrect(gx0, gy0, gx1 - gx0, gy1 - gy0, 30), fill=s.vgrad(gy0, gy1, [
        (0, "#c4e5f6"), (1, "#eef8fb")]), stroke=WOOD_DK, stroke_width=4)
    cloud(s, 250, 230, 0.8)
    cloud(s, 660, 420, 0.6, 0.9)
    s.path(smooth_open([(gx0 + 2, 700), (260, 672), (460, 690), (660, 664), (gx1 - 2, 684)]) +
           f"L{gx1 - 2} {gy1 - 30}Q{gx1 - 2} {gy1} {gx1 - 32} {gy1}L{gx0 + 32} {gy1}"
           f"Q{gx0 + 2} {gy1} {gx0 + 2} {gy1 - 30}Z", fill="#cfe6d6")
    s.path(rrect(gx0, gy0, gx1 - gx0, gy1 - gy0, 30), stroke=WOOD, sw=12)
    s.path(rrect(gx0, gy0, gx1 - gx0, gy1 - gy0, 30), stroke=WOOD_DK, sw=3)
    # ledge
    s.path(rrect(40, 790, 840, 36, 12, rng, 0.8), fill="#efdcb9", stroke="#b99c6f",
           stroke_width=4)
    s.stroke("M60 799 L860 799", "#fbf1de", 5)
    s.path(rrect(56, 824, 808, 18, 8), fill="#dcc39a", stroke="#b99c6f", stroke_width=3.5)
    # label space
    s.path(rrect(150, 866, 620, 110, 40), fill="#f7ecd6")
    return s


def wait_cactus():
    """The little cactus that pops up on the waiting overlay (pivot: centre of its foot).

    Drawn large (300 x 330) because the overlay shows it at scale 0.1-0.5."""
    s = Svg(300, 330, seed=93)
    rng = s.rng
    s.ellipse(150, 312, 96, 12, fill=ui.SHADOW, opacity=0.16)
    # pot
    s.path("M78 214 L222 214 L206 296 Q203 310 188 310 L112 310 Q97 310 94 296Z",
           fill="#dc8a62", stroke="#b4623f", stroke_width=7)
    s.path("M196 226 L182 300", stroke="#c5734e", sw=12)
    s.path(rrect(64, 196, 172, 36, 14, rng, 0.6), fill="#e69b75", stroke="#b4623f",
           stroke_width=7)
    s.stroke("M82 206 L218 206", "#f5bf9f", 6)
    # round cactus body with ribs and spines
    s.path(blob(150, 134, 86, 80, 20, rng, 0.015), fill="#8fc06a", stroke="#5f8f3a",
           stroke_width=7)
    for dx in (-48, -16, 16, 48):
        s.stroke(f"M{150 + dx} 62 Q{150 + dx * 1.3} 134 {150 + dx} 208", "#78a955", 5)
    for dx in (-64, -32, 0, 32, 64):
        for dy in range(76, 206, 26):
            if abs(dx) > 50 and (dy < 96 or dy > 180):
                continue
            s.stroke(f"M{150 + dx - 4} {dy}L{150 + dx + 4} {dy - 6}", "#fff6dc", 4)
    s.path("M92 104 Q100 80 122 68", stroke="#c6e59c", sw=10)
    # face
    s.circle(122, 142, 8, fill=ui.COCOA)
    s.circle(178, 142, 8, fill=ui.COCOA)
    s.circle(125, 139, 2.6, fill="#ffffff")
    s.circle(181, 139, 2.6, fill="#ffffff")
    s.stroke("M138 160 Q150 172 162 160", ui.COCOA, 5)
    s.ellipse(104, 162, 13, 8, fill="#f3a0a0", opacity=0.6)
    s.ellipse(196, 162, 13, 8, fill="#f3a0a0", opacity=0.6)
    # flower
    for k in range(6):
        a = math.radians(k * 60 - 90)
        s.circle(150 + 20 * math.cos(a), 52 + 20 * math.sin(a), 16, fill="#f7a9bd",
                 stroke="#cf6f8c", sw=5)
    s.circle(150, 52, 12, fill="#f6d36b", stroke="#d1a93b", sw=4)
    return s


def build(out):
    files = {
        "wait_cactus.svg": wait_cactus(),
        "loading_bg.svg": loading_bg(),
        "wait_bg.svg": wait_bg(),
    }
    for name, svg in files.items():
        svg.save(f"{out}/{name}")
    return list(files)
