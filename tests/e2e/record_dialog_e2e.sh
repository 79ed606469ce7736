#!/usr/bin/env bash
# A session that uses the settings dialog, recorded in the window, replays headless to
# the identical state: the dialog test's session (open the dialog from the menu,
# "Gyenge", "OK", Esc) is played with --record, then vamo-replay runs the recording in
# a fresh copy of the game folder and its JSON must equal the recording's FILE.json.
# CASE play: the session also switches "Hang" on in the dialog, and the window's
# playback of the recording (vamo --play FILE --report OUT) must end in that same state.
# usage: record_dialog_e2e.sh PATH/TO/vamo PATH/TO/vamo-replay GAME_DIR [replay|play]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_session.sh"
run_in_xvfb "$0" "$@"
vamo=$(realpath "$1")
replay=$(realpath "$2")
game=$(realpath "$3")
case=${4:-replay}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

printf '#!/bin/sh\nexec "%s" --record "%s" "$@"\n' "$vamo" "$work/session.txt" > "$work/vamo-recording"
chmod +x "$work/vamo-recording"
[ "$case" = play ] && export VAMO_E2E_DIALOG_SOUND=1
bash "$here/dialog_e2e.sh" "$work/vamo-recording" "$game"
grep -q ' dialog ok$' "$work/session.txt" || { echo "FAIL: the dialog's OK was not recorded" >&2; exit 1; }

# The replay starts from the settings the recorded session started from.
mkdir "$work/replay"
cp -r "$game/." "$work/replay/"
printf '1\r\n55\r\n1\r\n1\r\n7\r\n' > "$work/replay/beallit.dat"
source "$here/keep_recording.sh"
keep_recording "dialog-$case" "$work/session.txt" "$work/replay"
"$replay" --script "$work/session.txt" "$work/replay" > "$work/replay.json"
cmp "$work/replay.json" "$work/session.txt.json" || {
  echo "FAIL: the replay's state differs from the recorded session's" >&2
  diff <(tr ',' '\n' <"$work/replay.json") <(tr ',' '\n' <"$work/session.txt.json") >&2 || true
  exit 1
}
echo "recorded dialog session replays to the identical state"
[ "$case" = play ] || exit 0

grep -q ' dialog check 1 on$' "$work/session.txt" || { echo "FAIL: switching Hang on was not recorded" >&2; exit 1; }
mkdir "$work/play"
cp -r "$game/." "$work/play/"
printf '1\r\n55\r\n1\r\n1\r\n7\r\n' > "$work/play/beallit.dat"
(cd "$work/play" && timeout 60 "$vamo" --play "$work/session.txt" --report "$work/play.json") \
  > "$work/play.log" 2>&1 || { echo "FAIL: the playback did not end by itself:" >&2; cat "$work/play.log" >&2; exit 1; }
cmp "$work/play.json" "$work/session.txt.json" || {
  echo "FAIL: the window's playback ends in another state than the recorded session" >&2
  diff <(tr ',' '\n' <"$work/play.json") <(tr ',' '\n' <"$work/session.txt.json") >&2 || true
  exit 1
}
echo "the window plays the dialog session back to the identical state"
