#!/usr/bin/env bash
# The CPU the game uses on its idle menu: the real program in Xvfb, left alone for
# 10 s after start-up, its user + system time read from /proc, as a share of one core.
# Usage: bench/idle_cpu.sh [VAMO [GAME_DIR]]   (defaults: build/src/app/vamo, game/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
vamo=$(readlink -f "${1:-$root/build/src/app/vamo}")
game=$(readlink -f "${2:-$root/game}")
seconds=10

work=$(mktemp -d)
xvfb_pid= game_pid=
cleanup() {
  # The game first, so it does not see its display vanish.
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true; fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy

cp -r "$game" "$work/game"
(cd "$work/game" && exec "$vamo") &
game_pid=$!
sleep 3  # start-up and the first re-layout
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle menu: %.1f %% of one core over %d s\n", 100 * t / (hz * s), s }'
