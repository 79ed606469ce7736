#!/usr/bin/env bash
# The installed `vamo` launcher, with the game program replaced by a stand-in that
# prints what it was given: files named on the command line become absolute in every
# combination, a relative XDG_DATA_HOME is ignored, the folder sync never writes
# through a link planted in the player's folder, and a folder that cannot be made
# reaches the game's error box.
# Usage: launcher_check.sh INSTALLED_ROOT WORK_DIR
set -euo pipefail
root=$1
work=$2
fail() { echo "FAIL: launcher: $*" >&2; exit 1; }

prefix=$work/usr
mkdir -p "$prefix/games" "$prefix/libexec/vamo" "$prefix/share/games/vamo" "$work/start" "$work/home"
cp "$root/usr/games/vamo" "$prefix/games/vamo"
cp "$root/usr/libexec/vamo/sync-game-folder.sh" "$prefix/libexec/vamo/"
cp -r "$root/usr/share/games/vamo/game" "$prefix/share/games/vamo/game"
cat >"$prefix/libexec/vamo/vamo" <<'STANDIN'
#!/bin/sh
printf '%s\n' "cwd=$(pwd)" "error=${VAMO_LAUNCH_ERROR:-}" "$@"
STANDIN
chmod +x "$prefix/libexec/vamo/vamo"

launch() { (cd "$work/start" && HOME=$work/home XDG_DATA_HOME=${data_home-} "$prefix/games/vamo" "$@"); }
player=$work/home/.local/share/vamo
start=$work/start

# Each row: the arguments, then (after |) what the game must be given.
while IFS='|' read -r given expected; do
  read -ra args <<<"$given"
  got=$(data_home='' launch "${args[@]}" | tail -n +3 | xargs)
  want=${expected//@/$start}
  [ "$got" = "$(xargs <<<"$want")" ] || fail "'$given' gave '$got', not '$want'"
done <<'ROWS'
--record rec.txt|--record @/rec.txt
--level 2 --record rec.txt|--level 2 --record @/rec.txt
--record=rec.txt --level 3|--record=@/rec.txt --level 3
--play p.txt --report r.json|--play @/p.txt --report @/r.json
--report=r.json --play=sub/p.txt|--report=@/r.json --play=@/sub/p.txt
--game-dir g --level 1|--game-dir @/g --level 1
--level=2 --game-dir=/abs/g|--level=2 --game-dir=/abs/g
ROWS

out=$(data_home='' launch)
grep -qx "cwd=$player" <<<"$out" || fail "did not start in $player: $out"

# A relative XDG_DATA_HOME is ignored: the default folder is used.
rm -rf "$player"
data_home=relative/data launch >/dev/null
[ -f "$player/palyak.dat" ] || fail "relative XDG_DATA_HOME: no game folder at $player"
[ ! -e "$start/relative" ] || fail "relative XDG_DATA_HOME was used as a path"

# A link planted in the player's folder is replaced, never written through.
mkdir -p "$work/victim"
echo "not the game's" >"$work/victim/file"
rm -f "$player/palyak.dat"
ln -s "$work/victim/file" "$player/palyak.dat"
rm -rf "$player/Hang"
ln -s "$work/victim" "$player/Hang"
data_home='' launch >/dev/null
[ "$(cat "$work/victim/file")" = "not the game's" ] || fail "wrote through a planted link"
[ "$(ls "$work/victim")" = file ] || fail "copied into a folder a planted link named"
[ ! -L "$player/palyak.dat" ] && cmp -s "$player/palyak.dat" "$prefix/share/games/vamo/game/palyak.dat" ||
  fail "the link was not replaced by the level catalogue"

# A game folder that cannot be made is shown in the game's error box.
rm -rf "$player"
echo "a file where the folder should be" >"$player"
out=$(data_home='' launch)
grep -q "^error=Vamo cannot prepare its game folder $player" <<<"$out" || fail "no error for the game: $out"
rm -f "$player"
echo "ok: the launcher"
