#!/usr/bin/env python3
"""Reports sprites whose paint touches the left, right or top edge of the view box (rendered PNGs)."""
import subprocess
import sys

for png in sys.argv[1:]:
    w, h = map(int, subprocess.check_output(['identify', '-format', '%w %h', png]).split())
    bad = []
    for name, geom in (('left', '2x%d+0+0' % h), ('right', '2x%d+%d+0' % (h, w - 2)), ('top', '%dx2+0+0' % w)):
        m = subprocess.check_output(['convert', png, '-alpha', 'extract', '-crop', geom, '+repage',
                                     '-format', '%[fx:maxima]', 'info:']).decode()
        if float(m) > 0.05:
            bad.append(name)
    if bad:
        print(png, ' '.join(bad))
