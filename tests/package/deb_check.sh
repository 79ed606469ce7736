#!/usr/bin/env bash
# Builds the Debian package from the build folder as a player's distribution would
# (cpack -G DEB), checks what it holds and what it depends on, installs it with dpkg
# into a throwaway root whose package database is a copy of this system's (so its
# dependencies are really resolved), runs the installed game's --version and the
# installed level tool, checks the launcher, runs lintian, and removes it again,
# leaving no file behind.
# Usage: deb_check.sh BUILD_DIR INSTALL_SOURCES
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

# Dependencies come from the programs' libraries, with versions.
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libgtk-3-0 libc6; do
  grep -Eq "(^|, )$lib( \(>= [^)]+\))?(,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "not in the games section"

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/games/vamo /usr/games/vamo-editor /usr/libexec/vamo/vamo /usr/libexec/vamo/sync-game-folder.sh \
            /usr/bin/vamo-levels /usr/bin/vamo-replay \
            /usr/share/games/vamo/game/palyak.dat /usr/share/games/vamo/game/beallit.dat \
            /usr/share/applications/vamo.desktop /usr/share/metainfo/io.github.vamo.Vamo.metainfo.xml \
            /usr/share/man/man6/vamo.6.gz /usr/share/doc/vamo/copyright /usr/share/doc/vamo/changelog.gz \
            /usr/share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/vamo.png \
            /usr/share/icons/hicolor/scalable/apps/vamo.svg; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
# Each program is installed once: no name twice in PATH, and under libexec only the
# game behind its launcher and the launcher's folder sync.
programs=$(grep -E '^/usr/(bin|games)/.' "$work/contents" | xargs -n1 basename | sort)
[ -z "$(uniq -d <<<"$programs")" ] || fail "installed twice: $(uniq -d <<<"$programs" | xargs)"
private=$(grep -E '^/usr/libexec/vamo/.' "$work/contents" | xargs -n1 basename | sort | xargs)
[ "$private" = "sync-game-folder.sh vamo" ] || fail "under libexec/vamo: $private"
# Every program in PATH has its manual page (Debian policy).
for program in $(grep -E '^/usr/(bin|games)/.' "$work/contents" | xargs -n1 basename); do
  grep -Eqx "/usr/share/man/man[16]/$program\.[16]\.gz" "$work/contents" ||
    fail "$program has no manual page"
done

# A root of our own with this system's package database.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
touch "$root/var/lib/dpkg/available"
dpkg --root="$root" --log=/dev/null --install "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "dpkg could not install the package"; }
dpkg --root="$root" --status vamo | grep -qx 'Status: install ok installed' || fail "not installed"

# The installed programs run from where the package put them; asking the launcher for
# the version makes no game folder.
export XDG_DATA_HOME=$work/data
[ "$("$root/usr/games/vamo" --version | head -1)" = "vamo $(dpkg-deb --field "$deb" Version)" ] ||
  fail "installed vamo --version: $("$root/usr/games/vamo" --version 2>&1)"
"$root/usr/games/vamo" --help | grep -q '^Usage: vamo ' || fail "installed vamo --help"
[ ! -e "$XDG_DATA_HOME/vamo" ] || fail "--version made a game folder"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$root/usr/bin/vamo-levels" check "$root/usr/share/games/vamo/game" \
  >"$work/levels.log" 2>&1 || { cat "$work/levels.log" >&2; fail "the installed game data does not check"; }
desktop-file-validate "$root/usr/share/applications/vamo.desktop" || fail "installed desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.vamo.Vamo.metainfo.xml" >/dev/null ||
  fail "installed metainfo"
for size in 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x${size}/apps/vamo.png" | grep -q "PNG image data, $size x $size," ||
    fail "icon ${size}x${size}"
done
zcat "$root/usr/share/man/man6/vamo.6.gz" | grep -q '^\.TH VAMO 6' || fail "manual page"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/vamo/copyright" || fail "copyright is not machine-readable"
for licence in Expat CC-BY-SA-4.0 bitstream-vera; do
  grep -qx "License: $licence" "$root/usr/share/doc/vamo/copyright" || fail "copyright lacks the $licence text"
done
bash "$(dirname "$0")/launcher_check.sh" "$root" "$work/launcher" || fail "the installed launcher"

# What Debian's own checker says of the package: no error.
lintian --no-cfg --fail-on error "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log" >&2; fail "lintian"; }

dpkg --root="$root" --log=/dev/null --purge vamo >"$work/remove.log" 2>&1 ||
  { cat "$work/remove.log" >&2; fail "dpkg could not remove the package"; }
left=$(find "$root" -path "$root/var/lib/dpkg" -prune -o -print | sed "s|^$root||" | grep -Evx "|/var|/var/lib" || true)
[ -z "$left" ] || fail "left behind after removal: $left"
! dpkg --root="$root" --status vamo 2>/dev/null | grep -q '^Status: install' || fail "still registered"
echo "ok: $(basename "$deb") installs, runs and removes cleanly"
