#!/usr/bin/env bash
# Builds the game and starts it.
#
# The game window is still being built. Until it exists this builds everything and
# plays the first level of the test level set headlessly with vamo-replay: the run's
# final state is printed as JSON and the game screen is written to build/play/screen.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh  # apt-get installs whatever Debian package is missing

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"

rm -rf build/play
mkdir -p build/play
cp -r tests/levels build/play/game
echo "The game window is not built yet; playing level START headlessly:"
build/tools/replay/vamo-replay --code START --script tests/headless/scripts/win_level01.txt \
  --until won --frames 6000 --screen build/play/screen.png build/play/game
echo "Game screen at the win: build/play/screen.png"
