"""Shaded building blocks: ribbed bodies of revolution, soft blobs, stems, spines, sparkles."""
import math

from draw import (sides, smooth, poly, offset, trim, length, lerp, lerp2,
                  scale_about, ellipse_pts, star4, pt, f)

OUTLINE = 4.0  # canvas px, the house outline


class Strokes:
    """Many short strokes gathered into one path element."""

    def __init__(self):
        self.d = []
        self.dots = []

    def line(self, a, b):
        self.d.append('M' + pt(a) + 'L' + pt(b))

    def curve(self, a, c, b):
        self.d.append('M' + pt(a) + 'Q' + pt(c) + ' ' + pt(b))

    def dot(self, p):
        self.dots.append(p)

    def draw(self, doc, colour, width, opacity=None):
        if self.d:
            doc.path(''.join(self.d), stroke=colour, stroke_width=width, stroke_linecap='round',
                     stroke_linejoin='round', stroke_opacity=opacity)
        if self.dots:
            # dots of diameter `width`, as one filled path of little circles
            r = width / 2.0
            d = ''.join('M' + pt((x - r, y)) + 'a' + f(r) + ' ' + f(r) + ' 0 1 0 ' + f(2 * r) + ' 0'
                        'a' + f(r) + ' ' + f(r) + ' 0 1 0 ' + f(-2 * r) + ' 0Z' for x, y in self.dots)
            doc.path(d, fill=colour, fill_opacity=opacity)


# ---------------------------------------------------------------- soft blobs


def centroid(pts):
    return (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))


def highlight_arc(pts, inset=0.25, a0=-165, a1=-105):
    """Points of a closed outline facing the upper left, pulled a little inward."""
    c = centroid(pts)
    out = []
    n = len(pts)
    for k in range(n):
        p = pts[k]
        ang = math.degrees(math.atan2(p[1] - c[1], p[0] - c[0]))
        if a0 <= ang <= a1:
            out.append((k, lerp2(p, c, inset)))
    if len(out) < 2:
        return []
    # keep one contiguous run (indices may wrap)
    runs, cur = [], [out[0]]
    for a, b in zip(out, out[1:]):
        if b[0] == a[0] + 1:
            cur.append(b)
        else:
            runs.append(cur)
            cur = [b]
    runs.append(cur)
    if len(runs) > 1 and runs[0][0][0] == 0 and runs[-1][-1][0] == n - 1:
        runs[0] = runs[-1] + runs[0]
        runs.pop()
    best = max(runs, key=len)
    return [p for _, p in best]


def blob(doc, look, pts, i=0, pivot=None, s=0.9, hl=True, hl_width=3.5, outline=OUTLINE,
         fill=None, smooth_it=True, hl_range=(-165, -105), hl_inset=0.22, extra=None):
    """A closed shape with one shadow (the outer band) and one highlight stroke."""
    c = fill or look.part(i)
    shape = smooth if smooth_it else poly
    if pivot is None:
        cx, cy = centroid(pts)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        pivot = (cx - (max(xs) - min(xs)) * 0.28, cy - (max(ys) - min(ys)) * 0.28)
    doc.path(shape(pts), fill=look.sh(c))
    inner = scale_about(pts, pivot, s)
    doc.path(shape(inner), fill=c)
    if extra:
        extra(c)
    if hl:
        arc = highlight_arc(inner, hl_inset, *hl_range)
        if len(arc) >= 2:
            doc.path(smooth(arc, closed=False), stroke=look.hl(c), stroke_width=hl_width,
                     stroke_linecap='round', opacity=0.9)
    if outline:
        doc.path(shape(pts), stroke=look.ol(c), stroke_width=outline)
    return c


def oval(cx, cy, rx, ry, ang=0.0, n=40):
    pts = ellipse_pts(0, 0, rx, ry, n)
    a = math.radians(ang)
    s, co = math.sin(a), math.cos(a)
    return [(cx + x * co - y * s, cy + x * s + y * co) for x, y in pts]


# ---------------------------------------------------------------- stems (tubes)


def lower_right_sign(pts):
    a, b = pts[0], pts[-1]
    dx, dy = b[0] - a[0], b[1] - a[1]
    ln = math.hypot(dx, dy) or 1
    nx, ny = -dy / ln, dx / ln  # offset(+d) moves by -n*d
    return 1 if (-nx - ny) > 0 else -1


def tube(doc, look, pts, hw, i=0, ribs=1, spines=None, hl=True, shadow=True, cap_top=True,
         fill=None):
    """A rounded stem along `pts` with half-width `hw`."""
    c = fill or look.part(i)
    d = smooth(pts, closed=False)
    doc.path(d, stroke=look.ol(c), stroke_width=2 * hw + OUTLINE / 2 * 2)
    doc.path(d, stroke=c, stroke_width=2 * hw - OUTLINE)
    sgn = lower_right_sign(pts)
    inner = hw - OUTLINE / 2
    if shadow and inner > 3:
        band = trim(pts, 0, inner * 0.9)
        if len(band) > 1:
            off = offset(band, sgn * (inner * 0.62))
            doc.path(smooth(off, closed=False), stroke=look.sh(c), stroke_width=inner * 0.72,
                     stroke_linecap='round')
    for k in range(1, ribs + 1):
        for sg in (-1, 1):
            r = offset(trim(pts, 0, hw * 0.9), sg * inner * (k / (ribs + 1)) * 0.95)
            if len(r) > 1:
                doc.path(smooth(r, closed=False), stroke=look.ol(c), stroke_width=1.6,
                         stroke_linecap='round', stroke_opacity=0.55)
    if hl and inner > 2.5:
        h = trim(pts, hw * 0.6, hw * 1.1)
        if len(h) > 1 and length(h) > 4:
            doc.path(smooth(offset(h, -sgn * inner * 0.5), closed=False), stroke=look.hl(c),
                     stroke_width=max(1.6, inner * 0.28), stroke_linecap='round', opacity=0.85)
    if spines:
        spines(c, pts, hw)
    return c


# ---------------------------------------------------------------- bodies of revolution


class Body:
    """A plant body turned around a vertical axis, seen from the front.

    `wf(u)` is the half-width at u (0 at the top, 1 at the bottom); the cross-section is
    r = wf(u) * (1 + a*cos(k*(theta - phase))), so ribs bulge a little on the silhouette.
    Theta 0 faces the viewer, negative to the left.
    """

    def __init__(self, cx, top, bot, wf, k=0, a=0.0, phase=0.0, n=26, us=None):
        self.cx, self.top, self.bot, self.wf = cx, top, bot, wf
        self.k, self.a, self.phase, self.n = k, a, phase, n
        self.us = us or [j / n for j in range(n + 1)]
        self._sil = {}

    def y(self, u):
        return lerp(self.top, self.bot, u)

    def r(self, th, u):
        return self.wf(u) * (1 + self.a * math.cos(self.k * (th - self.phase)))

    def xraw(self, th, u):
        return self.cx + self.r(th, u) * math.sin(th)

    def sil(self, u):
        if u not in self._sil:
            lo, hi = self.cx, self.cx
            for j in range(181):
                th = -math.pi + 2 * math.pi * j / 180
                x = self.xraw(th, u)
                lo, hi = min(lo, x), max(hi, x)
            self._sil[u] = (lo, hi)
        return self._sil[u]

    def x(self, th, u):
        lo, hi = self.sil(u)
        if th <= -math.pi / 2 + 1e-6:
            return lo
        if th >= math.pi / 2 - 1e-6:
            return hi
        return max(lo, min(hi, self.xraw(th, u)))

    def meridian(self, th, u0=0.0, u1=1.0):
        out = []
        for u in self.us:
            if u0 - 1e-9 <= u <= u1 + 1e-9:
                out.append((self.x(th, u), self.y(u)))
        return out

    def outline(self):
        right = [(self.sil(u)[1], self.y(u)) for u in self.us]
        left = [(self.sil(u)[0], self.y(u)) for u in reversed(self.us)]
        return sides(right, left)

    def lune(self, th1, th2, u0=0.0, u1=1.0):
        a = self.meridian(th1, u0, u1)
        b = self.meridian(th2, u0, u1)
        return sides(b, a[::-1])

    def grooves(self, count=None):
        """Groove angles across the front, plus the two silhouette edges."""
        k = count or self.k
        step = 2 * math.pi / k
        g = []
        th = self.phase + step / 2
        while th > -math.pi / 2:
            th -= step
        th += step
        while th < math.pi / 2:
            g.append(th)
            th += step
        return [-math.pi / 2] + g + [math.pi / 2]

    def ridges(self, count=None):
        k = count or self.k
        step = 2 * math.pi / k
        out = []
        th = self.phase
        while th > -math.pi / 2 - step:
            th -= step
        while th < math.pi / 2 + step:
            if -math.pi / 2 - 0.35 < th < math.pi / 2 + 0.35:
                out.append(th)
            th += step
        return out


def dome_us(r_top, height, cap=9, rest=5):
    """Samples for a column: dense over the rounded top, sparse down the straight sides."""
    d = min(1.0, r_top / height)
    us = [d * (1 - math.cos(math.pi / 2 * j / cap)) for j in range(cap + 1)]
    us += [d + (1 - d) * j / rest for j in range(1, rest + 1)]
    return us


def ribbed(doc, look, body, i0=0, groove_w=2.2, outline=OUTLINE, hl=True, shadow=True,
           hl_theta=-0.95, hl_u=(0.1, 0.5), shadow_from=0.72, groove_opacity=0.9,
           part_of=None, rib_shade=0.1):
    """Fills a body rib by rib, with a shadow on the right and one highlight stroke."""
    g = body.grooves()
    for j in range(len(g) - 1):
        idx = part_of(j) if part_of else i0 + j
        c = look.part(idx)
        doc.path(body.lune(g[j], g[j + 1]), fill=c)
    if rib_shade:
        for j in range(len(g) - 1):
            mid = (g[j] + g[j + 1]) / 2
            doc.path(body.lune(mid, g[j + 1]), fill=look.shadow_tone, fill_opacity=rib_shade)
    base = look.part(i0 if not part_of else part_of(0))
    if shadow:
        doc.path(body.lune(shadow_from, math.pi / 2), fill=look.shadow_tone, fill_opacity=0.2)
        doc.path(body.lune(shadow_from + 0.42, math.pi / 2), fill=look.shadow_tone, fill_opacity=0.12)
    for th in g[1:-1]:
        m = body.meridian(th, 0.02, 1.0)
        doc.path(smooth(m, closed=False), stroke=look.ol(base), stroke_width=groove_w,
                 stroke_opacity=groove_opacity)
    m = body.meridian(hl_theta, *hl_u)
    if hl and len(m) >= 2:
        doc.path(smooth(m, closed=False), stroke=look.hl(base), stroke_width=5,
                 stroke_linecap='round', opacity=0.55)
    if outline:
        doc.path(body.outline(), stroke=look.outline, stroke_width=outline)


def areoles(body, ridge_ths, step_px=12.0, u0=0.06, u1=0.94, jitter=0.0, rng=None,
            min_facing=-0.15):
    """Areole positions along the ridges: (x, y, facing cos, sin(theta), theta, u)."""
    out = []
    for th in ridge_ths:
        if math.cos(th) < min_facing:
            continue
        u = u0
        while u <= u1:
            x = body.x(th, u) if -math.pi / 2 < th < math.pi / 2 else body.xraw(th, u)
            lo, hi = body.sil(u)
            x = max(lo, min(hi, x))
            y = body.y(u)
            out.append((x, y, math.cos(th), math.sin(th), th, u))
            du = step_px / (body.bot - body.top)
            if jitter and rng:
                du *= 1 + rng.uniform(-jitter, jitter)
            u += du
    return out


def spine_tuft(strokes, x, y, facing, side, rng, n=3, L=6.0, spread=math.pi, up=0.0):
    """Short spines radiating from an areole, leaning outward near the silhouette."""
    base = rng.uniform(0, 2 * math.pi)
    for s in range(n):
        a = base + s * (2 * math.pi / n) + rng.uniform(-0.3, 0.3)
        ln = L * rng.uniform(0.75, 1.15)
        dx = math.cos(a) * ln * (0.45 + 0.55 * max(0.0, facing)) + side * ln * 0.55
        dy = math.sin(a) * ln * 0.8 - up * ln
        strokes.line((x, y), (x + dx, y + dy))


# ---------------------------------------------------------------- sparkles


def sparkles(doc, spots):
    for (x, y, r) in spots:
        r *= 1.9  # big enough to twinkle at the sill's size, not just a speck
        m = r + 4.5
        x = max(m, min(doc.w - m, x))
        y = max(m, min(doc.h - m, y))
        doc.path(star4(x, y, r + 2.0, 0.22), fill='#e0a93a', fill_opacity=0.95)
        doc.path(star4(x, y, r, 0.2), fill='#fffbe6')
        doc.circle(x, y, max(0.9, r * 0.16), fill='#ffffff')


# ---------------------------------------------------------------- flat leaves


def profile(a, b, base=0.3):
    """Leaf half-width along the axis: base + bump s^a (1-s)^b, peak normalised to 1."""
    peak = max((j / 200) ** a * (1 - j / 200) ** b for j in range(201))

    def prof(s):
        return base * (1 - s) + (1 - base * (1 - s)) * (s ** a * (1 - s) ** b) / peak if s < 1 else 0.0
    return prof


def leaf2d(base, ang, L, W, prof, bend=0.0, n=22, twist=0.0):
    """A flat leaf: returns (left edge, right edge, axis), all from the base to the tip.

    ang is measured from straight up (radians, positive leans right); bend turns the tip further.
    """
    d0 = (math.sin(ang), -math.cos(ang))
    d1 = (math.sin(ang + bend), -math.cos(ang + bend))
    c = (base[0] + d0[0] * L * 0.5, base[1] + d0[1] * L * 0.5)
    tip = (c[0] + d1[0] * L * 0.5, c[1] + d1[1] * L * 0.5)
    axis, left, right = [], [], []
    for j in range(n + 1):
        s = j / n
        p = ((1 - s) ** 2 * base[0] + 2 * (1 - s) * s * c[0] + s * s * tip[0],
             (1 - s) ** 2 * base[1] + 2 * (1 - s) * s * c[1] + s * s * tip[1])
        tx = 2 * (1 - s) * (c[0] - base[0]) + 2 * s * (tip[0] - c[0])
        ty = 2 * (1 - s) * (c[1] - base[1]) + 2 * s * (tip[1] - c[1])
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        h = W / 2 * prof(s)
        axis.append(p)
        left.append((p[0] + nx * h * (1 + twist), p[1] + ny * h * (1 + twist)))
        right.append((p[0] - nx * h * (1 - twist), p[1] - ny * h * (1 - twist)))
    # the first returned edge is the one on the viewer's left
    if sum(q[0] for q in left) > sum(q[0] for q in right):
        left, right = right, left
    return left, right, axis


def leaf_outline(lf):
    left, right, axis = lf
    return sides(left, right[::-1])


def draw_leaf(doc, look, lf, i=0, fill=None, hl=True, shadow=True, outline=OUTLINE, midrib=False,
              extra=None, s_range=(0.08, 0.96)):
    left, right, axis = lf
    c = fill or look.part(i)
    n = len(axis) - 1
    doc.path(leaf_outline(lf), fill=c)
    a0, a1 = int(n * s_range[0]), int(n * s_range[1])
    # shade the half that faces away from the upper-left light
    lx = sum(p[0] + p[1] for p in left[a0:a1 + 1])
    rx = sum(p[0] + p[1] for p in right[a0:a1 + 1])
    dark, light = (right, left) if rx > lx else (left, right)
    if shadow:
        doc.path(sides(axis[a0:a1 + 1], dark[a0:a1 + 1][::-1]), fill=look.sh(c))
    if look.style == 'variegated' and c == look.base:
        # cream stripes along the margins
        for e in (left, right):
            inner = [lerp2(e[j], axis[j], 0.42) for j in range(a0, n + 1)]
            doc.path(sides(e[a0:n + 1], inner[::-1]), fill='#f8e79a', fill_opacity=1.0)
    if midrib:
        doc.path(smooth(axis[a0:a1 + 1], closed=False), stroke=look.ol(c), stroke_width=1.4,
                 stroke_opacity=0.45)
    if extra:
        extra(c, left, right, axis)
    if hl:
        h0, h1 = int(n * 0.22), int(n * 0.7)
        hp = [lerp2(axis[j], light[j], 0.5) for j in range(h0, h1 + 1)]
        doc.path(smooth(hp, closed=False), stroke=look.hl(c), stroke_width=3, stroke_linecap='round',
                 opacity=0.8)
    if outline:
        doc.path(leaf_outline(lf), stroke=look.ol(c), stroke_width=outline)
    return c
