"""Small drawing kit for the pot, soil, item, coin and how-to art.

Only what the game's SVG loader understands is written: paths, rects, circles, ellipses, groups
with transforms, and a few soft gradients. Everything else (clipping, pattern fills) is done here
in geometry, so the files stay plain.
"""

import math
import random


# ---------------------------------------------------------------- colours

def _hex(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _fmt(rgb):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """Blend colour a towards colour b by t (0..1)."""
    ra, rb = _hex(a), _hex(b)
    return _fmt([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def shade(c, t):
    """Darker shade of c (t 0..1) that keeps its hue warm, never grey-black."""
    r, g, b = _hex(c)
    return _fmt([r * (1 - t) + 40 * t * 0.6, g * (1 - t) + 25 * t * 0.6, b * (1 - t) + 30 * t * 0.6])


def tint(c, t):
    """Lighter tint of c (t 0..1), towards warm paper white."""
    return mix(c, '#fffaf0', t)


# ---------------------------------------------------------------- numbers and paths

def f(v):
    s = ('%.1f' % v)
    if s.endswith('.0'):
        s = s[:-2]
    if s == '-0':
        s = '0'
    return s


def pts_path(pts, closed=True):
    """Straight-segment path through points (dense points read as curves)."""
    if not pts:
        return ''
    out = ['M%s %s' % (f(pts[0][0]), f(pts[0][1]))]
    for x, y in pts[1:]:
        out.append('L%s %s' % (f(x), f(y)))
    if closed:
        out.append('Z')
    return ''.join(out)


def smooth_path(pts, closed=True):
    """Catmull-Rom spline through points, written as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return pts_path(pts, closed)
    out = ['M%s %s' % (f(pts[0][0]), f(pts[0][1]))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        out.append('C%s %s %s %s %s %s' % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed:
        out.append('Z')
    return ''.join(out)


def rounded_poly(corners, radii, steps=8):
    """Dense points of a polygon whose corners are rounded (quadratic arcs).

    corners: list of (x, y); radii: one radius per corner (or a single number)."""
    n = len(corners)
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * n
    out = []
    for i in range(n):
        p0 = corners[i - 1]
        p1 = corners[i]
        p2 = corners[(i + 1) % n]
        r = radii[i]
        d1 = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        d2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
        if r <= 0 or d1 == 0 or d2 == 0:
            out.append(p1)
            continue
        r1 = min(r, d1 / 2.0)
        r2 = min(r, d2 / 2.0)
        a = (p1[0] + (p0[0] - p1[0]) * r1 / d1, p1[1] + (p0[1] - p1[1]) * r1 / d1)
        b = (p1[0] + (p2[0] - p1[0]) * r2 / d2, p1[1] + (p2[1] - p1[1]) * r2 / d2)
        for k in range(steps + 1):
            t = k / float(steps)
            x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0]
            y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]
            out.append((x, y))
    return out


def resample(pts, step=6.0, closed=True):
    """Points spaced about `step` apart along the polyline."""
    src = list(pts) + ([pts[0]] if closed else [])
    out = [src[0]]
    carry = 0.0
    for i in range(len(src) - 1):
        (x0, y0), (x1, y1) = src[i], src[i + 1]
        d = math.hypot(x1 - x0, y1 - y0)
        if d == 0:
            continue
        t = step - carry
        while t <= d:
            out.append((x0 + (x1 - x0) * t / d, y0 + (y1 - y0) * t / d))
            t += step
        carry = d - (t - step)
    if closed and math.hypot(out[-1][0] - out[0][0], out[-1][1] - out[0][1]) < step * 0.5:
        out.pop()
    return out


def wobble(pts, rng, amp=1.2, keep=None, closed=True):
    """Hand-drawn wobble: a smooth random offset along the normals.

    keep(x, y) -> True leaves that point where it is (anchored edges)."""
    n = len(pts)
    if n < 4:
        return list(pts)
    # smooth noise: a few random sine waves along the index
    waves = [(rng.uniform(0.5, 1.0) * amp, rng.randint(3, 9), rng.uniform(0, 6.283)) for _ in range(3)]
    out = []
    for i, (x, y) in enumerate(pts):
        if keep and keep(x, y):
            out.append((x, y))
            continue
        pa = pts[i - 1] if (closed or i > 0) else pts[i]
        pb = pts[(i + 1) % n] if (closed or i < n - 1) else pts[i]
        tx, ty = pb[0] - pa[0], pb[1] - pa[1]
        d = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / d, tx / d
        o = sum(a * math.sin(k * 6.283 * i / n + ph) for a, k, ph in waves) / 1.8
        out.append((x + nx * o, y + ny * o))
    return out


def circle_pts(cx, cy, r, n=28, ry=None, rot=0.0):
    ry = r if ry is None else ry
    c, s = math.cos(rot), math.sin(rot)
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = r * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def signed_area(pts):
    a = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        a += x0 * y1 - x1 * y0
    return a / 2.0


def inset(pts, d):
    """Move each point of a closed outline inwards by d along its normal."""
    n = len(pts)
    sgn = 1.0 if signed_area(pts) > 0 else -1.0
    out = []
    for i in range(n):
        pa, pb = pts[i - 1], pts[(i + 1) % n]
        tx, ty = pb[0] - pa[0], pb[1] - pa[1]
        L = math.hypot(tx, ty) or 1.0
        # inward normal for a counter-clockwise (positive area, y down => clockwise on screen) outline
        nx, ny = -ty / L * sgn, tx / L * sgn
        out.append((pts[i][0] + nx * d, pts[i][1] + ny * d))
    return out


# ---------------------------------------------------------------- clipping against a convex outline

def _inside(p, a, b, sgn):
    return sgn * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0


def _cross_pt(p, q, a, b):
    x1, y1 = p
    x2, y2 = q
    x3, y3 = a
    x4, y4 = b
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if den == 0:
        return q
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def clip_poly(subject, clip):
    """Sutherland-Hodgman: the part of polygon `subject` inside convex polygon `clip`."""
    sgn = 1.0 if signed_area(clip) > 0 else -1.0
    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        inp = out
        out = []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if _inside(e, a, b, sgn):
                if not _inside(s, a, b, sgn):
                    out.append(_cross_pt(s, e, a, b))
                out.append(e)
            elif _inside(s, a, b, sgn):
                out.append(_cross_pt(s, e, a, b))
            s = e
    return out


def point_in(p, clip):
    sgn = 1.0 if signed_area(clip) > 0 else -1.0
    for i in range(len(clip)):
        if not _inside(p, clip[i - 1], clip[i], sgn):
            return False
    return True


def clip_line(pts, clip):
    """Pieces of an open polyline inside convex polygon `clip` (Cyrus-Beck per segment)."""
    sgn = 1.0 if signed_area(clip) > 0 else -1.0
    pieces = []
    cur = []
    for i in range(len(pts) - 1):
        p, q = pts[i], pts[i + 1]
        t0, t1 = 0.0, 1.0
        dx, dy = q[0] - p[0], q[1] - p[1]
        ok = True
        for j in range(len(clip)):
            a, b = clip[j - 1], clip[j]
            ex, ey = b[0] - a[0], b[1] - a[1]
            # inside when sgn*(ex*(y-ay) - ey*(x-ax)) >= 0
            num = sgn * (ex * (p[1] - a[1]) - ey * (p[0] - a[0]))
            den = sgn * (ex * dy - ey * dx)
            if den == 0:
                if num < 0:
                    ok = False
                    break
                continue
            t = -num / den
            if den > 0:
                t0 = max(t0, t)
            else:
                t1 = min(t1, t)
            if t0 > t1:
                ok = False
                break
        if not ok:
            if cur:
                pieces.append(cur)
                cur = []
            continue
        a = (p[0] + dx * t0, p[1] + dy * t0)
        b = (p[0] + dx * t1, p[1] + dy * t1)
        if cur and t0 == 0.0:
            cur.append(b)
        else:
            if cur:
                pieces.append(cur)
            cur = [a, b]
        if t1 < 1.0:
            pieces.append(cur)
            cur = []
    if cur:
        pieces.append(cur)
    return [pc for pc in pieces if len(pc) >= 2]


# ---------------------------------------------------------------- SVG document

class Svg:
    def __init__(self, w, h, comment=''):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.comment = comment
        self._gid = 0

    def add(self, s):
        self.body.append(s)

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1, kind='linear', **kw):
        self._gid += 1
        gid = 'g%d' % self._gid
        st = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(o), c, '' if len(s) < 3 else ' stop-opacity="%s"' % f(s[2]))
            for s in stops for o, c in [s[:2]])
        if kind == 'linear':
            self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
                gid, f(x1), f(y1), f(x2), f(y2), st))
        else:
            self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
                gid, f(kw.get('cx', 0.5)), f(kw.get('cy', 0.5)), f(kw.get('r', 0.5)), st))
        return 'url(#%s)' % gid

    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
        if self.comment:
            out.append('  <!-- %s -->' % self.comment.replace('--', '-'))
        if self.defs:
            out.append('  <defs>' + ''.join(self.defs) + '</defs>')
        out.extend('  ' + b for b in self.body)
        out.append('</svg>')
        return '\n'.join(out) + '\n'

    def save(self, path):
        with open(path, 'w', encoding='utf-8') as fh:
            fh.write(self.text())


def attrs(fill='none', stroke=None, sw=None, op=None, fop=None, sop=None, cap='round', join='round', extra=''):
    s = ' fill="%s"' % fill
    if stroke:
        s += ' stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="%s"' % (stroke, f(sw or 4), cap, join)
    if op is not None:
        s += ' opacity="%s"' % f(op)
    if fop is not None:
        s += ' fill-opacity="%s"' % f(fop)
    if sop is not None:
        s += ' stroke-opacity="%s"' % f(sop)
    return s + extra


def path(d, **kw):
    return '<path d="%s"%s/>' % (d, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def rect(x, y, w, h, r=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s"%s/>' % (
        f(x), f(y), f(w), f(h), f(r), f(r), attrs(**kw))


def group(items, transform=None, op=None):
    t = ' transform="%s"' % transform if transform else ''
    o = ' opacity="%s"' % f(op) if op is not None else ''
    return '<g%s%s>%s</g>' % (t, o, ''.join(items))


def star_pts(cx, cy, r1, r2, n=4, rot=-math.pi / 2):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = rot + math.pi * i / n
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def sparkle(cx, cy, r, fill='#fff6c8', stroke='#e0b84a', sw=2.5):
    """A soft four-point twinkle (curved sides)."""
    k = r * 0.22
    d = ('M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
        f(cx), f(cy - r), f(cx + k), f(cy - k), f(cx + r), f(cy),
        f(cx + k), f(cy + k), f(cx), f(cy + r),
        f(cx - k), f(cy + k), f(cx - r), f(cy),
        f(cx - k), f(cy - k), f(cx), f(cy - r)))
    return path(d, fill=fill, stroke=stroke, sw=sw)


def rng_for(name):
    """Deterministic random stream per sprite name."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2147483647
    return random.Random(seed)
