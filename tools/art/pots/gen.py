#!/usr/bin/env python3
"""Writes the pot, soil, shop item, coin and how-to pictures into assets/sprites/.

    python3 tools/art/pots/gen.py                 # everything
    python3 tools/art/pots/gen.py pots soils      # only some groups (pots soils items coins howto)

Deterministic: the same files on every run.
"""

import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))
OUT = os.path.join(ROOT, 'assets', 'sprites')


def write(group, name, svg):
    d = os.path.join(OUT, group)
    os.makedirs(d, exist_ok=True)
    svg.save(os.path.join(d, name + '.svg'))


def gen_pots():
    import pots
    for i in range(len(pots.POTS)):
        write('pots', 'pot%02d' % i, pots.draw_pot(i))


def gen_soils():
    import soils
    for i in range(9):
        write('soils', 'soil%d' % i, soils.draw_soil(i))


def gen_items():
    import items
    for i in range(21):
        write('items', 'item%02d' % i, items.draw_item(i))


def gen_coins():
    import coins
    write('coins', 'coin1', coins.coin1())
    write('coins', 'coin10', coins.coin10())


def gen_howto():
    import howto
    for i in range(9):
        write('howto', 'howto%d' % i, howto.draw_page(i))
    write('howto', 'tray', howto.tray())


GROUPS = {'pots': gen_pots, 'soils': gen_soils, 'items': gen_items, 'coins': gen_coins, 'howto': gen_howto}

if __name__ == '__main__':
    names = sys.argv[1:] or list(GROUPS)
    for n in names:
        GROUPS[n]()
        print('wrote', n)
