#!/usr/bin/env bash
# One picture of the twenty kinds, each normal beside its rare, at the size a grown cactus has
# in the 540 x 960 window, named as the shop names them: the check that every kind and every
# rare is told apart at a glance.
# usage: tools/art/cacti/lineup.sh [OUT.png]   (default /tmp/cactiart/lineup.png)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../../.."
out="${1:-/tmp/cactiart/lineup.png}"
svg2png="$here/../../svgcheck/svg2png"
[ -x "$svg2png" ] || "$here/../../svgcheck/build.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
font="$(fc-match -f '%{file}' 'Motoya L Maruberi:lang=ja' 2>/dev/null || true)"
[ -n "$font" ] || font="$(fc-match -f '%{file}' ':lang=ja')"
mapfile -t names < <(python3 -c "
import json, sys
rows = json.load(open('$root/assets/tables/saboten.json'))['sheets'][0]['list']
print('\n'.join(r['name'] for r in rows))")
tiles=()
for i in $(seq 0 19); do
  n=$(printf '%02d' "$i")
  # 80 x 100 px: a cactus of size 1 (drawn at about scale 1), halved by the 540-wide window
  "$svg2png" "$root/assets/sprites/cacti/kind$n.svg" "$work/k$n.png" 80 100
  "$svg2png" "$root/assets/sprites/cacti/kind${n}_rare.svg" "$work/r$n.png" 80 100
  convert "$work/k$n.png" "$work/r$n.png" -background '#f6ead2' +append "$work/t$n.png"
  tiles+=(-label "${names[$i]}" "$work/t$n.png")
done
montage "${tiles[@]}" -tile 5x4 -geometry +10+10 -background '#f6ead2' -font "$font" -pointsize 15 \
  -fill '#4a3b2f' "$out"
echo "$out"
