"""The main screen's room: wall with window and sill, curtains, cat, barrier, can, drops."""

import math

from svgkit import Svg, blob, blob_pts, circle_path, darker, lighter, mix, poly_path, rrect, \
    smooth_closed, smooth_open, wline

WALL = "#f6ead2"
WALL_SHADE = "#cdb48a"
WALL_MOTIF = "#ecdcbd"
SILL = "#e8d3ad"
WOOD = "#b98a5e"
WOOD_DK = "#8c6240"
WOOD_LT = "#d2a678"
SKY_TOP = "#bfe3f5"
SKY_LOW = "#e9f6fb"
COCOA = "#4a3b2f"


def wallpaper(s, x0, y0, x1, y1, skip=(), step=(120, 112), seed=7):
    """A quiet repeating motif of tiny sprigs and dots, skipping the given boxes."""
    rng = s.rng
    sx, sy = step
    row = 0
    y = y0 + sy / 2
    while y < y1:
        x = x0 + (sx / 2 if row % 2 else 0) + 20
        while x < x1:
            inside = any(a - 20 <= x <= c + 20 and b - 20 <= y <= d + 20 for a, b, c, d in skip)
            if not inside:
                jx, jy = rng.uniform(-6, 6), rng.uniform(-5, 5)
                if (row + int(x // sx)) % 2 == 0:
                    rot = rng.uniform(-25, 25)
                    s.group(transform=f"translate({x + jx:.1f} {y + jy:.1f}) rotate({rot:.1f})")
                    s.stroke("M0 12 Q1 0 0 -12", WALL_MOTIF, 3)
                    s.path("M0 2 Q-10 -2 -12 -10 Q-3 -9 0 2Z", fill=WALL_MOTIF)
                    s.path("M0 -4 Q9 -8 11 -16 Q2 -15 0 -4Z", fill=WALL_MOTIF)
                    s.end()
                else:
                    s.circle(x + jx, y + jy, 4.5, fill=WALL_MOTIF)
                    s.circle(x + jx + 9, y + jy + 6, 2.5, fill=WALL_MOTIF)
            x += sx
        y += sy
        row += 1


def cloud(s, cx, cy, k=1.0, alpha=0.95):
    puffs = [(-60, 8, 30), (-28, -12, 38), (14, -22, 44), (52, -4, 34), (78, 12, 24),
             (-8, 12, 34), (36, 14, 30)]
    s.group(transform=f"translate({cx} {cy}) scale({k})")
    for dx, dy, r in puffs:
        s.circle(dx + 4, dy + 9, r, fill="#d3eaf6", opacity=0.8)
    for dx, dy, r in puffs:
        s.circle(dx, dy, r, fill="#ffffff", opacity=alpha)
    s.ellipse(-2, -24, 26, 10, fill="#ffffff")
    s.end()


def house(s, x, y, w, h, roof, wall="#f4ebdf"):
    """A tiny far-away house: wall box and a pitched roof, hazy colours."""
    s.rect(x, y - h, w, h, wall, rx=2)
    s.path(poly_path([(x - 6, y - h + 2), (x + w / 2, y - h - h * 0.75), (x + w + 6, y - h + 2)]),
           fill=roof, stroke=roof, stroke_width=3, stroke_linejoin="round")
    s.rect(x + w * 0.3, y - h * 0.62, w * 0.22, h * 0.28, "#cfe2ee", rx=1.5)


def wall():
    s = Svg(1080, 1920, seed=11)
    rng = s.rng
    s.rect(0, 0, 1080, 1920, WALL)
    wallpaper(s, 0, 0, 1080, 1920, skip=[(84, 140, 996, 1330)])
    # light from the window falls softly on the wall, the ceiling corner is a little darker
    s.vrect(0, 0, 1080, 220, [(0, WALL_SHADE, 0.45), (1, WALL_SHADE, 0)])
    s.vrect(0, 1300, 1080, 620, [(0, WALL_SHADE, 0.0), (1, WALL_SHADE, 0.22)])

    # ---- the window
    X0, Y0, X1, Y1 = 90, 150, 990, 1140
    gx0, gy0, gx1, gy1 = 138, 198, 942, 1090
    # the wall's reveal throws a soft shadow down and right
    s.path(rrect(X0 + 10, Y0 + 14, X1 - X0, Y1 - Y0, 24), fill=WALL_SHADE, opacity=0.35)
    # glass: morning sky, a far hill line with roofs, and hazy trees low down
    s.vrect(gx0, gy0, gx1 - gx0, gy1 - gy0, [(0, SKY_TOP), (0.55, "#d9eff9"), (1, SKY_LOW)])
    s.circle(820, 300, 140,
             s.radial([(0, "#fff6d6", 0.85), (0.5, "#fdf3d8", 0.35), (1, "#fdf3d8", 0)],
                      820, 300, 140))
    cloud(s, 270, 470, 1.15)
    cloud(s, 820, 600, 0.9)
    cloud(s, 560, 262, 0.55, 0.9)
    cloud(s, 230, 760, 0.6, 0.8)
    # far hills
    far = [(gx0, 720), (220, 700), (330, 676), (450, 690), (560, 712), (660, 694), (780, 664),
           (880, 680), (gx1, 700), (gx1, gy1), (gx0, gy1)]
    s.path(smooth_open(far[:-2]) + f"L{gx1} {gy1}L{gx0} {gy1}Z", fill="#cfe6e0")
    # roofline of a little town
    hx = gx0 + 6
    roofs = ["#e9bfa8", "#c9d6e6", "#e4c99a", "#d8b4bd", "#bfd3c4"]
    i = 0
    while hx < gx1 - 30:
        w = rng.uniform(34, 58)
        h = rng.uniform(26, 44)
        base = 760 + rng.uniform(-6, 8)
        house(s, hx, base, w, h, roofs[i % len(roofs)])
        hx += w + rng.uniform(10, 34)
        i += 1
    near = [(gx0, 770), (260, 756), (400, 768), (520, 752), (650, 766), (800, 750), (gx1, 762)]
    s.path(smooth_open(near) + f"L{gx1} {gy1}L{gx0} {gy1}Z", fill="#c2ddc8")
    for k in range(16):
        tx = gx0 + 20 + k * 52 + rng.uniform(-10, 10)
        ty = 780 + rng.uniform(-8, 10)
        s.path(blob(tx, ty, rng.uniform(24, 34), rng.uniform(20, 28), 10, rng, 0.08),
               fill="#b3d4ba")
    s.vrect(gx0, 800, gx1 - gx0, gy1 - 800, [(0, "#b3d4ba"), (1, "#cfe4d3")])
    # haze so the landscape stays quiet behind the plants
    s.vrect(gx0, 640, gx1 - gx0, gy1 - 640, [(0, SKY_LOW, 0), (1, SKY_LOW, 0.55)])
    # glass reflections, kept to the right-hand side
    s.path(poly_path([(840, 380), (900, 380), (800, 520), (740, 520)]), fill="#ffffff",
           opacity=0.28)
    s.path(poly_path([(905, 400), (925, 400), (840, 520), (820, 520)]), fill="#ffffff",
           opacity=0.22)
    # inner shadow of the frame on the glass (top and left)
    s.path(f"M{gx0} {gy1}L{gx0} {gy0}L{gx1} {gy0}L{gx1 - 16} {gy0 + 16}L{gx0 + 16} {gy0 + 16}"
           f"L{gx0 + 16} {gy1}Z", fill="#8cb3c7", opacity=0.28)
    # the frame itself: a ring over the edges of the picture in the glass
    ring = rrect(X0, Y0, X1 - X0, Y1 - Y0, 22, rng, 1.2, 80) + \
        f"M{gx0} {gy0}L{gx0} {gy1}L{gx1} {gy1}L{gx1} {gy0}Z"
    s.path(ring, fill=WOOD, stroke=WOOD_DK, stroke_width=5, fill_rule="evenodd")
    # transom bar with three small panes above it
    ty0, ty1 = 338, 362
    s.path(rrect(gx0 - 4, ty0, gx1 - gx0 + 8, ty1 - ty0, 6), fill=WOOD, stroke=WOOD_DK,
           stroke_width=4)
    s.stroke(f"M{gx0 + 4} {ty0 + 6}L{gx1 - 4} {ty0 + 6}", WOOD_LT, 4)
    s.rect(gx0, ty1, gx1 - gx0, 12, "#8cb3c7", opacity=0.25)
    for bx in (404, 676):
        s.path(rrect(bx - 11, gy0 - 4, 22, ty0 - gy0 + 8, 5), fill=WOOD, stroke=WOOD_DK,
               stroke_width=4)
        s.stroke(f"M{bx - 4} {gy0 + 4}L{bx - 4} {ty0 - 2}", WOOD_LT, 4)
    # frame: glass edge outline, highlight along the top and left, shadow at the bottom rail
    s.path(f"M{gx0} {gy0}L{gx1} {gy0}L{gx1} {gy1}L{gx0} {gy1}Z", stroke=WOOD_DK, sw=4)
    s.stroke(f"M{X0 + 14} {Y1 - 30}L{X0 + 14} {Y0 + 20}Q{X0 + 14} {Y0 + 12} {X0 + 24} {Y0 + 12}"
             f"L{X1 - 24} {Y0 + 12}", WOOD_LT, 6)
    s.stroke(f"M{X1 - 14} {Y0 + 30}L{X1 - 14} {Y1 - 20}", darker(WOOD, 0.12), 6)
    # bottom rail
    s.rect(X0 + 6, gy1 + 2, X1 - X0 - 12, 36, darker(WOOD, 0.05))
    s.stroke(f"M{gx0 - 20} {gy1 + 12}L{gx1 + 20} {gy1 + 12}", WOOD_LT, 4)
    # a couple of nail heads for a hand-made feel
    for nx, ny in ((X0 + 24, Y0 + 26), (X1 - 24, Y0 + 26)):
        s.circle(nx, ny, 5, fill=darker(WOOD, 0.2))
        s.circle(nx - 1.5, ny - 1.5, 2, fill=WOOD_LT)

    # ---- curtain rod, just above the frame so the top strip stays free for the labels
    s.path(rrect(30, 124, 1020, 18, 9), fill=WOOD, stroke=WOOD_DK, stroke_width=4)
    s.stroke("M44 129L1036 129", WOOD_LT, 4)
    for fx in (26, 1054):
        s.circle(fx, 133, 20, fill=WOOD, stroke=WOOD_DK, stroke_width=4)
        s.circle(fx - 6, 127, 6, fill=WOOD_LT)

    # ---- the sill: top surface, rounded front edge, front face, shadow on the wall
    top0, top1, face1 = 1124, 1198, 1266
    s.vrect(0, face1 - 4, 1080, 60, [(0, WALL_SHADE, 0.7), (1, WALL_SHADE, 0)])
    s.vrect(-10, top0, 1100, top1 - top0, [(0, "#e2cba2"), (0.35, "#efdcb9"), (1, "#f4e4c5")])
    # faint grain on the top surface
    for k in range(9):
        y = top0 + 14 + k * 7 + rng.uniform(-2, 2)
        x = rng.uniform(-40, 700)
        s.stroke(wline(x, y, x + rng.uniform(180, 420), y + rng.uniform(-1.5, 1.5), rng, 1.5),
                 "#e3cda5", 2.5)
    s.stroke(f"M-10 {top0 + 1}L1090 {top0 + 1}", WALL_SHADE, 5)
    s.vrect(-10, top1, 1100, face1 - top1, [(0, "#e6cfa6"), (1, "#d9bf93")])
    s.stroke(f"M-10 {top1 + 2}L1090 {top1 + 2}", "#fbf1de", 6)
    s.stroke(f"M-10 {top1 - 3}L1090 {top1 - 3}", "#c8ab7d", 3, opacity=0.7)
    s.stroke(f"M-10 {face1}L1090 {face1}", "#b99c6f", 5)
    s.rect(-10, face1 - 14, 1100, 10, "#cfb285", opacity=0.5)
    return s


# --------------------------------------------------------------------------- curtains

def curtain(left=True):
    """Soft cotton curtain tied back with a ribbon; drawn hanging from the rod's rings."""
    W, H = 270, 1060
    s = Svg(W, H, seed=21 if left else 22)
    fab, fab_dk, fab_lt = "#f7d9c9", "#d9a58c", "#fdeee4"
    # outer edge near the wall side (x small for the left curtain), inner edge sweeps in
    # towards the tie at y 700, then flares out to the hem
    def mirror(pts):
        return pts if left else [(W - x, y) for x, y in pts]

    top_y = 40
    outline = [(18, top_y), (70, top_y + 4), (130, top_y), (190, top_y + 4), (246, top_y),
               (238, 180), (200, 360), (112, 530), (98, 560), (118, 630), (186, 790),
               (236, 1022), (180, 1036), (120, 1026), (64, 1036), (20, 1028), (16, 820),
               (22, 560), (16, 420), (14, 240)]
    pts = mirror(outline)
    s.path(smooth_closed(pts), fill=fab, stroke=fab_dk, stroke_width=4,
           stroke_linejoin="round")
    # folds: soft darker bands that gather at the tie and fan out again
    folds = [[(64, 60), (62, 320), (44, 560), (40, 1010)],
             [(124, 60), (110, 300), (60, 560), (96, 1018)],
             [(188, 60), (168, 280), (78, 560), (160, 1012)]]
    for f in folds:
        f = mirror(f)
        s.stroke(smooth_open(f), fab_dk, 9, opacity=0.3)
    # one highlight along a fold
    hl = mirror([(94, 70), (88, 320), (52, 560), (70, 1000)])
    s.stroke(smooth_open(hl), fab_lt, 10, opacity=0.9)
    # stitched hem
    hem = mirror([(22, 998), (226, 994)])
    s.stroke(f"M{hem[0][0]} {hem[0][1]}L{hem[1][0]} {hem[1][1]}", "#e3b29b", 4,
             stroke_dasharray="10 10")
    # rings on the rod
    for rx in (30, 90, 150, 210):
        cx = rx if left else W - rx
        s.circle(cx + (10 if left else -10), 24, 14, stroke=darker("#b98a5e", 0.2), sw=5)
    # the tie-back ribbon and its bow
    tx = 58 if left else W - 58
    s.path(blob(tx, 560, 54, 18, 14, s.rng, 0.04), fill="#9fc3a2", stroke="#6f9474",
           stroke_width=4)
    bx = tx + (30 if left else -30)
    for sgn in (-1, 1):
        s.path(f"M{bx} 560 Q{bx + sgn * 34} 528 {bx + sgn * 40} 548 Q{bx + sgn * 40} 578 "
               f"{bx} 712Z", fill="#a9cdab", stroke="#6f9474", stroke_width=4)
    s.path(f"M{bx - 6} 564 Q{bx - 18} 608 {bx - 10} 638", stroke="#6f9474", sw=9)
    s.path(f"M{bx + 6} 564 Q{bx + 14} 604 {bx + 22} 630", stroke="#6f9474", sw=9)
    s.path(f"M{bx - 6} 564 Q{bx - 18} 608 {bx - 10} 638", stroke="#a9cdab", sw=4)
    s.path(f"M{bx + 6} 564 Q{bx + 14} 604 {bx + 22} 630", stroke="#a9cdab", sw=4)
    s.circle(bx, 560, 10, fill="#9fc3a2", stroke="#6f9474", sw=4)
    return s


# --------------------------------------------------------------------------- cat

def cat():
    """A round ginger cat sitting on the sill, facing the viewer, tail curled in front.

    Anchor: bottom centre (150, 250) is where it sits on the sill."""
    s = Svg(300, 260, seed=31)
    fur, fur_dk, stripe = "#f2bd7f", "#c98a52", "#e3a264"
    cream, pink, eye = "#fff4e4", "#f2a6a0", COCOA
    # shadow on the sill
    s.ellipse(150, 248, 112, 11, fill="#8c6240", opacity=0.18)
    # tail behind-right curling round to the front
    s.path("M208 236 Q270 230 268 180 Q266 140 238 132", stroke=fur_dk, sw=30)
    s.path("M208 236 Q270 230 268 180 Q266 140 238 132", stroke=fur, sw=22)
    s.path("M262 168 Q268 150 254 138", stroke=stripe, sw=8)
    # body: a soft pear
    body = "M150 112 C206 112 232 170 228 214 C226 240 200 248 150 248 C100 248 74 240 72 214 " \
           "C68 170 94 112 150 112Z"
    s.path(body, fill=fur, stroke=fur_dk, stroke_width=4)
    # chest bib
    s.path("M150 132 C178 132 188 176 180 210 C172 236 128 236 120 210 C112 176 122 132 150 132Z",
           fill=cream)
    # body shadow on the right side
    s.path("M212 160 C226 184 228 214 222 232 C212 244 196 246 188 246 C206 222 210 190 212 160Z",
           fill=fur_dk, opacity=0.3)
    # back stripes
    for y in (150, 170):
        s.stroke(f"M84 {y + 12} Q94 {y} 104 {y + 6}", stripe, 7)
        s.stroke(f"M216 {y + 12} Q206 {y} 196 {y + 6}", stripe, 7)
    # front of the tail wrapping round under the paws, tip curling up
    s.path("M214 236 Q176 254 120 246 Q96 242 92 226", stroke=fur_dk, sw=26)
    s.path("M214 236 Q176 254 120 246 Q96 242 92 226", stroke=fur, sw=18)
    s.path("M104 240 Q94 236 92 226", stroke=stripe, sw=12)
    # front paws
    for px in (126, 174):
        s.path(blob(px, 238, 20, 12, 12), fill=cream, stroke=fur_dk, stroke_width=4)
        s.stroke(f"M{px - 5} 234L{px - 5} 244M{px + 5} 234L{px + 5} 244", "#e5cdb0", 3)
    # head
    s.path("M90 52 L86 18 Q88 8 98 12 L130 34Z", fill=fur, stroke=fur_dk, stroke_width=4)
    s.path("M210 52 L214 18 Q212 8 202 12 L170 34Z", fill=fur, stroke=fur_dk, stroke_width=4)
    s.path("M96 42 L95 24 L116 36Z", fill=pink)
    s.path("M204 42 L205 24 L184 36Z", fill=pink)
    head = "M150 26 C202 26 226 52 226 86 C226 122 194 140 150 140 C106 140 74 122 74 86 " \
           "C74 52 98 26 150 26Z"
    s.path(head, fill=fur, stroke=fur_dk, stroke_width=4)
    # forehead stripes and a highlight on the head
    for dx in (-14, 0, 14):
        s.stroke(f"M{150 + dx} 30 L{150 + dx * 0.8} 46", stripe, 6)
    s.ellipse(112, 56, 18, 9, fill="#fbd8ab", opacity=0.9)
    # muzzle
    s.path("M150 92 C170 90 186 100 184 114 C182 128 164 132 150 126 C136 132 118 128 116 114 "
           "C114 100 130 90 150 92Z", fill=cream)
    # eyes: happy and round
    for ex in (118, 182):
        s.ellipse(ex, 88, 10, 12, fill=eye)
        s.circle(ex + 3, 84, 3.5, fill="#ffffff")
    # cheeks
    s.ellipse(100, 110, 13, 8, fill=pink, opacity=0.55)
    s.ellipse(200, 110, 13, 8, fill=pink, opacity=0.55)
    # nose and mouth
    s.path("M143 100 L157 100 L150 108Z", fill="#e98b86", stroke="#d27a74", stroke_width=3)
    s.stroke("M150 108 Q150 116 142 118 M150 108 Q150 116 158 118", "#b07a55", 3)
    # whiskers
    for sgn in (-1, 1):
        x0 = 150 + sgn * 44
        s.stroke(f"M{x0} 108 L{x0 + sgn * 34} 102 M{x0} 115 L{x0 + sgn * 36} 117",
                 "#c9a27c", 2.5)
    return s


def cat_barrier():
    """A little picket fence with a round sign: a paw inside a circle with a bar."""
    s = Svg(200, 200, seed=41)
    rng = s.rng
    wood, wood_dk = "#d9b48a", "#a97e55"
    s.ellipse(100, 188, 84, 8, fill="#8c6240", opacity=0.18)
    # pickets
    for i, px in enumerate((36, 68, 132, 164)):
        h = 104 + (i % 2) * 10
        top = 186 - h
        d = f"M{px - 12} 186 L{px - 12} {top + 12} L{px} {top} L{px + 12} {top + 12} L{px + 12} 186Z"
        s.path(d, fill=wood, stroke=wood_dk, stroke_width=4)
        s.stroke(f"M{px - 5} {top + 16} L{px - 5} 178", lighter(wood, 0.4), 3)
    # rails
    for y in (120, 160):
        s.path(rrect(16, y, 168, 14, 6, rng, 0.6), fill=wood, stroke=wood_dk, stroke_width=4)
    # sign post and board
    s.path(rrect(92, 70, 16, 118, 5), fill=darker(wood, 0.1), stroke=wood_dk, stroke_width=4)
    s.circle(100, 66, 50, fill="#fffaf0", stroke="#c8614a", sw=9)
    s.circle(100, 66, 56, stroke=wood_dk, sw=3)
    # paw
    s.ellipse(100, 76, 17, 14, fill="#c9a27c")
    for dx, dy in ((-20, 54), (-7, 46), (7, 46), (20, 54)):
        s.ellipse(100 + dx, dy, 7, 8.5, fill="#c9a27c")
    # the bar across
    s.stroke("M66 32 L134 100", "#c8614a", 9)
    s.ellipse(84, 40, 10, 5, fill="#ffffff", opacity=0.8, transform="rotate(-30 84 40)")
    return s


# --------------------------------------------------------------------------- watering can

def zyouro():
    """A sky-blue tin watering can, spout pointing left; pivot near the handle (206, 88)."""
    s = Svg(300, 240, seed=51)
    tin, tin_dk, tin_lt = "#86bede", "#4f86ab", "#c6e4f3"
    # handle: a loop over the top right
    s.path("M150 84 Q160 26 214 26 Q270 26 270 90 Q270 132 246 150", stroke=tin_dk, sw=24)
    s.path("M150 84 Q160 26 214 26 Q270 26 270 90 Q270 132 246 150", stroke=tin, sw=15)
    s.path("M172 50 Q186 36 212 36", stroke=tin_lt, sw=5)
    # spout from the lower left of the body up to the rose
    spout = "M118 176 L60 96 Q54 88 46 92 L40 98 Q36 104 42 110 L100 196Z"
    s.path(spout, fill=tin, stroke=tin_dk, stroke_width=4)
    s.stroke("M108 172 L58 104", tin_lt, 5)
    # sprinkler rose
    s.group(transform="rotate(-38 40 86)")
    s.path(rrect(20, 62, 44, 48, 14), fill=tin, stroke=tin_dk, stroke_width=4)
    s.ellipse(26, 86, 10, 22, fill="#a8d2ea", stroke=tin_dk, stroke_width=4)
    for dy in (-10, 0, 10):
        s.circle(26, 86 + dy, 2.6, fill=tin_dk)
    s.end()
    # body: a rounded drum
    body = "M118 92 C118 80 136 74 186 74 C236 74 254 80 254 92 L258 198 C258 214 236 222 " \
           "186 222 C136 222 114 214 114 198Z"
    s.path(body, fill=tin, stroke=tin_dk, stroke_width=4.5)
    # top opening rim
    s.ellipse(186, 88, 66, 13, fill="#6fa8cc", stroke=tin_dk, stroke_width=4)
    s.ellipse(186, 92, 50, 7, fill="#5a93b8")
    # one highlight, one shadow
    s.path("M134 110 C132 140 132 170 136 196", stroke=tin_lt, sw=10)
    s.path("M236 104 C242 140 242 176 238 206 C230 212 222 214 214 216 C226 180 226 140 "
           "224 104Z", fill=tin_dk, opacity=0.28)
    # a band and a small flower decal
    s.path("M116 182 C140 192 232 192 256 182", stroke=tin_dk, sw=4)
    for k in range(5):
        a = math.radians(k * 72 - 90)
        s.circle(184 + 12 * math.cos(a), 134 + 12 * math.sin(a), 9, fill="#fff6e6")
    s.circle(184, 134, 7, fill="#f2a08a")
    # rivet at the handle joint
    s.circle(246, 150, 6, fill=tin_dk)
    return s


def drop():
    s = Svg(40, 56, seed=61)
    d = "M20 5 C26 18 35 27 35 37 C35 46 28 52 20 52 C12 52 5 46 5 37 C5 27 14 18 20 5Z"
    s.path(d, fill="#8fd0f0", stroke="#4f9cc8", stroke_width=3.5)
    s.path("M12 34 C12 28 15 24 18 20", stroke="#e8f7fd", sw=4)
    s.path("M27 40 C27 45 24 47 21 48", stroke="#6cb6de", sw=3)
    return s


def water_splash():
    """A little crown of droplets for where the water lands (anchor bottom centre)."""
    s = Svg(140, 80, seed=71)
    s.ellipse(70, 66, 52, 9, fill="#8fd0f0", opacity=0.45)
    for ang, r, k in ((-150, 44, 0.8), (-118, 50, 1.0), (-90, 40, 1.1), (-62, 50, 1.0),
                      (-30, 44, 0.8)):
        a = math.radians(ang)
        cx, cy = 70 + r * math.cos(a), 62 + r * math.sin(a)
        s.group(transform=f"translate({cx:.1f} {cy:.1f}) rotate({ang + 90}) scale({k})")
        s.path("M0 -12 C4 -5 8 -1 8 4 C8 9 4 12 0 12 C-4 12 -8 9 -8 4 C-8 -1 -4 -5 0 -12Z",
               fill="#8fd0f0", stroke="#4f9cc8", stroke_width=2.5)
        s.circle(-2.5, 3, 2, fill="#e8f7fd")
        s.end()
    return s


def build(out):
    files = {
        "wall.svg": wall(),
        "curtain_left.svg": curtain(True),
        "curtain_right.svg": curtain(False),
        "cat.svg": cat(),
        "cat_barrier.svg": cat_barrier(),
        "zyouro.svg": zyouro(),
        "drop.svg": drop(),
        "water_splash.svg": water_splash(),
    }
    for name, svg in files.items():
        svg.save(f"{out}/{name}")
    return list(files)
