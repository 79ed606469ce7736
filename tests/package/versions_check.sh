#!/usr/bin/env bash
# Every program answers --version and -V with its name and the version, on stdout with
# status 0; vamo-replay names an option it does not know.
# Usage: versions_check.sh VERSION PROGRAM...
set -euo pipefail
version=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
for program in "$@"; do
  name=$(basename "$program")
  for option in --version -V; do
    out=$("$program" "$option" 2>&1 </dev/null) || fail "$name $option: status $?"
    [ "$out" = "$name $version" ] || fail "$name $option printed: $out"
  done
  if [ "$name" = vamo-replay ]; then
    status=0
    err=$("$program" --bogus 2>&1 >/dev/null </dev/null) || status=$?
    [ "$status" = 2 ] || fail "vamo-replay --bogus: status $status"
    grep -q "unknown option --bogus" <<<"$err" || fail "vamo-replay --bogus said: $err"
  fi
done
echo "ok: $# programs"
