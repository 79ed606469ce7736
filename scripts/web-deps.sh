#!/usr/bin/env bash
# Builds the libraries the browser build links against (SDL2, FreeType, SDL2_image,
# SDL2_ttf, SDL2_mixer) with Debian's Emscripten, as static libraries in build-web/prefix.
# The sources are Debian's own source packages, at the versions of the -dev packages
# installed for the desktop build, fetched with `apt-get source` through an apt
# configuration of our own (the system's /etc/apt is never changed). Nothing is
# downloaded from anywhere else. Safe to run again; quick when every library's stamp
# matches.
#
# Environment: VAMO_WEB_BUILD (default <repo>/build-web), VAMO_JOBS (default 2),
# VAMO_WEB_RECORD_CHECKS=1 (record the configure checks of each library configured
# without recorded ones into scripts/web-deps/NAME-checks.cmake).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="${VAMO_WEB_BUILD:-$root/build-web}"
jobs="${VAMO_JOBS:-2}"
prefix="$web/prefix"
deps="$web/deps"
stamps="$prefix/stamps"

say() { printf 'web-deps: %s\n' "$*"; }
fail() { printf 'web-deps: %s\n' "$*" >&2; exit 1; }

# --- Debian packages -----------------------------------------------------------------
# emscripten brings clang, lld, binaryen and node; dpkg-dev unpacks source packages;
# the -dev packages are what pins the versions we build.
dev_packages=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfreetype-dev)
packages=(emscripten dpkg-dev xz-utils cmake ninja-build "${dev_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=
  elif command -v sudo >/dev/null; then SUDO=sudo
  else fail "missing packages: ${missing[*]} (run as root to install them)"; fi
  say "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's node may not find Debian's node modules (acorn) that emcc's optimizer loads.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# --- What to build -------------------------------------------------------------------
# In build order: name | binary package that pins the version | CMake options beyond the common ones
libs=(
  "sdl2|libsdl2-dev|-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF"
  "freetype|libfreetype-dev|-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON"
  "sdl2-image|libsdl2-image-dev|-DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF"
  "sdl2-ttf|libsdl2-ttf-dev|-DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY=$prefix/lib/libfreetype.a -DFREETYPE_INCLUDE_DIRS=$prefix/include/freetype2"
  "sdl2-mixer|libsdl2-mixer-dev|-DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF"
)
common="-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_PREFIX_PATH=$prefix -DCMAKE_FIND_ROOT_PATH=$prefix"
emversion="$(dpkg-query -W -f='${Version}' emscripten)"
cmakeversion="$(cmake --version | head -n 1)"

# "source-package version" of the source that built the installed binary package
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }

# What a stamp must say for a library to count as built: the source, the compiler, the options.
stamp_text() { printf '%s\nemscripten %s\n%s %s\n' "$(source_of "$2")" "$emversion" "$common" "$3"; }

# Recorded results of a library's configure checks (scripts/web-deps/NAME-checks.cmake),
# used only for the very source, Emscripten, CMake and options they were recorded with:
# under Emscripten each check starts emcc, and SDL2's 159 checks take minutes on two
# cores. The key leaves out the folders, which no check depends on.
checks_dir="$root/scripts/web-deps"
checks_key() { printf '%s; emscripten %s; %s; %s %s' "$(source_of "$2")" "$emversion" "$cmakeversion" "${common//$prefix/PREFIX}" "$3"; }
checks_file() {  # NAME PKG OPTS: the recorded file if its key matches, else nothing
  local file="$checks_dir/$1-checks.cmake"
  [ -f "$file" ] && [ "$(head -n 1 "$file")" = "# key: $(checks_key "$@")" ] && echo "$file"
  return 0
}

# The list is in build order and each library is built against the ones before it,
# so everything after a stale library is rebuilt as well.
stale=()
for entry in "${libs[@]}"; do
  IFS='|' read -r name pkg opts <<<"$entry"
  if [ ${#stale[@]} -gt 0 ] || [ ! -f "$stamps/$name" ] ||
     [ "$(head -n 3 "$stamps/$name")" != "$(stamp_text "$name" "$pkg" "$opts")" ]; then
    stale+=("$name")
  fi
done
if [ ${#stale[@]} -eq 0 ]; then
  say "all libraries are built in $prefix"
  exit 0
fi
say "to build: ${stale[*]}"
# A run that stops half-way must not leave the old stamps of the libraries it did not reach.
for name in "${stale[@]}"; do rm -f "$stamps/$name"; done

# --- Our own apt configuration with the machine's Debian archives as deb-src ----------
aptdir="$deps/apt"
mkdir -p "$aptdir/lists/partial" "$aptdir/cache/archives/partial" "$aptdir/sources.list.d"
write_sources() {
  # The archives the machine installs from (Debian's only), as deb-src lines.
  # shellcheck disable=SC2016 # apt's own $(FIELD) placeholders, not shell
  apt-get indextargets --format '$(ORIGIN)|$(REPO_URI)|$(RELEASE)|$(COMPONENT)' 'Identifier: Packages' |
    awk -F'|' '$1 == "Debian" { key = $2 " " $3; if (!(key in comps)) order[n++] = key; comps[key] = comps[key] " " $4 }
               END { for (i = 0; i < n; i++) print order[i] comps[order[i]] }' |
    while read -r uri release components; do
      # one line per repository; components deduplicated in first-seen order
      components="$(tr ' ' '\n' <<<"$components" | awk 'NF && !seen[$0]++' | tr '\n' ' ')"
      echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $release ${components% }"
    done
}
write_sources >"$aptdir/sources.list.new"
[ -s "$aptdir/sources.list.new" ] || fail "no Debian archive in the machine's apt sources (run apt-get update first?)"
mv "$aptdir/sources.list.new" "$aptdir/sources.list"
cat >"$aptdir/apt.conf" <<EOF
Dir::Etc::sourcelist "$aptdir/sources.list";
Dir::Etc::sourceparts "$aptdir/sources.list.d";
Dir::State::lists "$aptdir/lists";
Dir::Cache "$aptdir/cache";
APT::Sandbox::User "root";
EOF
export APT_CONFIG="$aptdir/apt.conf"
say "source archives: $(awk '{print $3, $4}' "$aptdir/sources.list" | paste -sd, -)"
apt-get update -qq -o Acquire::Languages=none

# --- Fetch, configure, build, install -------------------------------------------------
mkdir -p "$deps/src" "$deps/build" "$deps/logs" "$stamps"
for entry in "${libs[@]}"; do
  IFS='|' read -r name pkg opts <<<"$entry"
  [[ " ${stale[*]} " == *" $name "* ]] || continue
  read -r srcpkg srcver <<<"$(source_of "$pkg")"
  upstream="${srcver#*:}"; upstream="${upstream%-*}"
  srcdir="$deps/src/$srcpkg-${upstream}"
  log="$deps/logs/$name.log"
  started=$(date +%s)
  if [ ! -f "$srcdir/.unpacked-$srcver" ]; then
    say "$name: apt-get source $srcpkg=$srcver"
    rm -rf "$srcdir"
    (cd "$deps/src" && apt-get source -qq "$srcpkg=$srcver") >"$log" 2>&1 || { tail -n 20 "$log" >&2; fail "$name: apt-get source failed"; }
    [ -d "$srcdir" ] || fail "$name: expected $srcdir after apt-get source"
    touch "$srcdir/.unpacked-$srcver"
  fi
  checks="$(checks_file "$name" "$pkg" "$opts")"
  say "$name: building $srcver${checks:+ (configure checks from ${checks#"$root"/})}"
  rm -rf "$deps/build/$name"
  # shellcheck disable=SC2086 # the option lists are meant to split into words
  if ! { emcmake cmake ${checks:+-C "$checks"} -S "$srcdir" -B "$deps/build/$name" $common $opts &&
         cmake --build "$deps/build/$name" -j "$jobs" &&
         cmake --install "$deps/build/$name"; } >>"$log" 2>&1; then
    tail -n 30 "$log" >&2
    fail "$name: build failed (whole log: $log)"
  fi
  if [ -z "$checks" ] && [ -n "${VAMO_WEB_RECORD_CHECKS:-}" ]; then
    "$checks_dir/record-checks.sh" "$deps/build/$name" "$(checks_key "$name" "$pkg" "$opts")" "$checks_dir/$name-checks.cmake"
  fi
  seconds=$(( $(date +%s) - started ))
  { stamp_text "$name" "$pkg" "$opts"; echo "built in ${seconds} s on $(date -u +%F)"; } >"$stamps/$name"
  say "$name: done in ${seconds} s"
done
say "all libraries are built in $prefix"
