#!/usr/bin/env bash
# Runs the same replays through two builds' vamo-replay and compares what they leave,
# byte for byte: the state report and the field picture. Used with a build on the
# processor's long double and one on the software extended type: a difference in one
# rounding anywhere shows up in the cursor, the water or the level state.
#
#   compare_builds.sh NATIVE_BUILD_DIR SOFT_BUILD_DIR [WORK_DIR]
#
# The replays: every shipped level's solution (levels/CMakeLists.txt) under seeds 1
# and 2, for the default 6400 frames (past the win, while the water settles), and
# every replay test's run (tests/headless/CMakeLists.txt) with its own arguments, and
# every session the window tests recorded, where the native build's tests kept them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=$(cd "$1" && pwd)/tools/replay/vamo-replay
soft=$(cd "$2" && pwd)/tools/replay/vamo-replay
work=${3:-$(mktemp -d)}
mkdir -p "$work"
for program in "$native" "$soft"; do
  [ -x "$program" ] || { echo "no $program" >&2; exit 2; }
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# One case a line: NAME GAME_DIR ARGS...
cases=$work/cases.txt
: >"$cases"
sed -n 's/^vamo_level_proof(\([A-Z0-9]*\) \${solutions}\/\([^ )]*\).*/\1 \2/p' "$root/levels/CMakeLists.txt" |
  while read -r code solution; do
    for seed in 1 2; do
      echo "level_${code}_seed$seed $root/game --code $code --seed $seed --script $root/levels/solutions/$solution" >>"$cases"
    done
  done
# The replay tests: each ARGS / COMPARE_ARGS line of a replay_test(name ...) block. A
# block that removes a file from the game folder runs on a copy without it.
awk -v scripts="$root/tests/headless/scripts" -v levels="$root/tests/levels" -v work="$work" '
  /^replay_test\(/ { name = $1; sub(/^replay_test\(/, "", name); n = 0; dir = levels }
  /REMOVE / { for (i = 1; i <= NF; ++i) if ($i == "REMOVE") { file = $(i + 1); sub(/\)$/, "", file)
      dir = work "/levels_without_" file; system("rm -rf " dir "; cp -r " levels " " dir "; rm -f " dir "/" file) } }
  /^ *(replay_test\(.*)?(COMPARE_)?ARGS / {
    line = $0; sub(/^.*ARGS /, "", line); sub(/ *(EXPECT|EXIT|COMPARE_ARGS).*$/, "", line); sub(/\)$/, "", line)
    gsub(/%SCRIPTS%/, scripts, line)
    print "replay_" name "_" n++ " " dir " " line
  }' "$root/tests/headless/CMakeLists.txt" >>"$cases"
# The sessions the window tests recorded, kept by the native build's test run
# (tests/e2e/keep_recording.sh), each in a copy of the game folder it was replayed in.
recordings=$(cd "$1" && pwd)/recordings
if [ -d "$recordings" ]; then
  for kept in "$recordings"/*/; do
    name=recorded_$(basename "$kept")
    rm -rf "$work/$name.source"
    cp -r "$kept/game" "$work/$name.source"
    echo "$name $work/$name.source --script ${kept}session.txt" >>"$cases"
  done
fi

run_case() {  # WORK NATIVE SOFT NAME GAME ARGS...
  local work=$1 native=$2 soft=$3 name=$4 game=$5
  shift 5
  local side program status folder
  for side in native soft; do
    program=$native
    [ "$side" = soft ] && program=$soft
    # A prepared folder is the game's to change (it saves its settings): one copy a side.
    folder=$game
    if [[ $game == "$work"/* ]]; then
      folder=$work/$name.$side.game
      rm -rf "$folder"
      cp -r "$game" "$folder"
    fi
    status=0
    "$program" "$@" --field "$work/$name.$side.bmp" "$folder" >"$work/$name.$side.json" 2>"$work/$name.$side.err" ||
      status=$?
    echo "exit $status" >>"$work/$name.$side.json"
  done
  for kind in json bmp; do
    if [ -e "$work/$name.native.$kind" ] || [ -e "$work/$name.soft.$kind" ]; then
      cmp -s "$work/$name.native.$kind" "$work/$name.soft.$kind" || { echo "DIFFERENT $name.$kind"; return 1; }
    fi
  done
  echo "same $name"
}
export -f run_case

count=$(wc -l <"$cases")
start=$(date +%s)
status=0
# Each line of cases.txt holds no quotes, so xargs may split it on blanks.
xargs -P2 -L1 bash -c 'run_case "$@"' run_case "$work" "$native" "$soft" <"$cases" >"$work/results.txt" || status=$?
different=$(grep -c '^DIFFERENT' "$work/results.txt" || true)
same=$(grep -c '^same' "$work/results.txt" || true)
grep '^DIFFERENT' "$work/results.txt" || true
echo "soft extended vs native: $count replays, $same identical, $different different ($(($(date +%s) - start)) s)"
[ "$status" -eq 0 ] && [ "$same" -eq "$count" ]
