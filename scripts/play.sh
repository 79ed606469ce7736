#!/usr/bin/env bash
# Builds the game and starts it in its window. The game runs in build/game/, a copy of
# the shipped game folder game/: made when missing, its levels refreshed at every
# start, the player's beallit.dat kept. Playing never changes the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"  # apt-get installs whatever Debian package is missing

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target vamo

"$root/scripts/sync-game-folder.sh" "$root/game" "$root/build/game"
cd "$root/build/game"
exec "$root/build/src/app/vamo"
