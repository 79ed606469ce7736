#!/usr/bin/env bash
# Takes the screenshots of the AppStream metadata from the game itself: vamo-replay
# runs the shipped levels headless and writes the game screen and the data panel,
# which are put side by side as the window shows them (800 × 600).
# Usage: make-screenshots.sh BUILD_DIR   (writes docs/screenshots/*.png)
set -euo pipefail
cd "$(dirname "$0")/.."
replay=$(readlink -f "$1")/tools/replay/vamo-replay
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# shot NAME REPLAY-OPTIONS...: the game screen and the panel, side by side.
shot() {
  local name=$1
  shift
  cp -r game "$work/$name"
  "$replay" "$@" --screen "$work/$name.screen.png" --panel "$work/$name.panel.png" "$work/$name" >/dev/null
  convert "$work/$name.screen.png" "$work/$name.panel.png" +append -strip "$out/$name.png"
}

# The menu with its first button lit under the pointer.
printf '2 move 200 160\n' >"$work/menu.txt"
shot menu --script "$work/menu.txt" --frames 90
# The first level with its water well under way.
shot level --code LEPCSO --frames 1500 --seed 3
echo "wrote $out/menu.png and $out/level.png"
