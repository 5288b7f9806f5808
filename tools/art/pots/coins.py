"""The coins and the note thrown across the screen when money changes."""

import math

from kit import Svg, path, circle, ellipse, group, shade, tint, mix, f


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


def coin100():
    svg = Svg(112, 112, 'madobe hundred-yen coin: bright silver, larger, a five-petal blossom emboss, 112 x 112, centre (56, 56)')
    face, rim, line, hl = '#dfe5ea', '#c3ccd3', '#7f8d97', '#ffffff'
    coin_base(svg, 56, 49, face, rim, line, hl)
    dark = shade(face, 0.32)

    def blossom(fill_c, stroke_c):
        fc = fill_c or shade(face, 0.12)
        sc = stroke_c or dark
        items = []
        for k in range(5):
            a = math.radians(-90 + k * 72)
            # a rounded petal with a small notch at its tip
            tip = (56 + math.cos(a) * 25, 56 + math.sin(a) * 25)
            l = (56 + math.cos(a - 0.62) * 17, 56 + math.sin(a - 0.62) * 17)
            r = (56 + math.cos(a + 0.62) * 17, 56 + math.sin(a + 0.62) * 17)
            notch = (56 + math.cos(a) * 20, 56 + math.sin(a) * 20)
            tl = (tip[0] + math.cos(a - 1.2) * 5, tip[1] + math.sin(a - 1.2) * 5)
            tr = (tip[0] + math.cos(a + 1.2) * 5, tip[1] + math.sin(a + 1.2) * 5)
            d = 'M56 56Q%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s 56 56Z' % (
                f(l[0]), f(l[1]), f(tl[0]), f(tl[1]), f(notch[0]), f(notch[1]), f(notch[0]), f(notch[1]),
                f(tr[0]), f(tr[1]), f(tr[0]), f(tr[1]), f(r[0]), f(r[1]))
            items.append(path(d, fill=fc, stroke=sc, sw=2.2))
        items.append(circle(56, 56, 5, fill=fc, stroke=sc, sw=2))
        for k in range(5):
            a = math.radians(-54 + k * 72)
            items.append(circle(56 + math.cos(a) * 9, 56 + math.sin(a) * 9, 1.4, fill=sc))
        return items

    svg.add(emboss(blossom, hl, 1.6))
    # a ring of fine grooves just inside the rim, as a larger coin has
    for k in range(28):
        a = k * 2 * math.pi / 28
        svg.add(path('M%s %sL%s %s' % (f(56 + math.cos(a) * 35.5), f(56 + math.sin(a) * 35.5),
                                       f(56 + math.cos(a) * 38), f(56 + math.sin(a) * 38)),
                     stroke=dark, sw=1.4, op=0.55))
    return svg


def note1000():
    svg = Svg(150, 104, 'madobe thousand-yen note: a small paper bill in soft green, folded, 150 x 104, centre (75, 52)')
    paper, edge, line, ink = '#d3ebc4', '#a9d19a', '#6f9a64', '#7fae73'
    # soft shadow under the folded bill
    svg.add(path('M14 26L136 20L140 86L12 92Z', fill=shade(edge, 0.4), op=0.22, extra=' transform="translate(0 4)"'))
    # the bill, bent along its middle: the left half a touch darker, so the fold reads
    svg.add(path('M14 24L75 18L75 88L12 90Z', fill=mix(paper, edge, 0.35), stroke=line, sw=3.5))
    svg.add(path('M75 18L136 22L138 86L75 88Z', fill=paper, stroke=line, sw=3.5))
    svg.add(path('M75 19L75 87', stroke=shade(edge, 0.25), sw=2.2, op=0.8))
    # the corner turned up at top right
    svg.add(path('M118 21L136 22L135 38Z', fill=tint(paper, 0.5), stroke=line, sw=2.5))
    # a frame of fine ink inside the edge
    svg.add(path('M22 30L70 25L70 81L20 83Z', stroke=ink, sw=1.8, op=0.75))
    svg.add(path('M80 25L128 28L130 80L80 81Z', stroke=ink, sw=1.8, op=0.75))
    # a round seal with a leaf on the right half, a wavy band on the left half
    svg.add(circle(105, 53, 15, fill=tint(paper, 0.55), stroke=ink, sw=2.2))
    svg.add(path('M99 60Q100 46 112 45Q111 58 99 60Z', fill=mix(paper, ink, 0.45), stroke=line, sw=1.8))
    svg.add(path('M99 60L106 52', stroke=line, sw=1.6))
    for y in (44, 54, 64):
        svg.add(path('M28 %sQ36 %s 44 %sT60 %s' % (f(y), f(y - 5), f(y), f(y)), stroke=ink, sw=2, op=0.8))
    # one highlight along the top edge of the right half
    svg.add(path('M80 23L114 25', stroke='#ffffff', sw=2.6, op=0.7))
    return svg
