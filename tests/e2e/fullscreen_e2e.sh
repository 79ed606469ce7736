#!/usr/bin/env bash
# Full screen in the real game on Xvfb (1280 × 1024) under openbox, since full screen
# is the window manager's to give (a display without one has no such state): F11 and
# Alt+Enter toggle it, the views keep their shapes centred on a dark background, the
# window comes back to its old size and place, and the choice is remembered across
# runs in kepernyo.dat (a bad file means the window).
# Usage: fullscreen_e2e.sh VAMO GAME_DIR ARTWORK_DIR
set -euo pipefail
vamo=$(readlink -f "$1") game=$(readlink -f "$2") artwork=$(readlink -f "$3")

source "$(dirname "$0")/game_session.sh"

# The window manager, ended with the rest of the session's helpers. Its first start on a
# fresh machine may build the font cache first, which takes many seconds under load; one
# that ends at once is started once more, and its output is shown if it fails again.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2; do
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  openbox_pid=$!
  spinners+=($openbox_pid)
  for _ in $(seq 600); do
    wm_running && break 2
    kill -0 "$openbox_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "note: openbox ended or stalled (attempt $attempt): $(head -c 2000 "$work/openbox.log")" >&2
  kill "$openbox_pid" 2>/dev/null || true
done
wm_running || fail "openbox did not manage the screen, twice"

screen() { import -window root "$work/$1.png"; }
await_screen() { await_colour screen "$@"; }  # NAME REGION EXPECTED TOLERANCE, on the whole screen
geometry() { xwininfo -id "$win" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'; }
size() { geometry | cut -d+ -f1; }
await_size() {  # NAME WxH
  for _ in $(seq 50); do [ "$(size)" = "$2" ] && return 0; sleep 0.1; done
  fail "$1: window of $(size), expected $2"
}
# The windowed panel's place on the screen: right of the 600 × 600 game screen.
windowed_panel() { local g; g=$(geometry); echo "150x600+$(( $(cut -d+ -f2 <<<"$g") + 600 ))+$(cut -d+ -f3 <<<"$g")"; }
await_geometry() {  # NAME WxH+X+Y
  for _ in $(seq 50); do [ "$(geometry)" = "$2" ] && return 0; sleep 0.1; done
  fail "$1: window at $(geometry), expected $2"
}
choice() { tr -d '\r' <"$work/run/kepernyo.dat"; }

panel=$(artwork_mean 11)
title=$(artwork_mean 09)
dark="16 16 20"

# Full screen on 1280 × 1024: the width decides, 4/3 × 960 = 1280. The game screen is
# 960 × 960 at (0, 32), the panel 320 × 960 beside it, dark bands above and below.
# Field pixels are × 2.4 there; the title (250 × 100 at 75, 20) lies at (180, 80).
check_full_screen() {
  await_geometry "$1: full screen" 1280x1024+0+0
  await_screen "$1: panel" 320x960+960+32 "$panel" 10
  screen "$1"
  near "$(mean "$work/$1.png" 1280x32+0+0)" "$dark" 2 || fail "$1: band above: $(mean "$work/$1.png" 1280x32+0+0)"
  near "$(mean "$work/$1.png" 1280x32+0+992)" "$dark" 2 || fail "$1: band below"
  near "$(mean "$work/$1.png" 600x240+180+80)" "$title" 12 || fail "$1: title $(mean "$work/$1.png" 600x240+180+80)"
}

start_game run
await_size "window at start" 750x600
place=$(geometry)

xdotool key --window "$win" F11
check_full_screen f11
[ "$(choice)" = 1 ] || fail "kepernyo.dat after F11: $(choice)"

# Alt+Enter goes back to the window where it was; the game does not see the Enter.
xdotool key --window "$win" alt+Return
await_geometry "back in the window" "$place"
await_screen "windowed panel" "$(windowed_panel)" "$panel" 10
[ "$(choice)" = 0 ] || fail "kepernyo.dat after Alt+Enter: $(choice)"
# The windowed rules still hold: a resize keeps 5 : 4 (here the window manager
# already follows the window's aspect hints).
xdotool windowsize "$win" 700 700
five_to_four() { IFS=x read -r w h <<<"$(size)"; [ "$h" != 600 ] && [ $((w * 4 - h * 5)) -ge -2 ] && [ $((w * 4 - h * 5)) -le 2 ]; }
for _ in $(seq 50); do five_to_four && break; sleep 0.1; done
five_to_four || fail "resized window of $(size) is not 5 : 4"

# Full screen is remembered for the next run.
xdotool key --window "$win" alt+Return
check_full_screen alt_return
xdotool key --window "$win" Escape
wait_game || fail "exit status $?"
[ "$(tr -d '\r' <"$work/run/beallit.dat" | wc -l)" = 5 ] || fail "beallit.dat lost its five lines"
start_game run
check_full_screen remembered
xdotool key --window "$win" F11
await_size "window after a remembered full screen" 750x600
await_screen "window after a remembered full screen" "$(windowed_panel)" "$panel" 10
xdotool key --window "$win" Escape
wait_game || fail "exit status $?"

# A file that is not ours means the window, and the game runs.
printf 'full screen please\r\n' >"$work/run/kepernyo.dat"
start_game run
await_size "bad kepernyo.dat" 750x600
sleep 0.5
await_size "still the window with a bad kepernyo.dat" 750x600
xdotool key --window "$win" Escape
wait_game || fail "exit status $? with a bad kepernyo.dat"
echo "ok: full screen"
