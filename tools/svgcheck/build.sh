#!/usr/bin/env bash
# Builds tools/svgcheck/svg2png next to this script.
set -euo pipefail
cd "$(dirname "$0")"
g++ -O2 -o svg2png svg2png.cpp $(pkg-config --cflags --libs sdl2 SDL2_image)
