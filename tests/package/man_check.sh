#!/usr/bin/env bash
# The manual page formats without a single warning from groff (tables included).
# Usage: man_check.sh PAGE
set -euo pipefail
warnings=$(groff -t -man -Tutf8 -ww -z "$1" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: groff warns:" >&2; echo "$warnings" >&2; exit 1; }
# Formatted for an 80-column terminal, no line is wider (tables included).
widest=$(groff -t -man -Tutf8 -rLL=80n -P-cbou "$1" 2>/dev/null | LC_ALL=C.UTF-8 wc -L)
[ "$widest" -le 80 ] || { echo "FAIL: a line of $widest columns on an 80-column terminal" >&2; exit 1; }
# Every section a reader looks for is there.
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES "EXIT STATUS"; do
  grep -q "^\.SH \"\?$section" "$1" || { echo "FAIL: no $section section" >&2; exit 1; }
done
echo ok
