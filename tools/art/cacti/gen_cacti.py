#!/usr/bin/env python3
"""Writes every cactus sprite of madobe into assets/sprites/cacti/.

usage: python3 tools/art/cacti/gen_cacti.py [--out DIR]
Deterministic: the same run always writes the same files.
"""
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the tools folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from draw import Doc  # noqa: E402
from looks import Look  # noqa: E402
from shapes import sparkles  # noqa: E402
import kinds  # noqa: E402
import extras  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'assets', 'sprites', 'cacti'))


def draw_kind(n, rare):
    k = kinds.KINDS[n]
    look = Look(k['base'], k['rare'] if rare else None, **k['look'])
    doc = Doc(160, 200)
    doc.comment('madobe cactus kind %02d%s: %s' % (n, ' (rare)' if rare else '', k['en']))
    k['fn'](doc, look, random.Random(1000 + n))
    if rare:
        sparkles(doc, k['sparkle'])
    return doc.svg()


def main(argv):
    out = OUT
    if '--out' in argv:
        out = argv[argv.index('--out') + 1]
    os.makedirs(out, exist_ok=True)
    written = []
    for n in sorted(kinds.KINDS):
        for rare in (False, True):
            name = 'kind%02d%s.svg' % (n, '_rare' if rare else '')
            with open(os.path.join(out, name), 'w') as fh:
                fh.write(draw_kind(n, rare))
            written.append(name)
    written += extras.write_all(out)
    print('wrote %d files into %s' % (len(written), out))


if __name__ == '__main__':
    main(sys.argv[1:])
