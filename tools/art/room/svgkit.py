"""Small drawing kit for the room and interface art.

Everything here writes plain SVG 1.1 that the game's SVG loader understands: paths, rects,
circles, ellipses, groups with transforms and simple gradients. Shapes get a gentle,
deterministic wobble so that outlines look drawn by hand rather than by a ruler.
"""

import math
import random


def _fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{_fmt(v)}"')
    return " ".join(out)


# --------------------------------------------------------------------------- colours

def _rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, int(round(c)))):02x}" for c in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def darker(c, t=0.25):
    """A darker shade of the same hue (towards cocoa, never black)."""
    return mix(c, "#3a2a1e", t)


def lighter(c, t=0.3):
    return mix(c, "#fffdf6", t)


# --------------------------------------------------------------------------- geometry

def smooth_closed(pts):
    """Closed Catmull-Rom spline through pts, as an SVG path string."""
    n = len(pts)
    d = [f"M{_fmt(pts[0][0])} {_fmt(pts[0][1])}"]
    for i in range(n):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{_fmt(c1[0])} {_fmt(c1[1])} {_fmt(c2[0])} {_fmt(c2[1])} "
                 f"{_fmt(p2[0])} {_fmt(p2[1])}")
    d.append("Z")
    return "".join(d)


def smooth_open(pts):
    n = len(pts)
    d = [f"M{_fmt(pts[0][0])} {_fmt(pts[0][1])}"]
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{_fmt(c1[0])} {_fmt(c1[1])} {_fmt(c2[0])} {_fmt(c2[1])} "
                 f"{_fmt(p2[0])} {_fmt(p2[1])}")
    return "".join(d)


def rrect(x, y, w, h, r, rng=None, amp=0.0, seg=60.0):
    """Rounded rectangle path; with rng/amp the straight edges bow gently, as drawn by hand.

    Corners are exact quarter circles so that nine-slice corners stay tidy."""
    r = min(r, w / 2, h / 2)
    k = 0.5523 * r
    d = [f"M{_fmt(x + r)} {_fmt(y)}"]

    def edge(ax, ay, bx, by, nx, ny):
        length = math.hypot(bx - ax, by - ay)
        if length < 0.5:
            return
        n = max(1, int(length // seg))
        amp_here = amp if length > 24 else 0.0
        for i in range(n):
            t0, t1 = i / n, (i + 1) / n
            j = rng.uniform(-amp_here, amp_here) if rng else 0.0
            mx = ax + (bx - ax) * (t0 + t1) / 2 + nx * j
            my = ay + (by - ay) * (t0 + t1) / 2 + ny * j
            ex, ey = ax + (bx - ax) * t1, ay + (by - ay) * t1
            d.append(f"Q{_fmt(mx)} {_fmt(my)} {_fmt(ex)} {_fmt(ey)}")

    def corner(x1, y1, x2, y2, x3, y3, x4, y4):
        d.append(f"C{_fmt(x1)} {_fmt(y1)} {_fmt(x2)} {_fmt(y2)} {_fmt(x3)} {_fmt(y3)}")

    edge(x + r, y, x + w - r, y, 0, -1)
    corner(x + w - r + k, y, x + w, y + r - k, x + w, y + r, 0, 0)
    edge(x + w, y + r, x + w, y + h - r, 1, 0)
    corner(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h, 0, 0)
    edge(x + w - r, y + h, x + r, y + h, 0, 1)
    corner(x + r - k, y + h, x, y + h - r + k, x, y + h - r, 0, 0)
    edge(x, y + h - r, x, y + r, -1, 0)
    corner(x, y + r - k, x + r - k, y, x + r, y, 0, 0)
    d.append("Z")
    return "".join(d)


def blob_pts(cx, cy, rx, ry, n=18, rng=None, amp=0.0, rot=0.0):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + (rng.uniform(-amp, amp) if rng else 0.0)
        px, py = rx * k * math.cos(a), ry * k * math.sin(a)
        cr, sr = math.cos(rot), math.sin(rot)
        pts.append((cx + px * cr - py * sr, cy + px * sr + py * cr))
    return pts


def blob(cx, cy, rx, ry, n=18, rng=None, amp=0.0, rot=0.0):
    return smooth_closed(blob_pts(cx, cy, rx, ry, n, rng, amp, rot))


def wline(x1, y1, x2, y2, rng=None, amp=1.0):
    """A slightly bowed hand-drawn line."""
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    dx, dy = x2 - x1, y2 - y1
    L = math.hypot(dx, dy) or 1
    j = rng.uniform(-amp, amp) if rng else 0
    mx += -dy / L * j
    my += dx / L * j
    return f"M{_fmt(x1)} {_fmt(y1)}Q{_fmt(mx)} {_fmt(my)} {_fmt(x2)} {_fmt(y2)}"


def poly_path(pts, closed=True):
    d = "M" + " L".join(f"{_fmt(x)} {_fmt(y)}" for x, y in pts)
    return d + ("Z" if closed else "")


def circle_path(cx, cy, r):
    """A circle as a path (two arcs), handy inside compound fill-rule shapes."""
    return (f"M{_fmt(cx - r)} {_fmt(cy)}A{_fmt(r)} {_fmt(r)} 0 1 0 {_fmt(cx + r)} {_fmt(cy)}"
            f"A{_fmt(r)} {_fmt(r)} 0 1 0 {_fmt(cx - r)} {_fmt(cy)}Z")


# --------------------------------------------------------------------------- document

class Svg:
    def __init__(self, w, h, seed=1):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.rng = random.Random(seed)
        self._gid = 0

    # raw
    def add(self, s):
        self.body.append(s)
        return self

    def gid(self, stem):
        self._gid += 1
        return f"{stem}{self._gid}"

    # elements
    def path(self, d, fill="none", stroke=None, sw=None, **kw):
        extra = {}
        sw = kw.pop("stroke_width", sw)
        kw.pop("stroke_linejoin", None)
        if stroke:
            extra = dict(stroke=stroke, stroke_width=sw or 4, stroke_linejoin="round",
                         stroke_linecap="round")
        self.body.append(f"<path {attrs(d=d, fill=fill, **extra, **kw)}/>")
        return self

    def shape(self, d, fill, line=None, sw=4, **kw):
        """A filled shape with an outline in a darker shade of its fill."""
        return self.path(d, fill=fill, stroke=line or darker(fill, 0.32), sw=sw, **kw)

    def rect(self, x, y, w, h, fill, rx=None, **kw):
        self.body.append(f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)}/>")
        return self

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=None, **kw):
        sw = kw.pop("stroke_width", sw)
        extra = dict(stroke=stroke, stroke_width=sw) if stroke else {}
        self.body.append(f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **extra, **kw)}/>")
        return self

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=None, **kw):
        sw = kw.pop("stroke_width", sw)
        extra = dict(stroke=stroke, stroke_width=sw) if stroke else {}
        self.body.append(
            f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **extra, **kw)}/>")
        return self

    def stroke(self, d, color, sw=4, **kw):
        self.body.append(f"<path {attrs(d=d, fill='none', stroke=color, stroke_width=sw, stroke_linecap='round', stroke_linejoin='round', **kw)}/>")
        return self

    def group(self, transform=None, **kw):
        self.body.append(f"<g {attrs(transform=transform, **kw)}>")
        return self

    def end(self):
        self.body.append("</g>")
        return self

    # gradients
    def linear(self, stops, x1, y1, x2, y2, units="userSpaceOnUse"):
        """Linear gradient in canvas coordinates (the loader needs user-space units)."""
        gid = self.gid("g")
        st = "".join(
            f'<stop offset="{_fmt(o)}" stop-color="{c}"' +
            (f' stop-opacity="{_fmt(a)}"' if a is not None else "") + "/>"
            for o, c, a in [(s + (None,))[:3] for s in stops])
        u = f' gradientUnits="{units}"' if units else ""
        self.defs.append(f'<linearGradient id="{gid}" x1="{_fmt(x1)}" y1="{_fmt(y1)}" '
                         f'x2="{_fmt(x2)}" y2="{_fmt(y2)}"{u}>{st}</linearGradient>')
        return f"url(#{gid})"

    def vgrad(self, y0, y1, stops):
        return self.linear(stops, 0, y0, 0, y1)

    def vrect(self, x, y, w, h, stops, **kw):
        """A rectangle filled with a vertical gradient over its own height."""
        return self.rect(x, y, w, h, self.vgrad(y, y + h, stops), **kw)

    def radial(self, stops, cx, cy, r, units="userSpaceOnUse"):
        """Radial gradient in canvas coordinates."""
        gid = self.gid("r")
        st = "".join(
            f'<stop offset="{_fmt(o)}" stop-color="{c}"' +
            (f' stop-opacity="{_fmt(a)}"' if a is not None else "") + "/>"
            for o, c, a in [(s + (None,))[:3] for s in stops])
        u = f' gradientUnits="{units}"' if units else ""
        self.defs.append(f'<radialGradient id="{gid}" cx="{_fmt(cx)}" cy="{_fmt(cy)}" '
                         f'r="{_fmt(r)}"{u}>{st}</radialGradient>')
        return f"url(#{gid})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n')
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
