#!/usr/bin/env bash
# Builds the shipped level pack: levels/pack.txt (and the pictures it names) into
# game/palyak.dat and game/levelNN.bmp, checks the result, and redraws the contact
# sheet docs/levels.png. The same sources always give the same files.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target vamo-levels
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build/tools/levels/vamo-levels pack levels/pack.txt -o game
build/tools/levels/vamo-levels sheet game -o docs/levels.png
