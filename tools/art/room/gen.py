#!/usr/bin/env python3
"""Writes the room, interface, job and loading sprites into assets/sprites/.

usage: python3 tools/art/room/gen.py   (from anywhere; output is deterministic)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

import room  # noqa: E402

GROUPS = [("room", room)]
for extra in ("ui", "job", "loading", "ads"):
    try:
        GROUPS.append((extra, __import__(extra)))
    except ImportError:
        pass


def main():
    only = set(sys.argv[1:])
    for group, module in GROUPS:
        if only and group not in only:
            continue
        out = os.path.join(ROOT, "assets", "sprites", group)
        os.makedirs(out, exist_ok=True)
        names = module.build(out)
        print(f"{group}: {len(names)} files")


if __name__ == "__main__":
    main()
