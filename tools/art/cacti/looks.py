"""Colour looks: the normal greens of a kind and the four rare recolourings."""
from draw import mix

CREAM_SPINE = '#f7eecb'
PASTELS = ['#f6b3c4', '#f8cf9c', '#f3e79a', '#bfe5a6', '#a9d7ea', '#cbb8ec']
PEARLS = ['#f6f0fa', '#ece0f4', '#fbe6ee', '#e2f2f0', '#fbf3e2']
GOLDS = ['#f1bf4b', '#f6d168']
VARIEGATED_CREAM = '#f8e79a'


def _warm(c):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return r > g


class Look:
    """How one drawing is coloured.

    `style` is None for the normal plant, else 'gold', 'pearl', 'rainbow' or 'variegated'.
    Every body part asks `part(i)` for its fill; outlines and shadows are derived from it.
    """

    def __init__(self, base, style=None, spine=CREAM_SPINE, alts=None, cream_every=(1, 0)):
        self.base = base
        self.style = style
        self.alts = alts or [base]
        self.cream_every = cream_every  # variegated: part i is cream when i % a == b
        self.rare = style is not None
        if style == 'gold':
            self.spine = '#fffbe8'
        elif style == 'pearl':
            self.spine = '#f3c9d6'
        elif style == 'rainbow':
            self.spine = '#fffdf6'
        else:
            self.spine = spine

    def part(self, i):
        s = self.style
        if s == 'gold':
            return GOLDS[i % 2]
        if s == 'pearl':
            return PEARLS[i % len(PEARLS)]
        if s == 'rainbow':
            return PASTELS[i % len(PASTELS)]
        if s == 'variegated':
            a, b = self.cream_every
            if a and i % a == b:
                return VARIEGATED_CREAM
        return self.alts[i % len(self.alts)]

    # outline, shadow and highlight of a fill
    def ol(self, c):
        s = self.style
        if s == 'gold':
            return mix(c, '#7a4a12', 0.55)
        if s == 'pearl':
            return mix(c, '#6d5a7c', 0.58)
        if s == 'rainbow':
            return mix(c, '#4a3552', 0.5)
        if c == VARIEGATED_CREAM:
            return mix(self.base, '#1f3326', 0.45)
        return mix(c, '#5a2418' if _warm(c) else '#1f3326', 0.5)

    def sh(self, c):
        s = self.style
        if s == 'gold':
            return mix(c, '#b8741e', 0.35)
        if s == 'pearl':
            return mix(c, '#b9a6c9', 0.42)
        if s == 'rainbow':
            return mix(c, '#8c6fa0', 0.28)
        return mix(c, '#6a2a1c' if _warm(c) else '#34502a', 0.28)

    def hl(self, c):
        return mix(c, '#fffdf2', 0.45)

    @property
    def outline(self):
        return self.ol(self.part(0) if self.style else self.base)

    @property
    def shadow_tone(self):
        s = self.style
        if s == 'gold':
            return '#a8621a'
        if s == 'pearl':
            return '#8a74a8'
        if s == 'rainbow':
            return '#7a5c98'
        return '#6a2418' if _warm(self.base) else '#2a4020'
