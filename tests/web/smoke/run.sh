#!/usr/bin/env bash
# Links the smoke program against the libraries scripts/web-deps.sh built and runs it
# under node with SDL's dummy video driver and a stand-in for Web Audio. Exits non-zero on any failure.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
web="${VAMO_WEB_BUILD:-$root/build-web}"
prefix="$web/prefix"
out="$web/smoke"
here="$root/tests/web/smoke"

for lib in SDL2 freetype SDL2_image SDL2_ttf SDL2_mixer; do
  [ -f "$prefix/lib/lib$lib.a" ] || { echo "smoke: $prefix/lib/lib$lib.a is missing: run scripts/web-deps.sh" >&2; exit 1; }
done

# emcc's optimizer loads Debian's acorn, which this node may not find on its own.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
mkdir -p "$out"
# SDL's Emscripten audio driver calls two of Emscripten's JavaScript helpers from
# inline script, which the linker does not see: name them so they are kept.
# Static archives in dependency order: SDL_ttf needs FreeType, everything needs SDL2.
# shellcheck disable=SC2016 # $-names are Emscripten's, not shell variables
em++ -std=c++20 -O2 -Wall -Wextra -Werror \
  -I"$prefix/include/SDL2" "$here/smoke.cpp" \
  "$prefix/lib/libSDL2_ttf.a" "$prefix/lib/libfreetype.a" \
  "$prefix/lib/libSDL2_image.a" "$prefix/lib/libSDL2_mixer.a" "$prefix/lib/libSDL2.a" \
  --embed-file "$root/artwork/fonts/DejaVuSansCondensed-BoldOblique.ttf@/assets/font.ttf" \
  --embed-file "$root/game/Hang/drip.wav@/assets/drip.wav" \
  --embed-file "$root/game/Hang/menu.ogg@/assets/menu.ogg" \
  --pre-js "$here/node-web-audio.js" \
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 \
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE='["$autoResumeAudioContext","$dynCall"]' \
  -o "$out/smoke.js"

# Node's own fetch() cannot read a local .wasm path, and this Emscripten's loader
# prefers fetch() when it exists: switch it off so the loader reads the file.
node --no-experimental-fetch "$out/smoke.js" --headless
