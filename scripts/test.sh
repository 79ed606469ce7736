#!/usr/bin/env bash
# Builds everything and runs every test: once normally; the game's replays, recorded
# sessions and level proofs again on the software extended type (the replays compared
# byte for byte with the native build's); the browser build and its tests in headless
# chromium (label web); a short fuzzing run of the file readers; then every test again
# under ASan + UBSan. The level proofs and probes (labels levels,
# levels-deep) only replay the game, already checked under the sanitizers, so there two
# proofs stand for them: they keep the proof tool checked.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh  # apt-get installs whatever Debian package is missing

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" -LE '^web$'  # the browser's tests run below

cmake -S . -B build-soft -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAMO_SOFT_EXTENDED=ON -DVAMO_BENCH=OFF >/dev/null
cmake --build build-soft -j "$jobs" --target vamo vamo-replay vamo-levels
tests/soft_extended/compare_builds.sh build build-soft build-soft/compare
ctest --test-dir build-soft --output-on-failure -j "$jobs" -L '^levels$'  # the level proofs on it too

# The browser build: its libraries, the game and its page into build-web/, then the
# page's tests in headless chromium against the native build's vamo-replay.
web_started=$(date +%s)
VAMO_JOBS=$jobs ./scripts/web.sh --build-only  # web-deps.sh, then the game into build-web/site
cmake -S . -B build -DVAMO_WEB_BUILD="$PWD/build-web" >/dev/null
ctest --test-dir build --output-on-failure -j "$jobs" -L '^web$'
echo "test: the browser build and its tests took $(($(date +%s) - web_started)) s"

./scripts/fuzz.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVAMO_SANITIZE=ON -DVAMO_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE levels  # also matches levels-deep
ctest --test-dir build-asan --output-on-failure -j "$jobs" -R '^prove_(START|KETLYUK)$'
