#!/usr/bin/env bash
# The settings dialog inside the real game: the menu's second button opens a window
# named "Beállítások"; "Gyenge", then "OK", then Esc on the menu end the game, and the
# beallit.dat it writes holds the preset with the volume normalised (0 50 0 0 1).
# With VAMO_E2E_DIALOG_SOUND=1, "Hang" is switched on after "Gyenge" (1 50 0 0 1).
# usage: dialog_e2e.sh PATH/TO/vamo GAME_DIR [SCREENSHOT.png]
#   GAME_DIR is copied first; the game runs in the copy.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_session.sh"
run_in_xvfb "$0" "$@"

usage="usage: dialog_e2e.sh PATH/TO/vamo GAME_DIR [SCREENSHOT.png]"
vamo=$(realpath "${1:?$usage}")
game=$(realpath "${2:?$usage}")
shot=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$game/." "$work/"
printf '1\r\n55\r\n1\r\n1\r\n7\r\n' > "$work/beallit.dat"

launch_awaiting_window "Vamo" "$work/vamo.log" "$work" "$vamo"
pid=$launched_pid main=$launched_window
sleep 1  # start-up runs at the first activation; let the menu draw

# The game screen is the square left part of the client area; the second menu button's
# middle is field pixel (200, 200) of the 400 x 400 field.
window_geometry "$main"
middle=$((WH / 2))
xdotool mousemove --sync $((WX + middle - 5)) $((WY + middle)) sleep 0.3 \
        mousemove --sync $((WX + middle)) $((WY + middle)) sleep 0.3 click 1
dialog=$(wait_for_window "Beállítások" 30) || { cat "$work/vamo.log" >&2; exit 1; }
sleep 0.3
[ -n "$shot" ] && import -window root "$shot"

click_in "$dialog" 53 36    # "Gyenge"
sound=0
if [ "${VAMO_E2E_DIALOG_SOUND:-0}" = 1 ]; then
  sleep 0.2
  click_in "$dialog" 24 88  # "Hang"
  sound=1
fi
click_in "$dialog" 136 276  # "OK"
wait_until_hidden "$dialog" "Beállítások" 5

xdotool windowfocus --sync "$main" 2>/dev/null || true
window_geometry "$main"
xdotool mousemove --sync $((WX + 20)) $((WY + 20)) key Escape
wait_for_exit "$pid" 10 || { echo "the game did not end on Esc:" >&2; cat "$work/vamo.log" >&2; exit 1; }

expected=$(printf '%s\r\n50\r\n0\r\n0\r\n1\r\n' "$sound")
if [ "$(cat "$work/beallit.dat")" != "$expected" ]; then
  echo "beallit.dat after Gyenge, OK and Esc:" >&2; od -c "$work/beallit.dat" >&2; cat "$work/vamo.log" >&2; exit 1
fi
echo "game dialog: opened from the menu, Gyenge + OK + Esc saved $sound 50 0 0 1"
