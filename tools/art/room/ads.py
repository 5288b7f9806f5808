"""The house advert: its card, the sill picture on it, the round countdown and the banner strip."""

import math

from svgkit import Svg, blob, darker, lighter, rrect, smooth_open
import ui
from room import WOOD, WOOD_DK, WOOD_LT, cloud
from job import column_cactus, round_cactus

SKY_TOP, SKY_BOTTOM = "#bfe3f5", "#e9f6fb"


def _pot(s, x, y, w, h, face="#d9825b", dk="#b4623f"):
    """A terracotta pot whose rim top is at y (anchor: centre of the rim top)."""
    s.path(f"M{x - w / 2} {y + 20} L{x + w / 2} {y + 20} L{x + w * 0.4} {y + h - 10} "
           f"Q{x + w * 0.39} {y + h} {x + w * 0.3} {y + h} L{x - w * 0.3} {y + h} "
           f"Q{x - w * 0.39} {y + h} {x - w * 0.4} {y + h - 10}Z", fill=face, stroke=dk,
           stroke_width=5)
    s.stroke(f"M{x + w * 0.3} {y + 34} L{x + w * 0.24} {y + h - 12}", darker(face, 0.1), 9)
    s.path(rrect(x - w / 2 - 10, y, w + 20, 30, 12, s.rng, 0.5), fill=lighter(face, 0.12),
           stroke=dk, stroke_width=5)
    s.stroke(f"M{x - w / 2 + 4} {y + 8} L{x + w / 2 - 4} {y + 8}", lighter(face, 0.4), 5)


def _flower(s, cx, cy, r, petal="#f7a9bd", dk="#cf6f8c"):
    for k in range(6):
        a = math.radians(k * 60 - 90)
        s.circle(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.8, fill=petal, stroke=dk,
                 sw=3)
    s.circle(cx, cy, r * 0.6, fill="#f6d36b", stroke="#d1a93b", sw=3)


def _paddle(s, x, y):
    """A bunny-ear paddle cactus standing on y."""
    col, dk = "#8fbf5a", "#5f8f3a"
    s.path(blob(x, y - 70, 48, 72, 16, s.rng, 0.02), fill=col, stroke=dk, stroke_width=5)
    s.path(blob(x - 46, y - 150, 30, 40, 14, s.rng, 0.03, rot=-0.5), fill=col, stroke=dk,
           stroke_width=5)
    s.path(blob(x + 40, y - 160, 28, 38, 14, s.rng, 0.03, rot=0.4), fill=col, stroke=dk,
           stroke_width=5)
    for px, py in ((x - 18, y - 100), (x + 16, y - 70), (x - 10, y - 40), (x + 20, y - 120),
                   (x - 50, y - 160), (x + 44, y - 170), (x - 40, y - 138)):
        s.circle(px, py, 3.5, fill="#fff6dc")


def sill_picture():
    """The picture of the advert: a sunny window, the sill, three cacti in pots and the cat.

    840 x 720; the sill's top edge is at y 560."""
    w, h = 840, 720
    s = Svg(w, h, seed=121)
    rng = s.rng
    # the frame of the picture itself: rounded, with a wood edge
    s.path(rrect(6, 6, w - 12, h - 12, 40), fill="#f6ead2")
    # window glass
    gx0, gy0, gx1, gy1 = 70, 40, 770, 540
    s.path(rrect(gx0, gy0, gx1 - gx0, gy1 - gy0, 22), fill=s.vgrad(gy0, gy1, [
        (0, SKY_TOP), (1, SKY_BOTTOM)]))
    s.circle(640, 130, 120, s.radial([(0, "#fff6dc", 0.85), (1, "#fff6dc", 0)], 640, 130, 120))
    cloud(s, 220, 150, 0.9)
    cloud(s, 520, 250, 0.6, 0.9)
    s.path(smooth_open([(gx0, 440), (230, 410), (420, 432), (600, 400), (gx1, 420)]) +
           f"L{gx1} {gy1 - 22}Q{gx1} {gy1} {gx1 - 22} {gy1}L{gx0 + 22} {gy1}"
           f"Q{gx0} {gy1} {gx0} {gy1 - 22}Z", fill="#cfe6d6")
    # window frame and its cross bar
    s.path(rrect(gx0, gy0, gx1 - gx0, gy1 - gy0, 22), stroke=WOOD, sw=22)
    s.path(rrect(gx0 - 11, gy0 - 11, gx1 - gx0 + 22, gy1 - gy0 + 22, 30), stroke=WOOD_DK, sw=4)
    s.stroke(f"M{(gx0 + gx1) / 2} {gy0} L{(gx0 + gx1) / 2} {gy1}", WOOD, 16)
    s.stroke(f"M{gx0} 200 L{gx1} 200", WOOD, 14)
    s.stroke(f"M{gx0 + 14} {gy0 + 6} L{gx1 - 14} {gy0 + 6}", WOOD_LT, 4)
    # sill
    s.path(rrect(20, 548, w - 40, 44, 14, rng, 0.6), fill="#efdcb9", stroke="#b99c6f",
           stroke_width=5)
    s.stroke("M44 558 L796 558", "#fbf1de", 6)
    s.path(rrect(34, 590, w - 68, 40, 12), fill="#dcc39a", stroke="#b99c6f", stroke_width=4)
    s.path(rrect(40, 632, w - 80, 40, 16), fill=ui.SHADOW, opacity=0.12)
    # the pots and their cacti, standing on the sill top at y 560
    round_cactus(s, 230, 470, 74)
    _flower(s, 230, 344, 16)
    _pot(s, 230, 460, 170, 100)
    column_cactus(s, 420, 440, 230, "#7fb59a", "#4f8a72")
    _flower(s, 420, 214, 12, "#f6d36b", "#d1a93b")
    _pot(s, 420, 430, 120, 130, "#9fc3d8", "#5f8fad")
    _paddle(s, 580, 470)
    _pot(s, 580, 462, 150, 98, "#efc879", "#b88a2a")
    # the cat, curled at the right end of the sill
    cx, cy = 718, 520
    s.ellipse(cx, cy + 38, 78, 10, fill=ui.SHADOW, opacity=0.16)
    s.path(blob(cx, cy, 70, 44, 18, rng, 0.02), fill="#eeb06a", stroke="#b97a3e", stroke_width=5)
    s.path(blob(cx - 40, cy - 30, 36, 32, 16, rng, 0.02), fill="#eeb06a", stroke="#b97a3e",
           stroke_width=5)
    s.path(f"M{cx - 66} {cy - 50} L{cx - 62} {cy - 78} L{cx - 44} {cy - 60}Z", fill="#eeb06a",
           stroke="#b97a3e", stroke_width=5)
    s.path(f"M{cx - 30} {cy - 60} L{cx - 16} {cy - 82} L{cx - 8} {cy - 52}Z", fill="#eeb06a",
           stroke="#b97a3e", stroke_width=5)
    s.stroke(f"M{cx - 56} {cy - 30} Q{cx - 50} {cy - 24} {cx - 44} {cy - 30}", ui.COCOA, 4)
    s.stroke(f"M{cx - 34} {cy - 30} Q{cx - 28} {cy - 24} {cx - 22} {cy - 30}", ui.COCOA, 4)
    for k in (-1, 0, 1):
        s.stroke(f"M{cx + 10 + k * 16} {cy - 36} Q{cx + 16 + k * 16} {cy - 20} {cx + 12 + k * 16} "
                 f"{cy - 6}", "#d38f4c", 5)
    s.stroke(f"M{cx + 60} {cy + 14} Q{cx + 96} {cy} {cx + 80} {cy - 40}", "#b97a3e", 18)
    s.stroke(f"M{cx + 60} {cy + 14} Q{cx + 96} {cy} {cx + 80} {cy - 40}", "#eeb06a", 10)
    # sparkles in the air
    for x, y, k in ((120, 300, 1.0), (700, 300, 0.8), (330, 110, 0.7)):
        s.path(f"M{x} {y - 18 * k} Q{x + 3 * k} {y - 3 * k} {x + 18 * k} {y} Q{x + 3 * k} "
               f"{y + 3 * k} {x} {y + 18 * k} Q{x - 3 * k} {y + 3 * k} {x - 18 * k} {y} "
               f"Q{x - 3 * k} {y - 3 * k} {x} {y - 18 * k}Z", fill="#f6d36b", stroke="#d1a93b",
               stroke_width=2.5)
    # the picture's wood edge on top of everything
    s.path(rrect(6, 6, w - 12, h - 12, 40), stroke=WOOD, sw=10)
    s.path(rrect(2, 2, w - 4, h - 4, 44), stroke=WOOD_DK, sw=3)
    return s


def countdown():
    """The round countdown: a paper disc on a sage ring; the seconds are written in its middle
    and the code sets a ring of dots around it."""
    s = Svg(200, 200, seed=122)
    ui.disc(s, 100, 94, 86, ui.SAGE, ui.SAGE_DK, ui.SAGE_LT, lip=6, inner=64)
    return s


def ring_dot():
    s = Svg(40, 40, seed=123)
    s.circle(20, 21, 14, fill="#f6d36b", stroke="#b88a2a", sw=3.5)
    s.circle(16, 16, 4, fill="#fff3c4")
    return s


def ad_tag():
    """The small "this is an advert" tag in the card's corner; the word is drawn by the game."""
    s = Svg(150, 70, seed=124)
    s.path(rrect(6, 8, 138, 54, 27), fill=ui.SHADOW, opacity=0.15)
    s.path(rrect(4, 4, 142, 54, 27, s.rng, 0.4), fill="#efc879", stroke="#b88a2a",
           stroke_width=4)
    s.stroke("M28 13 L122 13", "#fbe6ae", 4)
    return s


def banner():
    """The banner strip along the bottom of the screen: 1080 x 169, the 320 x 50 shape.

    Paper with a wood edge above; a little potted cactus at the left (x 20-160); the copy goes
    at x 180-800; a sage "play" button shape at x 820-1050, its label centred at (935, 88)."""
    w, h = 1080, 169
    s = Svg(w, h, seed=125)
    s.rect(0, 0, w, h, ui.PAPER)
    s.vrect(0, 0, w, 26, [(0, WOOD), (1, WOOD_DK)])
    s.stroke("M0 4 L1080 4", WOOD_LT, 4)
    s.vrect(0, 26, w, 14, [(0, ui.SHADOW, 0.18), (1, ui.SHADOW, 0)])
    # the little potted cactus
    round_cactus(s, 92, 118, 40)
    _flower(s, 92, 48, 10)
    _pot(s, 92, 112, 86, 50)
    # the button
    s.path(rrect(826, 54, 220, 92, 40), fill=darker(ui.BTN, 0.22), stroke=ui.BTN_DK,
           stroke_width=4)
    s.path(rrect(826, 44, 220, 90, 40, s.rng, 0.5), fill=ui.BTN, stroke=ui.BTN_DK, stroke_width=4)
    s.stroke("M858 54 L1014 54", ui.BTN_LT, 6)
    return s


def build(out):
    files = {
        "ad_sill.svg": sill_picture(),
        "countdown.svg": countdown(),
        "ring_dot.svg": ring_dot(),
        "ad_tag.svg": ad_tag(),
        "banner.svg": banner(),
    }
    for name, svg in files.items():
        svg.save(f"{out}/{name}")
    return list(files)
