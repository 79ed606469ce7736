#!/usr/bin/env bash
# vamo's command line follows the GNU conventions: --help and --version on stdout with
# status 0, a wrong option on stderr with a pointer to --help and status 2, and a
# failed write of the answer is a failure. The manual documents every option.
# Usage: cli_check.sh VAMO VERSION MANUAL
set -euo pipefail
vamo=$1 version=$2 manual=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run ARGS...: sets out, err and status.
run() {
  status=0
  "$vamo" "$@" >"$work/out" 2>"$work/err" </dev/null || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

for help in --help -h; do
  run "$help"
  [ "$status" = 0 ] || fail "$help: status $status"
  [ -z "$err" ] || fail "$help wrote to stderr: $err"
  grep -q '^Usage: vamo ' "$work/out" || fail "$help: no usage line: $out"
done

for ver in --version -V; do
  run "$ver"
  [ "$status" = 0 ] && [ -z "$err" ] || fail "$ver: status $status, stderr $err"
  [ "$(head -1 "$work/out")" = "vamo $version" ] || fail "$ver printed: $out"
done

for wrong in --bogus -x stray "--record" "--record= " "--play=a --record=b"; do
  # shellcheck disable=SC2086 # the last case is two words on purpose
  run $wrong
  [ "$status" = 2 ] || fail "'$wrong': status $status"
  [ -z "$out" ] || fail "'$wrong' wrote to stdout: $out"
  grep -qx "Try 'vamo --help' for more information." "$work/err" || fail "'$wrong': stderr $err"
  grep -q '^vamo: ' "$work/err" || fail "'$wrong': message without the program name: $err"
done

if [ -w /dev/full ]; then
  status=0
  "$vamo" --help >/dev/full 2>/dev/null || status=$?
  [ "$status" = 1 ] || fail "--help into a full disk: status $status"
fi

# Every long option of the help is in the manual (where "-" is written "\-").
"$vamo" --help | grep -o -- '--[a-z]*' | sort -u | while read -r option; do
  grep -q -- "$(printf '%s' "$option" | sed 's/-/\\\\-/g')" "$manual" || fail "the manual lacks $option"
done
echo "ok"
