#!/usr/bin/env bash
# The water step on the resting tank, native and WebAssembly under node, in one run:
# water_step_timing (bench/water_step_timing.cpp) built both ways from the same
# source, the native one against the native build's libraries, the WebAssembly one
# against the browser build's (compiled as the page ships them), then run in turn,
# native and WebAssembly alternating, REPEATS times each.
#
#   bench/water_step_side_by_side.sh [REPEATS]   (default 3)
#
# Environment: VAMO_NATIVE_BUILD (default build), VAMO_WEB_GAME_BUILD (the browser
# build's CMake folder, default build-web/game).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native_build="${VAMO_NATIVE_BUILD:-$root/build}"
web_build="${VAMO_WEB_GAME_BUILD:-$root/build-web/game}"
repeats="${1:-3}"
[[ "$repeats" =~ ^[1-9][0-9]?$ ]] || { echo "usage: water_step_side_by_side.sh [REPEATS 1..99]" >&2; exit 2; }
for dir in "$native_build" "$web_build"; do
  [ -f "$dir/CMakeCache.txt" ] || { echo "side-by-side: no CMake build in $dir" >&2; exit 1; }
done
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

cmake --build "$native_build" --target water_step_timing >/dev/null
native="$native_build/bench/water_step_timing"

# The browser build has no bench folder: link the timing program against its world
# libraries with the flags its own sources are compiled with.
cmake --build "$web_build" --target vamo_world vamo_state vamo_platform >/dev/null
wasm_dir="$web_build/water_step_timing"
mkdir -p "$wasm_dir"
build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$web_build/CMakeCache.txt")"
flags="$(sed -n "s/^CMAKE_CXX_FLAGS_${build_type^^}:[A-Z]*=//p" "$web_build/CMakeCache.txt")"
# shellcheck disable=SC2086 # the build type's flags are meant to split into words
em++ -std=c++20 $flags -fexceptions -Wall -Wextra -Werror -I"$root/src" -I"$root/bench" \
  "$root/bench/water_step_timing.cpp" \
  "$web_build/src/world/libvamo_world.a" "$web_build/src/state/libvamo_state.a" \
  "$web_build/src/platform/libvamo_platform.a" \
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -o "$wasm_dir/water_step_timing.js"

echo "# $(date -u '+%F %H:%M') UTC; $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "# native: $("$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$native_build/CMakeCache.txt")" --version | head -n 1), $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$native_build/CMakeCache.txt")"
echo "# wasm: emscripten $(dpkg-query -W -f='${Version}' emscripten 2>/dev/null), $build_type ($flags); node $(node --version)"
results=()
for ((i = 1; i <= repeats; ++i)); do
  results+=("native $("$native")")
  results+=("wasm $(node --no-experimental-fetch "$wasm_dir/water_step_timing.js")")
done
printf '%s\n' "${results[@]}"
# The medians, and the WebAssembly step over the native one (the plain loops' ratio
# beside it says how much of that any tight loop pays).
printf '%s\n' "${results[@]}" | awk '
  { split($2, g, "="); split($3, p, "="); game[$1] = game[$1] " " g[2]; plain[$1] = plain[$1] " " p[2] }
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  END {
    ng = median(game["native"]); np = median(plain["native"]); wg = median(game["wasm"]); wp = median(plain["wasm"])
    printf "median native: game %.3f ms, plain loop %.3f ms\n", ng, np
    printf "median wasm:   game %.3f ms, plain loop %.3f ms\n", wg, wp
    printf "wasm / native: water step %.2f, plain loop %.2f\n", wg / ng, wp / np
  }'
