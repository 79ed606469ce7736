#!/usr/bin/env bash
# The manual page formats without a single warning from groff (tables included).
# Usage: man_check.sh PAGE
set -euo pipefail
warnings=$(groff -t -man -Tutf8 -ww -z "$1" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: groff warns:" >&2; echo "$warnings" >&2; exit 1; }
# Every section a reader looks for is there.
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS"; do
  grep -q "^\.SH \"\?$section" "$1" || { echo "FAIL: no $section section" >&2; exit 1; }
done
echo ok
