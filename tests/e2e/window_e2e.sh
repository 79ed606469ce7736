#!/usr/bin/env bash
# Runs the real game program in a real X server (Xvfb, no window manager), drives it
# with xdotool and checks screenshots taken with ImageMagick.
# Usage: window_e2e.sh VAMO REPLAY GAME_DIR ARTWORK_DIR CASE
#   CASE basics: start-up, exit with Esc, resizing, a missing beallit.dat
#   CASE menu:   the menu's drawing, hover, code box, level card, the way back
set -euo pipefail
vamo=$(readlink -f "$1") replay=$(readlink -f "$2") game=$(readlink -f "$3") artwork=$(readlink -f "$4") case=$5

source "$(dirname "$0")/game_session.sh"

# Mapped top-level windows called "Vamo" other than the main window (the error box).
other_vamo_windows() {
  local id
  for id in $(xwininfo -root -children | awk '$2 == "\"Vamo\":" {print $1}'); do
    [ "$((id))" = "$win" ] && continue
    xwininfo -id "$id" | grep -q IsViewable && echo "$((id))"
  done
  return 0
}
shot() { import -window "$win" "$work/$1.png"; }
expect_region() {  # NAME IMAGE REGION EXPECTED TOLERANCE
  local got
  got=$(mean "$2" "$3")
  near "$got" "$4" "$5" || fail "$1: mean colour $got, expected $4 (±$5)"
}
await_region() { await_colour shot "$@"; }  # NAME REGION EXPECTED TOLERANCE, in the window
await_size() {  # NAME WxH
  for _ in $(seq 50); do [ "$(client_size)" = "$2" ] && return 0; sleep 0.1; done
  fail "$1: client area $(client_size), expected $2"
}
client_size() { xwininfo -id "$win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
# The game-screen scale: the window lays kep out as tall as the client area.
panel=$(artwork_mean 11)

basics() {
  # Start-up runs without a window manager and paints the panel beside the game screen.
  start_game run1
  await_region "data panel" 150x600+600+0 "$panel" 10
  # Laid out when shown: the 800 × 600 of the start becomes 5:4.
  await_size "after start-up" 750x600

  # Resizing keeps 5:4 and the two views fill the window.
  xdotool windowsize "$win" 700 700
  await_size "resized" 875x700
  await_region "data panel after resizing" 175x700+700+0 "$panel" 10

  # Esc on the menu ends the game with status 0 and writes the settings.
  xdotool key --window "$win" Escape
  wait_game || fail "exit status $?"
  [ "$(tr -d '\r' <"$work/run1/beallit.dat" | paste -sd,)" = "1,50,1,0,11" ] || fail "beallit.dat not written back"

  # Ending the session (SIGTERM, as a desktop does at log-out) closes the window the way
  # its close button does: the settings are saved and the game ends with status 0.
  start_game run3
  await_region "data panel" 150x600+600+0 "$panel" 10
  rm "$work/run3/beallit.dat"
  kill -TERM "$game_pid"
  wait_game || fail "exit status $? after SIGTERM"
  [ "$(tr -d '\r' <"$work/run3/beallit.dat" | paste -sd,)" = "1,50,1,0,11" ] || fail "beallit.dat not written at SIGTERM"

  # Without beallit.dat the start-up fails with one error box; only Esc acts.
  cp -r "$game" "$work/run2"
  rm "$work/run2/beallit.dat"
  start_game run2
  local box=
  for _ in $(seq 50); do
    box=$(other_vamo_windows | head -1) && [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no error box"
  grep -qx 'Vamo: File not found.' "$work/run2.err" || fail "error text: $(cat "$work/run2.err")"
  # Close the box as a window manager would: the box has the focus, OK closes it and
  # the focus comes back to the main window. That is no new activation.
  xdotool windowfocus "$box"
  xdotool key --window "$box" Return
  xdotool windowfocus "$win"
  sleep 1.5
  [ "$(grep -c 'File not found' "$work/run2.err")" = 1 ] || fail "the error box came back: $(cat "$work/run2.err")"
  [ -z "$(other_vamo_windows)" ] || fail "an error box is still open"
  shot failed_before
  # A click on the first button's place and Enter do nothing.
  xdotool mousemove --window "$win" 300 240 click 1
  xdotool key --window "$win" Return
  sleep 0.5
  shot failed_after
  [ "$(compare -metric AE "$work/failed_before.png" "$work/failed_after.png" null: 2>&1)" = 0 ] ||
    fail "the window changed after a failed start-up"
  kill -0 "$game_pid" || fail "the game ended without Esc"
  xdotool key --window "$win" Escape
  wait_game || fail "exit status $? after a failed start-up"
  [ "$(tr -d '\r' <"$work/run2/beallit.dat" | paste -sd,)" = "0,0,0,0,0" ] || fail "settings after a failed start-up"
}

menu() {
  start_game run
  # kep is 600 x 600 for the 400 x 400 field: field pixels × 1.5.
  await_region "title" 375x150+112+30 "$(artwork_mean 09)" 12
  shot menu
  expect_region "button 1" "$work/menu.png" 375x60+112+210 "$(artwork_mean 03)" 10
  expect_region "button 2" "$work/menu.png" 375x60+112+270 "$(artwork_mean 04)" 10
  expect_region "button 3" "$work/menu.png" 375x60+112+330 "$(artwork_mean 05)" 10

  # The button under the pointer lights up, the others stay plain.
  xdotool mousemove --window "$win" 300 300
  await_region "lit button 2" 375x60+112+270 "$(artwork_mean 07)" 10
  shot hover
  expect_region "plain button 1" "$work/hover.png" 375x60+112+210 "$(artwork_mean 03)" 10

  # A click on the first button opens the code box with START, as the replay shows it.
  printf '2 move 200 160\n3 click\n' >"$work/open_box.txt"
  "$replay" --script "$work/open_box.txt" --frames 20 --screen "$work/box_ref.png" "$work/run" >/dev/null
  xdotool mousemove --window "$win" 300 240 click 1
  await_region "code box" 300x75+150+480 "$(mean "$work/box_ref.png" 300x75+150+480)" 4
  await_region "START in the box" 120x40+165+510 "$(mean "$work/box_ref.png" 120x40+165+510)" 4

  # Enter starts the level: the level card.
  "$replay" --code START --frames 30 --screen "$work/card_ref.png" "$work/run" >/dev/null
  xdotool key --window "$win" Return
  await_region "level card" 360x240+120+330 "$(mean "$work/card_ref.png" 360x240+120+330)" 4

  # Esc leaves the level for the menu; Esc there ends the game.
  xdotool key --window "$win" Escape
  await_region "menu again" 375x150+112+30 "$(artwork_mean 09)" 12
  xdotool key --window "$win" Escape
  wait_game || fail "exit status $?"
  [ -s "$work/run/beallit.dat" ] || fail "beallit.dat not written"
}

"$case"
echo "ok: $case"
