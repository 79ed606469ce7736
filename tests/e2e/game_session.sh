# Sourced by the end-to-end scripts that run the real game: a display of our own
# (Xvfb, no window manager), a working folder, and the game started and awaited.
# Needs $vamo (the program) and $game (the game folder to copy) set by the caller.
# KEEP_WORK=1 keeps the working folder (screenshots, recordings) for a look afterwards.

work=$(mktemp -d)
xvfb_pid= game_pid= spinners=()
cleanup() {
  for pid in "${spinners[@]}"; do kill "$pid" 2>/dev/null || true; done
  # The game first, so it does not see its display vanish.
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null || true; fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "${KEEP_WORK:-}" ]; then echo "work: $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"

# Mean colour "r g b" (0..255) of a region WxH+X+Y of an image.
mean() { convert "$1" -crop "$2" +repage -format '%[fx:round(255*mean.r)] %[fx:round(255*mean.g)] %[fx:round(255*mean.b)]' info:; }
# near "r g b" "r g b" TOLERANCE: every channel within the tolerance.
near() {
  local a=($1) b=($2)
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ ${d#-} -le "$3" ] || return 1
  done
}
# The mean colour of a whole built-in image of the folder $artwork.
artwork_mean() { mean "$artwork/bitmap_list/$1.png" "$(identify -format '%wx%h+0+0' "$artwork/bitmap_list/$1.png")"; }
# await_colour CAPTURE NAME REGION EXPECTED TOLERANCE: pictures taken by the command
# CAPTURE (called with "await", so into $work/await.png) until the region shows the
# colour (a busy machine may take a few frames to handle the input), at most 5 s.
await_colour() {
  local capture=$1 got=
  shift
  for _ in $(seq 50); do
    "$capture" await
    got=$(mean "$work/await.png" "$2")
    near "$got" "$3" "$4" && return 0
    sleep 0.1
  done
  fail "$1: mean colour $got, expected $3 (±$4)"
}

# A display of our own: Xvfb picks a free number and writes it to fd 3.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy

# start_game FOLDER ARGS...: the game with ARGS in $work/FOLDER (its output in
# $work/FOLDER.err), a fresh copy of the game folder unless the caller prepared it
# already; sets $win. The waiting and one more start after a stall are
# launch_awaiting_window's.
start_game() {
  local folder=$1
  shift
  [ -d "$work/$folder" ] || cp -r "$game" "$work/$folder"
  launch_awaiting_window Vamo "$work/$folder.err" "$work/$folder" "$vamo" "$@" || fail "no game window"
  game_pid=$launched_pid win=$launched_window
}

# The game's exit status, waiting at most ten seconds.
wait_game() {
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  return "$status"
}
