#!/usr/bin/env bash
# Writes the results of a library's configure-time checks (CMake's check_* results in
# its CMakeCache.txt) as an initial cache file that web-deps.sh hands to the next
# configure of the same library, which then skips them. Under Emscripten every check
# starts emcc (Python) and clang: SDL2 runs 159 of them, most of its build time.
#
#   record-checks.sh BUILD_DIR KEY OUT_FILE
#
# KEY is the line web-deps.sh compares before using the file (source version,
# Emscripten and CMake versions, options): a file whose key differs is not used.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: record-checks.sh BUILD_DIR KEY OUT_FILE" >&2; exit 2; }
cache="$1/CMakeCache.txt"
[ -f "$cache" ] || { echo "record-checks: no $cache" >&2; exit 1; }
pattern='^(HAVE_[A-Za-z0-9_]+|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL='
if ! grep -qE "$pattern" "$cache"; then
  echo "record-checks: no check results in $cache"
  exit 0
fi
{
  echo "# key: $2"
  echo "# Results of the configure checks, recorded by scripts/web-deps/record-checks.sh from"
  echo "# a configure that ran them all; web-deps.sh uses this file only while the key matches."
  # check_include_file, check_symbol_exists, check_c_source_compiles and the like keep
  # their result as an INTERNAL entry named after the check (empty when it failed).
  grep -E "$pattern" "$cache" | LC_ALL=C sort |
    sed -E 's/^([A-Za-z0-9_]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
} >"$3"
echo "record-checks: $(grep -c '^set(' "$3") results in $3"
