#!/usr/bin/env bash
# Rasterises the cactus sprites with the game's own loader and builds contact sheets.
# usage: tools/art/cacti/preview.sh [OUTDIR]   (default /tmp/cactiart/sheets)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$here/../../../assets/sprites/cacti"
out="${1:-/tmp/cactiart/sheets}"
svg2png="$here/../../svgcheck/svg2png"
[ -x "$svg2png" ] || "$here/../../svgcheck/build.sh"
mkdir -p "$out/png1" "$out/png2" "$out/small" "$out/dry"
bg='#f6ead2'
for f in "$src"/*.svg; do
  b="$(basename "$f" .svg)"
  "$svg2png" "$f" "$out/png1/$b.png"
done
# 2x renders
for f in "$src"/kind*.svg; do b="$(basename "$f" .svg)"; "$svg2png" "$f" "$out/png2/$b.png" 320 400; done
for f in "$src"/flower*.svg; do [ -e "$f" ] || continue; b="$(basename "$f" .svg)"; "$svg2png" "$f" "$out/png2/$b.png" 128 128; done
for f in "$src"/sprout*.svg "$src"/circle_line.svg; do [ -e "$f" ] || continue; b="$(basename "$f" .svg)"; "$svg2png" "$f" "$out/png2/$b.png" 240 240; done
# 48 px high
for f in "$src"/kind*.svg; do b="$(basename "$f" .svg)"; "$svg2png" "$f" "$out/small/$b.png" 38 48; done
# withered tint
for f in "$out"/png1/kind*.png; do
  b="$(basename "$f")"
  convert "$f" -channel R -evaluate multiply 0.6 -channel G -evaluate multiply 0.4 -channel B -evaluate multiply 0.4 +channel "$out/dry/$b"
done
row() { # name files...
  local name="$1"; shift
  montage "$@" -tile x1 -geometry +6+6 -background "$bg" "$out/$name.png"
}
norm=(); rare=(); dry=(); smalln=(); smallr=()
for i in $(seq -w 0 19); do
  [ -e "$out/png1/kind$i.png" ] || continue
  norm+=("$out/png1/kind$i.png"); rare+=("$out/png1/kind${i}_rare.png"); dry+=("$out/dry/kind$i.png")
  smalln+=("$out/small/kind$i.png"); smallr+=("$out/small/kind${i}_rare.png")
done
montage "${norm[@]}" "${rare[@]}" "${dry[@]}" -tile ${#norm[@]}x3 -geometry +4+4 -background "$bg" "$out/kinds.png"
half=$(( (${#norm[@]} + 1) / 2 ))
montage "${norm[@]:0:$half}" "${rare[@]:0:$half}" "${dry[@]:0:$half}" -tile ${half}x3 -geometry +4+4 -background "$bg" "$out/kinds_a.png"
if [ ${#norm[@]} -gt $half ]; then
montage "${norm[@]:$half}" "${rare[@]:$half}" "${dry[@]:$half}" -tile $(( ${#norm[@]} - half ))x3 -geometry +4+4 -background "$bg" "$out/kinds_b.png"
fi
montage "${smalln[@]}" "${smallr[@]}" -tile ${#norm[@]}x2 -geometry +3+3 -background "$bg" "$out/small.png"
ls "$out"/png1/flower*.png >/dev/null 2>&1 && montage "$out"/png2/flower*.png -tile 10x -geometry +4+4 -background "$bg" "$out/flowers.png"
ls "$out"/png1/sprout*.png >/dev/null 2>&1 && montage "$out"/png2/sprout*.png "$out"/png2/circle_line.png -tile 7x -geometry +4+4 -background "$bg" "$out/sprouts.png"
echo "sheets in $out"
