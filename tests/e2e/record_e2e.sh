#!/usr/bin/env bash
# Records a session of the real game in Xvfb (no window manager), played with xdotool,
# and checks that vamo-replay reproduces it to the identical state, and that the window
# plays it back showing what the recorded session showed.
# Usage: record_e2e.sh VAMO REPLAY GAME_DIR CASE
#   CASE idle: record, replay, play back with screenshots at the same moments
#   CASE busy: record while two processes keep both cores busy, replay
#   CASE nosound: record where the sound device cannot start, replay
#   CASE hostile: play back recordings that ask for an endless wait and an outsize
#     screen; Esc and SIGTERM still end the playback at once
set -euo pipefail
vamo=$(readlink -f "$1") replay=$(readlink -f "$2") game=$(readlink -f "$3") case=$4

source "$(dirname "$0")/game_session.sh"
source "$(dirname "$0")/keep_recording.sh"

shot() { import -window "$win" "$work/$1.png"; }
# Root-mean-square difference of two pictures, 0..1 (the game screen and the panel).
difference() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed 's/.*(\(.*\)).*/\1/'; }
# The window draws the game screen stretched bilinearly: a frame or two apart, or a
# different rounding of the stretch, stays well below this.
Tolerance=0.01

# moment N: the recorded session's picture at moment N of the play below.
moment() { sleep 1; shot "moment$1"; }

# Plays the first level: the menu's buttons, the code typed and confirmed, arrows held
# and released, Space, Esc back to the menu and Esc to end.
play_first_level() {
  local key=(xdotool key --window "$win")
  sleep 1
  moment 1
  xdotool mousemove --window "$win" 300 300
  moment 2
  xdotool mousemove --window "$win" 300 240 click 1
  moment 3
  "${key[@]}" BackSpace BackSpace BackSpace BackSpace BackSpace
  moment 4
  "${key[@]}" s t a r t
  moment 5
  "${key[@]}" Return
  moment 6
  xdotool keydown --window "$win" Right
  sleep 0.4
  xdotool keyup --window "$win" Right
  xdotool keydown --window "$win" Down
  sleep 0.3
  xdotool keyup --window "$win" Down
  "${key[@]}" space
  moment 7
  "${key[@]}" Escape
  moment 8
  "${key[@]}" Escape
}

# record FOLDER: a recorded session in a fresh game folder; leaves FOLDER.txt(.json).
record() {
  start_game "$1" --record "$work/$1.txt"
  play_first_level
  wait_game || fail "recording: exit status $? ($(cat "$work/$1.err"))"
  [ -s "$work/$1.txt.json" ] || fail "no $1.txt.json"
}

# replay_matches FOLDER: vamo-replay of the recording, in a fresh copy of the game
# folder, prints exactly the recorded JSON.
replay_matches() {
  cp -r "$game" "$work/$1-replay"
  "$replay" --script "$work/$1.txt" "$work/$1-replay" >"$work/$1.replayed.json" ||
    fail "vamo-replay failed on the recording"
  cmp "$work/$1.replayed.json" "$work/$1.txt.json" ||
    fail "replayed state differs: $(diff "$work/$1.replayed.json" "$work/$1.txt.json" | head -5)"
  keep_recording "$case-$1" "$work/$1.txt" "$game"
}

idle() {
  # An argument the game does not know: a pointer to --help, no window.
  local status=0
  "$vamo" --replay x >/dev/null 2>"$work/usage.err" || status=$?
  [ "$status" = 2 ] && grep -qx -- "Try 'vamo --help' for more information." "$work/usage.err" ||
    fail "unknown argument: status $status"

  record rec
  grep -q ' down ' "$work/rec.txt" && grep -q ' move ' "$work/rec.txt" && grep -q ' click' "$work/rec.txt" ||
    fail "the recording lacks input: $(head -20 "$work/rec.txt")"
  replay_matches rec

  # Playback shows each recorded moment, in order: the played window is filmed as
  # fast as screenshots go, then each moment is looked for after the previous one.
  local settings
  settings=$(cat "$game/beallit.dat")
  start_game play --play "$work/rec.txt"
  mkdir "$work/film"
  local count=0
  while kill -0 "$game_pid" 2>/dev/null; do
    # A window that goes away during a screenshot would keep import waiting.
    timeout 2 import -window "$win" "$work/film/$(printf %05d $count).png" 2>/dev/null || break
    count=$((count + 1))
  done
  # Compared at a quarter of the size: a stretch's rounding averages out, a lit
  # button, a moved cursor or a new text does not.
  mogrify -scale 25% "$work"/film/*.png "$work"/moment*.png
  local films=("$work"/film/*.png) from=0
  for n in $(seq 8); do
    local best=1 at=-1 d i
    for ((i = from; i < ${#films[@]}; i++)); do
      d=$(difference "${films[i]}" "$work/moment$n.png")
      if awk -v d="$d" -v b="$best" 'BEGIN { exit !(d < b) }'; then best=$d at=$i; fi
      awk -v d="$d" 'BEGIN { exit !(d == 0) }' && break
    done
    awk -v d="$best" -v t="$Tolerance" 'BEGIN { exit !(d <= t) }' ||
      fail "playback never showed moment $n (closest: film frame $at of ${#films[@]}, difference $best)"
    echo "moment $n: film frame $at of ${#films[@]}, difference $best"
    from=$at
  done
  wait_game || fail "playback: exit status $?"
  [ "$(cat "$work/play/beallit.dat")" = "$settings" ] || fail "playback wrote the settings"
}

busy() {
  for _ in 1 2; do
    sh -c 'while :; do :; done' &
    spinners+=($!)
  done
  record busy
  for pid in "${spinners[@]}"; do kill "$pid"; done
  spinners=()
  grep -q '^[0-9]* step ' "$work/busy.txt" || echo "note: no frame began late on this run"
  replay_matches busy
}

nosound() {
  # The device exists but no sound card opens (SDL knows no such driver): the
  # recording says so, and the replay's music stays off as the recorded one did.
  SDL_AUDIODRIVER=vamo_no_such_driver start_game nosound --record "$work/nosound.txt"
  sleep 3  # the sound starts a second after the start-up
  xdotool key --window "$win" Escape
  wait_game || fail "recording: exit status $? ($(cat "$work/nosound.err"))"
  grep -qx 'audio off' "$work/nosound.txt" || fail "no 'audio off' in: $(cat "$work/nosound.txt")"
  grep -q '"musicPlaying":false' "$work/nosound.txt.json" || fail "the music played: $(cat "$work/nosound.txt.json")"
  replay_matches nosound
}

# ends_within SECONDS: the game has ended within SECONDS.
ends_within() {
  for _ in $(seq $(($1 * 10))); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the playback did not end within $1 s"
  wait "$game_pid" || true
  game_pid=
}

hostile() {
  # Frame 1 begins some 49 days after frame 0, on a screen larger than the display.
  printf 'screen 8192 8192\n0 screen 8000 8000\n1 step 274877906\nframes 3\n' >"$work/far.txt"
  start_game far-esc --play "$work/far.txt"
  sleep 2
  kill -0 "$game_pid" 2>/dev/null || fail "the playback ended by itself"
  xdotool key --window "$win" Escape
  ends_within 3
  start_game far-term --play "$work/far.txt"
  sleep 2
  kill -TERM "$game_pid"
  ends_within 3
  # What no display shows is refused before any window opens.
  printf '5 screen 100000 100000\n' >"$work/huge.txt"
  local status=0
  (cd "$work" && SDL_VIDEODRIVER=dummy "$vamo" --play huge.txt 2>huge.err) || status=$?
  [ "$status" = 1 ] && grep -q 'script line 1: screen needs a width and a height from 1 to 8192' "$work/huge.err" ||
    fail "huge screen: status $status, $(cat "$work/huge.err")"
}

"$case"
echo "ok: $case"
