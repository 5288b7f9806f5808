"""The two coins thrown across the screen when money changes."""

import math

from kit import Svg, path, circle, ellipse, group, shade, tint, f


def emboss(items_dark, light, dx=1.4):
    """A raised motif: a pale copy offset down-right under the darker motif."""
    return group([group(items_dark(light, light), transform='translate(%s %s)' % (f(dx), f(dx)), op=0.9),
                  group(items_dark(None, None))])


def coin_base(svg, c, r, face, rim, line, hl):
    svg.add(circle(c, c + 2.5, r, fill=shade(rim, 0.35), op=0.35))
    svg.add(circle(c, c, r, fill=rim, stroke=line, sw=3.5))
    svg.add(circle(c, c, r * 0.8, fill=face, stroke=shade(rim, 0.22), sw=2.5))
    # one highlight: a short arc upper-left; one shadow: the lower-right of the face
    svg.add(path('M%s %sA%s %s 0 0 0 %s %s' % (f(c + r * 0.8 * math.cos(math.radians(110))), f(c + r * 0.8 * math.sin(math.radians(110))),
                                             f(r * 0.8), f(r * 0.8),
                                             f(c + r * 0.8 * math.cos(math.radians(-20))), f(c + r * 0.8 * math.sin(math.radians(-20)))),
                 fill=shade(face, 0.3), op=0.16))
    a0, a1 = math.radians(200), math.radians(250)
    svg.add(path('M%s %sA%s %s 0 0 1 %s %s' % (f(c + r * 0.9 * math.cos(a0)), f(c + r * 0.9 * math.sin(a0)), f(r * 0.9), f(r * 0.9),
                                             f(c + r * 0.9 * math.cos(a1)), f(c + r * 0.9 * math.sin(a1))),
                 stroke=hl, sw=3.2, op=0.9))


def coin1():
    svg = Svg(80, 80, 'madobe one-yen coin: light silver with a sprig emboss, 80 x 80, centre (40, 40)')
    face, rim, line, hl = '#e6ebee', '#cdd5da', '#8e9ba4', '#ffffff'
    coin_base(svg, 40, 35, face, rim, line, hl)
    dark = shade(face, 0.3)

    def sprig(fill_c, stroke_c):
        fc = fill_c or shade(face, 0.12)
        sc = stroke_c or dark
        items = [path('M40 58Q39 44 42 26', stroke=sc, sw=2.6)]
        for (x, y, a, s) in ((40, 50, -40, 1), (40, 50, 40, -1), (41, 40, -40, 1), (41, 40, 40, -1), (42, 30, 0, 0)):
            if s == 0:
                items.append(path('M42 29Q38 22 42 16Q46 22 42 29Z', fill=fc, stroke=sc, sw=2))
            else:
                d = 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (f(x), f(y), f(x - 5 * s), f(y - 9), f(x - 13 * s), f(y - 8),
                                                         f(x - 9 * s), f(y - 1), f(x), f(y))
                items.append(path(d, fill=fc, stroke=sc, sw=2))
        return items

    svg.add(emboss(sprig, hl))
    return svg


def coin10():
    svg = Svg(96, 96, 'madobe ten-yen coin: bronze with a small temple emboss, 96 x 96, centre (48, 48)')
    face, rim, line, hl = '#d69c60', '#c4874b', '#8d5a32', '#f6d2a6'
    coin_base(svg, 48, 42, face, rim, line, hl)
    dark = shade(face, 0.34)

    def temple(fill_c, stroke_c):
        fc = fill_c or shade(face, 0.14)
        sc = stroke_c or dark
        return [
            # finial, roof with upturned eaves, hall, pillars, steps
            path('M48 22L48 28', stroke=sc, sw=2.4),
            path('M26 40Q34 38 40 30L56 30Q62 38 70 40Q60 43 48 42Q36 43 26 40Z', fill=fc, stroke=sc, sw=2.2),
            path('M34 42L62 42L62 60L34 60Z', fill=fc, stroke=sc, sw=2.2),
            path('M42 60L42 50Q48 46 54 50L54 60', fill='none', stroke=sc, sw=2.2),
            path('M37 46L37 58M59 46L59 58', stroke=sc, sw=2),
            path('M30 60L66 60L70 66L26 66Z', fill=fc, stroke=sc, sw=2.2),
        ]

    svg.add(emboss(temple, hl, 1.5))
    # a ring of raised dots round the motif
    for k in range(16):
        a = k * 2 * math.pi / 16
        svg.add(circle(48 + math.cos(a) * 29, 48 + math.sin(a) * 29, 1.5, fill=dark, op=0.8))
    return svg
