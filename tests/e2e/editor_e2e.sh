#!/usr/bin/env bash
# The level editor on a real X display, used as an author would: it opens a pack,
# a stroke painted with the mouse shows on the canvas and reaches the saved picture,
# Ctrl+Z takes it back, and Ctrl+S saves the picture white again; Delete asks first,
# and Ctrl+Z brings the level back. The field has its frame on a backdrop of its own.
# usage: editor_e2e.sh PATH/TO/vamo-editor PATH/TO/vamo-levels [SHOT_FOLDER]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_session.sh"
VAMO_E2E_SCREEN=1600x1200x24
if [ -z "${VAMO_E2E_XVFB:-}" ]; then
  VAMO_E2E_XVFB=1 exec xvfb-run -a -s "-screen 0 $VAMO_E2E_SCREEN" "$0" "$@"
fi

editor=$(realpath "${1:?usage: editor_e2e.sh vamo-editor vamo-levels [SHOT_FOLDER]}")
export VAMO_LEVELS=$(realpath "${2:?}")
work=$(mktemp -d)
shots=${3:-$work}
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

printf 'new\nadd\nsave %s/pack/pack.txt\n' "$work" > "$work/make.batch"
"$editor" --batch "$work/make.batch" > /dev/null
picture="$work/pack/pictures/START-1.png"

# The mean brightness (0 black .. 1 white) of a W x H crop at X, Y of a screenshot.
mean_of() { convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -format '%[fx:mean]' info:; }
# Whether the picture file holds any pixel darker than white.
minimum_of() { convert "$1" -colorspace Gray -format '%[fx:minima]' info:; }
title() { xdotool getwindowname "$win"; }
fail() { echo "editor e2e: $*" >&2; exit 1; }

"$editor" "$work/pack/pack.txt" > "$work/out.txt" 2>&1 &
pid=$!
win=
for ((i = 0; i < 100; i++)); do
  win=$(xdotool search --onlyvisible --name "Vamo level editor" 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { cat "$work/out.txt" >&2; fail "no editor window"; }
sleep 1
window_geometry "$win"
# The canvas starts beside the level list, below the toolbar; the field lies 6 pixels
# in, inside its frame; at 2x each field pixel is 2 x 2 screen pixels.
cx=$((WX + 292)) cy=$((WY + 52))
import -window root "$shots/editor_opened.png"
[ "$(mean_of "$shots/editor_opened.png" 400 400 "$cx" "$cy")" = 1 ] || fail "the canvas is not the white field at $cx,$cy"
# The frame: a black line and a white one round the field, on a backdrop of neither.
[ "$(mean_of "$shots/editor_opened.png" 1 400 $((cx - 2)) "$cy")" = 0 ] || fail "no dark frame line left of the field"
[ "$(mean_of "$shots/editor_opened.png" 400 1 "$cx" $((cy - 1)))" = 1 ] || fail "no light frame line above the field"
backdrop=$(mean_of "$shots/editor_opened.png" 2 400 $((cx - 6)) "$cy")
awk -v m="$backdrop" 'BEGIN { exit !(m > 0.2 && m < 0.8) }' || fail "the backdrop is not told apart (mean $backdrop)"

# A horizontal stroke from field (20, 100) to (120, 100) with the black floor colour.
xdotool mousemove --sync $((cx + 40)) $((cy + 200)) mousedown 1
for x in 60 100 140 180 220 240; do xdotool mousemove --sync $((cx + x)) $((cy + 200)); sleep 0.05; done
xdotool mouseup 1
sleep 0.5
import -window root "$shots/editor_stroke.png"
stroke=$(mean_of "$shots/editor_stroke.png" 200 2 $((cx + 40)) $((cy + 200)))
[ "$stroke" = 0 ] || fail "the stroke is not black on the canvas (mean $stroke)"
[[ "$(title)" == \** ]] || fail "the title does not show the change: $(title)"

xdotool key --clearmodifiers ctrl+s
sleep 1
[ "$(minimum_of "$picture")" = 0 ] || fail "the saved picture has no stroke"
[[ "$(title)" != \** ]] || fail "still marked changed after saving: $(title)"

xdotool key --clearmodifiers ctrl+z
sleep 0.5
import -window root "$shots/editor_undone.png"
undone=$(mean_of "$shots/editor_undone.png" 400 400 "$cx" "$cy")
[ "$undone" = 1 ] || fail "the canvas is not white after Ctrl+Z (mean $undone)"
xdotool key --clearmodifiers ctrl+s
sleep 1
[ "$(minimum_of "$picture")" = 1 ] || fail "the picture saved after the undo is not white"
grep -q "code START" "$work/pack/pack.txt" || fail "the saved source lost level 1"
cp "$work/pack/pack.txt" "$work/saved.txt"

# Delete asks first: Escape keeps the level, the dialog's Delete removes it.
xdotool key --clearmodifiers alt+t
sleep 1
xdotool key --clearmodifiers Escape
sleep 0.5
[[ "$(title)" != \** ]] || fail "a cancelled delete changed the pack: $(title)"
xdotool key --clearmodifiers alt+t
sleep 1
xdotool key --clearmodifiers alt+d
sleep 0.5
xdotool key --clearmodifiers ctrl+s
sleep 1
! grep -q "code START" "$work/pack/pack.txt" || fail "the level was not deleted after the question"
# Undo brings the deleted level back, and the source is again as it was saved.
xdotool key --clearmodifiers ctrl+z
sleep 0.5
xdotool key --clearmodifiers ctrl+s
sleep 1
cmp -s "$work/pack/pack.txt" "$work/saved.txt" || fail "undoing the delete did not bring the level back as it was"
echo "editor e2e: stroke shown and saved, undone and saved white; delete asked first and undone"
