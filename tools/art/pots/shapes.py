"""Pot silhouettes: the long window-sill planter seen from the front.

Every shape keeps the same anchor: the top edge of the opening is the line y = 60 from x = 40 to
x = 820, and the pot rests on y = 430 (the bottom centre x = 430 is where the scene puts it on the
sill). Between y 60 and 160 the front is at least as wide as x 60..800, so the soil drawn behind
the pot never shows beside it.

A shape is a dict:
  rim     closed outline of the rim band (or None when the body itself reaches y = 60)
  body    closed outline of the body (convex, so patterns can be clipped to it)
  top     y where the visible body starts under the rim (patterns start here)
  back    list of (kind, data) extras drawn behind the body (feet, handles, ears, foot ring)
  front   list of (kind, data) extras drawn on top of the body (wheels, paws)
  texture name of the shape's own surface texture ('planks', 'weave', 'ridges', ...)
"""

from kit import rounded_poly, circle_pts

CX = 430.0
W = 860


def sym(left, radii):
    """Corners of a left half (top to bottom) mirrored into a closed outline."""
    right = [(W - x, y) for (x, y) in reversed(left)]
    return left + right, list(radii) + list(reversed(radii))


def band(x0, x1, y0, y1, r_top, r_bot, steps=8):
    return rounded_poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], [r_top, r_top, r_bot, r_bot], steps)


def outline(left, radii, steps=10):
    c, r = sym(left, radii)
    return rounded_poly(c, r, steps)


def shape(name):
    return SHAPES[name]()


def s_tub():
    return dict(
        rim=band(40, 820, 60, 114, 9, 12),
        body=outline([(50, 104), (58, 160), (84, 330), (106, 430)], [0, 120, 160, 26]),
        top=114, back=[], front=[], texture=None)


def s_box():
    return dict(
        rim=band(40, 820, 60, 106, 8, 10),
        body=outline([(52, 100), (52, 412)], [0, 18]),
        top=106,
        back=[('foot', (96, 404, 110, 26)), ('foot', (654, 404, 110, 26))],
        front=[], texture=None)


def s_tall():
    # no separate band: the body reaches the opening, a carved groove marks the lip
    return dict(
        rim=None,
        body=outline([(40, 60), (44, 250), (54, 430)], [6, 200, 34]),
        top=60, back=[], front=[], texture='groove')


def s_bowl():
    return dict(
        rim=band(40, 820, 60, 102, 18, 20),
        body=outline([(46, 94), (52, 168), (96, 292), (196, 378), (262, 404)], [0, 90, 120, 90, 30]),
        top=102,
        back=[('ring', (262, 392, 336, 38))],
        front=[], texture=None)


def s_can():
    return dict(
        rim=band(40, 820, 60, 100, 18, 18),
        body=outline([(48, 94), (48, 410)], [0, 4]),
        top=100,
        back=[('bottomroll', (42, 398, 776, 32))],
        front=[], texture='ridges')


def s_cup():
    return dict(
        rim=band(40, 820, 60, 100, 14, 18),
        body=outline([(44, 94), (54, 168), (104, 320), (196, 392), (262, 404)], [0, 100, 120, 80, 26]),
        top=100,
        back=[('ring', (272, 392, 316, 38)), ('handle', None)],
        front=[], texture=None)


def s_cat():
    return dict(
        rim=band(40, 820, 60, 112, 12, 14),
        body=outline([(50, 104), (54, 160), (70, 360), (92, 430)], [0, 100, 120, 60]),
        top=112,
        back=[('tail', None), ('ears', None)],
        front=[], texture='catface')


def s_crate():
    return dict(
        rim=None,
        body=band(40, 820, 60, 430, 6, 8),
        top=60, back=[], front=[], texture='planks')


def s_basket():
    return dict(
        rim=band(40, 820, 60, 110, 24, 24),
        body=outline([(50, 100), (58, 166), (80, 320), (102, 430)], [0, 120, 150, 40]),
        top=110, back=[], front=[], texture='weave')


def s_enamel():
    return dict(
        rim=band(40, 820, 60, 100, 18, 18),
        body=outline([(46, 94), (52, 170), (60, 380), (68, 430)], [0, 100, 100, 40]),
        top=100,
        back=[('tabs', None)],
        front=[], texture=None)


def s_trough():
    return dict(
        rim=None,
        body=rounded_poly([(40, 60), (820, 60), (816, 430), (44, 430)], [14, 14, 20, 20], 10),
        top=60, back=[], front=[], texture='stone')


def s_boat():
    return dict(
        rim=band(40, 820, 60, 102, 10, 12),
        body=outline([(44, 94), (58, 190), (130, 316), (250, 400), (330, 428)], [0, 120, 140, 120, 40]),
        top=102, back=[], front=[], texture='hull')


def s_bath():
    return dict(
        rim=band(40, 820, 60, 100, 18, 18),
        body=outline([(46, 94), (50, 170), (66, 320), (140, 392)], [0, 120, 120, 70]),
        top=100,
        back=[('clawfeet', None)],
        front=[], texture=None)


def s_hex():
    return dict(
        rim=band(40, 820, 60, 106, 6, 8),
        body=outline([(52, 100), (58, 160), (94, 430)], [0, 60, 14]),
        top=106, back=[], front=[], texture='facets')


def s_wagon():
    return dict(
        rim=band(40, 820, 60, 104, 8, 10),
        body=outline([(50, 98), (54, 384)], [0, 20]),
        top=104, back=[],
        front=[('wheels', None)], texture='rivets')


SHAPES = {
    'tub': s_tub, 'box': s_box, 'tall': s_tall, 'bowl': s_bowl, 'can': s_can, 'cup': s_cup,
    'cat': s_cat, 'crate': s_crate, 'basket': s_basket, 'enamel': s_enamel, 'trough': s_trough,
    'boat': s_boat, 'bath': s_bath, 'hex': s_hex, 'wagon': s_wagon,
}


def ear_outline(side):
    """One cat ear standing on the rim (drawn behind the rim band)."""
    pts = rounded_poly([(64, 88), (112, 8), (214, 88)], [10, 16, 10], 10)
    if side > 0:
        pts = [(W - x, y) for (x, y) in pts]
    return pts


def inner_ear(side):
    pts = rounded_poly([(94, 80), (116, 32), (178, 80)], [8, 9, 8], 8)
    if side > 0:
        pts = [(W - x, y) for (x, y) in pts]
    return pts


def wheel_pts(cx, cy, r):
    return circle_pts(cx, cy, r, 40)
