"""Small drawing kit for the cactus family: colours, smooth paths and an SVG writer.

Only what SDL2_image's SVG loader understands is written: paths, circles, ellipses,
groups with transforms and plain presentation attributes.
"""
import math

# ---------------------------------------------------------------- colours


def rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return hexc(tuple(a[i] + (b[i] - a[i]) * t for i in range(3)))


def mul(c, k):
    return hexc(tuple(v * k for v in rgb(c)))


def withered(c):
    r, g, b = rgb(c)
    return hexc((r * 0.6, g * 0.4, b * 0.4))


# ---------------------------------------------------------------- numbers and paths


def f(v):
    s = '%.1f' % v
    if s.endswith('.0'):
        s = s[:-2]
    if s == '-0':
        s = '0'
    return s


def pt(p):
    return f(p[0]) + ' ' + f(p[1])


def _cr_segments(p, closed):
    """Catmull-Rom through p, as cubic Bezier segments (c1, c2, end)."""
    n = len(p)
    segs = []
    last = n if closed else n - 1
    for i in range(last):
        p0 = p[(i - 1) % n] if (closed or i > 0) else p[i]
        p1 = p[i]
        p2 = p[(i + 1) % n]
        p3 = p[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        segs.append((c1, c2, p2))
    return segs


def smooth(p, closed=True):
    """A smooth path through the points."""
    d = 'M' + pt(p[0])
    for c1, c2, e in _cr_segments(p, closed):
        d += 'C' + pt(c1) + ' ' + pt(c2) + ' ' + pt(e)
    if closed:
        d += 'Z'
    return d


def sides(*runs, closed=True):
    """Smooth runs of points joined by straight lines (sharp corners between runs)."""
    d = ''
    for k, run in enumerate(runs):
        d += ('M' if k == 0 else 'L') + pt(run[0])
        for c1, c2, e in _cr_segments(run, False):
            d += 'C' + pt(c1) + ' ' + pt(c2) + ' ' + pt(e)
    if closed:
        d += 'Z'
    return d


def poly(p, closed=True):
    d = 'M' + ' L'.join(pt(q) for q in p)
    return d + ('Z' if closed else '')


def lerp(a, b, t):
    return a + (b - a) * t


def lerp2(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def rot(p, ang, c=(0, 0)):
    s, co = math.sin(ang), math.cos(ang)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * co - y * s, c[1] + x * s + y * co)


def scale_about(pts, c, s):
    return [(c[0] + (q[0] - c[0]) * s, c[1] + (q[1] - c[1]) * s) for q in pts]


def offset(pts, dist):
    """Offsets an open polyline sideways (positive = to the right of travel in y-down)."""
    out = []
    n = len(pts)
    for i in range(n):
        a = pts[max(0, i - 1)]
        b = pts[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        out.append((pts[i][0] - nx * dist, pts[i][1] - ny * dist))
    return out


def trim(pts, start, end):
    """Cuts arc length `start` from the beginning and `end` from the end of a polyline."""
    def cut(p, amount):
        acc = 0.0
        for i in range(1, len(p)):
            seg = math.dist(p[i - 1], p[i])
            if acc + seg >= amount:
                t = (amount - acc) / seg if seg else 0
                return [lerp2(p[i - 1], p[i], t)] + p[i:]
            acc += seg
        return p[-1:]
    p = cut(list(pts), start) if start > 0 else list(pts)
    if end > 0:
        p = cut(p[::-1], end)[::-1]
    return p


def length(pts):
    return sum(math.dist(pts[i - 1], pts[i]) for i in range(1, len(pts)))


def along(pts, t):
    """Point and unit tangent at fraction t of the arc length."""
    total = length(pts)
    goal = total * t
    acc = 0.0
    for i in range(1, len(pts)):
        seg = math.dist(pts[i - 1], pts[i])
        if acc + seg >= goal or i == len(pts) - 1:
            u = (goal - acc) / seg if seg else 0
            u = max(0.0, min(1.0, u))
            p = lerp2(pts[i - 1], pts[i], u)
            tan = ((pts[i][0] - pts[i - 1][0]) / (seg or 1), (pts[i][1] - pts[i - 1][1]) / (seg or 1))
            return p, tan
        acc += seg
    return pts[-1], (0, -1)


def bez(p0, p1, p2, p3, n=24):
    out = []
    for i in range(n + 1):
        t = i / n
        a = (1 - t) ** 3
        b = 3 * (1 - t) ** 2 * t
        c = 3 * (1 - t) * t * t
        d = t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def ellipse_pts(cx, cy, rx, ry, n=48, a0=0.0):
    return [(cx + rx * math.cos(a0 + 2 * math.pi * i / n), cy + ry * math.sin(a0 + 2 * math.pi * i / n))
            for i in range(n)]


def star4(cx, cy, r, waist=0.18):
    """A four-point sparkle with softly pinched sides."""
    w = r * waist
    return ('M' + pt((cx, cy - r)) + 'Q' + pt((cx + w, cy - w)) + ' ' + pt((cx + r, cy)) +
            'Q' + pt((cx + w, cy + w)) + ' ' + pt((cx, cy + r)) +
            'Q' + pt((cx - w, cy + w)) + ' ' + pt((cx - r, cy)) +
            'Q' + pt((cx - w, cy - w)) + ' ' + pt((cx, cy - r)) + 'Z')


# ---------------------------------------------------------------- the document


class Doc:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []
        self.depth = 0

    def _attrs(self, a):
        out = []
        for k, v in a.items():
            if v is None:
                continue
            k = k.rstrip('_').replace('_', '-')
            if isinstance(v, float):
                v = f(v) if abs(v) >= 1 or v == 0 else ('%.2f' % v).rstrip('0').rstrip('.')
            out.append('%s="%s"' % (k, v))
        return ' '.join(out)

    def el(self, tag, **a):
        self.items.append('  ' * (self.depth + 1) + '<%s %s/>' % (tag, self._attrs(a)))

    def path(self, d, **a):
        a.setdefault('fill', 'none')
        if a.get('stroke') and 'stroke_linejoin' not in a:
            a['stroke_linejoin'] = 'round'
            a.setdefault('stroke_linecap', 'round')
        self.el('path', d=d, **a)

    def circle(self, cx, cy, r, **a):
        if a.get('stroke') and 'stroke_linejoin' not in a:
            a['stroke_linejoin'] = 'round'
        self.el('circle', cx=f(cx), cy=f(cy), r=f(r), **a)

    def ellipse(self, cx, cy, rx, ry, **a):
        if a.get('stroke') and 'stroke_linejoin' not in a:
            a['stroke_linejoin'] = 'round'
        self.el('ellipse', cx=f(cx), cy=f(cy), rx=f(rx), ry=f(ry), **a)

    def group(self, **a):
        self.items.append('  ' * (self.depth + 1) + '<g %s>' % self._attrs(a))
        self.depth += 1

    def end(self):
        self.depth -= 1
        self.items.append('  ' * (self.depth + 1) + '</g>')

    def comment(self, text):
        self.items.append('  ' * (self.depth + 1) + '<!-- %s -->' % text)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        return head + '\n' + '\n'.join(self.items) + '\n</svg>\n'
