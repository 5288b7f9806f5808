#!/usr/bin/env bash
# Builds the Debian packages twice, in two folders of different names and depths, and checks
# that lintian --pedantic is clean, that the two builds are byte-identical, that no build path
# is left in the game, and that the unpacked game plays from its own tree (and says so when its
# data package is missing). Usage: debian_packages.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# one time for both builds, as two builds of one commit have
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH
a="$work/a"
b="$work/second/build/with/a/longer/name"
OUT_DIR="$a" "$src/scripts/package" >"$work/a.txt" 2>&1 || { cat "$work/a.txt"; fail "the first build or its lintian check failed"; }
grep -A100 "^lintian" "$work/a.txt"
LINTIAN=0 OUT_DIR="$b" "$src/scripts/package" >"$work/b.txt" 2>&1 || { cat "$work/b.txt"; fail "the second build failed"; }

version="$(cd "$src" && dpkg-parsechangelog -S Version)"
arch="$(dpkg --print-architecture)"
debs=("madobe_${version}_${arch}.deb" "madobe-data_${version}_all.deb" "madobe-dbgsym_${version}_${arch}.deb")
for deb in "${debs[@]}"; do
  [ -f "$a/$deb" ] || fail "no $deb"
  if ! cmp -s "$a/$deb" "$b/$deb"; then
    diff <(dpkg-deb -c "$a/$deb") <(dpkg-deb -c "$b/$deb") || true
    fail "$deb differs between the two builds"
  fi
done
echo "the two builds are byte-identical: ${debs[*]}"

game="$a/${debs[0]}"
data="$a/${debs[1]}"
depends="$(dpkg-deb -f "$game" Depends)"
for need in madobe-data libsdl2-2.0-0 libsdl2-image libsdl2-ttf libsdl2-mixer libsqlite3 fonts-motoya-l-maruberi; do
  [[ "$depends" == *"$need"* ]] || fail "$need missing from Depends: $depends"
done
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "madobe-data is not Architecture: all"
dpkg-deb -c "$game" >"$work/game.txt"
dpkg-deb -c "$data" >"$work/data.txt"
grep -q ' ./usr/games/madobe$' "$work/game.txt" || fail "the game is not in /usr/games"
grep -q ' ./usr/share/man/man6/madobe.6.gz$' "$work/game.txt" || fail "no gzipped man page"
grep -q ' ./usr/share/games/madobe/tables/saboten.json$' "$work/data.txt" || fail "no tables in madobe-data"

root="$work/root"
mkdir -p "$root"
dpkg -x "$game" "$root"
for path in "$src" "$a" "$b" "$work"; do
  if grep -qF "$path" "$root/usr/games/madobe"; then fail "the game holds the build path $path"; fi
done

# without its data package the game says what is missing and stops
home="$work/home"
mkdir -p "$home"
set +e
missing="$(cd / && env -u MADOBE_ASSETS HOME="$home" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  SDL_AUDIODRIVER=dummy "$root/usr/games/madobe" --headless --frames 3 2>&1)"
status=$?
set -e
[ $status -eq 1 ] || fail "a game without its data ended with $status: $missing"
[[ "$missing" == *"the game's data is missing: nothing at $root/usr/share/games/madobe"* ]] || fail "unclear message: $missing"

dpkg -x "$data" "$root"
(cd / && env -u MADOBE_ASSETS HOME="$home" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
  SDL_AUDIODRIVER=dummy "$root/usr/games/madobe" --headless --frames 3 --screenshot "$home/shot.png") ||
  fail "the unpacked game did not play"
[ -s "$home/shot.png" ] || fail "no screenshot"
grep -qF "assets in $root/usr/share/games/madobe" "$home/state/madobe/madobe.log" || fail "it read its data elsewhere"
