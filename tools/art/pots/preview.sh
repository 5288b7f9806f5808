#!/usr/bin/env bash
# Rasterises the art with the game's own SVG loader and builds contact sheets in /tmp/potart/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../../.." && pwd)"
CHK="$ROOT/tools/svgcheck/svg2png"
[ -x "$CHK" ] || "$ROOT/tools/svgcheck/build.sh"
T=/tmp/potart
mkdir -p "$T"
sheet() { montage "$@" -tile 8x -geometry +8+8 -background '#f6ead2' ; }
what="${1:-all}"
if [ "$what" = all ] || [ "$what" = pots ]; then
  rm -f "$T"/pot*.png
  for f in "$ROOT"/assets/sprites/pots/pot*.svg; do b=$(basename "$f" .svg); "$CHK" "$f" "$T/$b.png" 215 110; done
  montage "$T"/pot*.png -tile 5x -geometry +6+6 -background '#f6ead2' "$T/sheet_pots.png"
fi
if [ "$what" = all ] || [ "$what" = soils ]; then
  for p in pot00 pot20; do
    "$CHK" "$ROOT/assets/sprites/pots/$p.svg" "$T/big_$p.png"
    for i in 0 1 2 3 4 5 6 7 8; do
      "$CHK" "$ROOT/assets/sprites/soils/soil$i.svg" "$T/soil$i.png"
      convert -size 860x480 xc:'#f6ead2' "$T/soil$i.png" -geometry +30+20 -composite \
        "$T/big_$p.png" -geometry +0+40 -composite -resize 50% "$T/comp_${p}_$i.png"
    done
  done
  montage "$T"/comp_pot00_*.png "$T"/comp_pot20_*.png -tile 3x -geometry +4+4 -background '#e8d3ad' "$T/sheet_soils.png"
fi
if [ "$what" = all ] || [ "$what" = items ]; then
  for f in "$ROOT"/assets/sprites/items/item*.svg; do b=$(basename "$f" .svg); "$CHK" "$f" "$T/$b.png"; done
  montage "$T"/item*.png -tile 7x -geometry +8+8 -background '#fffaf0' "$T/sheet_items.png"
fi
if [ "$what" = all ] || [ "$what" = coins ]; then
  "$CHK" "$ROOT/assets/sprites/coins/coin1.svg" "$T/coin1.png" 160 160
  "$CHK" "$ROOT/assets/sprites/coins/coin10.svg" "$T/coin10.png" 192 192
  "$CHK" "$ROOT/assets/sprites/coins/coin1.svg" "$T/coin1s.png"
  "$CHK" "$ROOT/assets/sprites/coins/coin10.svg" "$T/coin10s.png"
  montage "$T"/coin1.png "$T"/coin10.png "$T"/coin1s.png "$T"/coin10s.png -tile 4x -geometry +8+8 -background '#f6ead2' "$T/sheet_coins.png"
fi
if [ "$what" = all ] || [ "$what" = howto ]; then
  for f in "$ROOT"/assets/sprites/howto/howto*.svg; do b=$(basename "$f" .svg); "$CHK" "$f" "$T/$b.png" 380 230; done
  montage "$T"/howto*.png -tile 3x -geometry +6+6 -background '#fffaf0' "$T/sheet_howto.png"
fi
echo "sheets in $T"
