#!/usr/bin/env bash
# The settings dialog's GTK view on a real X display, driven like a player would:
# the dialog opens at its place showing the settings of beallit.dat, ticking a box
# reaches the settings while it is open, "Gyenge" and then "OK" close it, and the
# file written afterwards holds the preset with the volume normalised.
# usage: dialog_view_e2e.sh PATH/TO/vamo-dialog-preview [SCREENSHOT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_session.sh"
run_in_xvfb "$0" "$@"

preview=$(realpath "${1:?usage: dialog_view_e2e.sh PATH/TO/vamo-dialog-preview [SCREENSHOT.png]}")
shot=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '1\r\n55\r\n0\r\n1\r\n7\r\n' > "$work/beallit.dat"

"$preview" --seconds 30 "$work/beallit.dat" > "$work/out.txt" 2>&1 &
pid=$!
dialog=$(wait_for_window "Beállítások" 30)
sleep 0.3  # let it draw once
window_geometry "$dialog"
[ "$WX,$WY" = "254,135" ] || { echo "dialog at $WX,$WY, not 254,135" >&2; exit 1; }
[ -n "$shot" ] && import -window root -crop 300x330+244+125 "$shot"

# Control centres in the dialog's client area.
click_in "$dialog" 96 136   # "Játékképernyőn lineáris filter"
for ((i = 0; i < 50; i++)); do grep -q "field linear" "$work/out.txt" && break; sleep 0.1; done
grep -q "^settings 1 50 1 1 7 field linear panel linear$" "$work/out.txt" || {
  echo "ticking the game-screen filter did not reach the settings:" >&2; cat "$work/out.txt" >&2; exit 1; }
click_in "$dialog" 53 36    # "Gyenge"
click_in "$dialog" 136 276  # "OK"
wait_until_hidden "$dialog" "Beállítások" 5
wait_for_exit "$pid" 10 || { echo "preview failed:" >&2; cat "$work/out.txt" >&2; exit 1; }

expected=$(printf '0\r\n50\r\n0\r\n0\r\n1\r\n')
actual=$(cat "$work/beallit.dat")
if [ "$actual" != "$expected" ]; then
  echo "beallit.dat after Gyenge and OK:" >&2; od -c "$work/beallit.dat" >&2; cat "$work/out.txt" >&2; exit 1
fi
echo "dialog view: opened at 254,135, live filter, Gyenge + OK saved 0 50 0 0 1"
