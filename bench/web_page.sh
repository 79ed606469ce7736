#!/usr/bin/env bash
# The browser page's figures: what a visitor downloads (each file of the site as
# served, raw and gzip-compressed at level 9, and the total) and a whole frame in
# headless chromium at 1920 × 1080 (bench/web_frame_bench.js, the page's ?bench=1).
#
#   bench/web_page.sh [SECONDS]   (default 20 s of frames)
#
# Environment: VAMO_WEB_BUILD (default build-web; the site is its site/ folder).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="${VAMO_WEB_BUILD:-$root/build-web}"
site="$web/site"
seconds="${1:-20}"
[ -f "$site/index.html" ] || { echo "web-page: no site in $site (build it with scripts/web.sh)" >&2; exit 1; }

echo "# $(date -u '+%F %H:%M') UTC; $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "# download: each file the page loads, bytes raw and gzip -9"
# The precompressed copies beside the files are the same bytes compressed: count each
# file once, at the size gzip -9 gives it.
find "$site" -type f ! -name '*.gz' ! -name '*.br' -printf '%P\n' | LC_ALL=C sort | while read -r file; do
  printf '%-24s %10d %10d\n' "$file" "$(stat -c %s "$site/$file")" "$(gzip -9c "$site/$file" | wc -c)"
done | awk '{ print; raw += $2; packed += $3 }
  END { printf "%-24s %10d %10d   (%.2f MB raw, %.2f MB compressed)\n", "total", raw, packed, raw / 1e6, packed / 1e6 }'

# puppeteer-core, pinned as the browser tests pin it.
node_dir="$web/bench-node"
if [ ! -d "$node_dir/node_modules/puppeteer-core" ] ||
   ! cmp -s "$root/tests/web/browser/package-lock.json" "$node_dir/package-lock.json"; then
  mkdir -p "$node_dir"
  cp "$root/tests/web/browser/package.json" "$root/tests/web/browser/package-lock.json" "$node_dir/"
  npm ci --ignore-scripts --no-audit --no-fund --silent --prefix "$node_dir"
fi
echo "# a whole frame in chromium $(chromium --version 2>/dev/null | awk '{print $2}'), ${seconds} s of level 1"
NODE_PATH="$node_dir/node_modules" node "$root/bench/web_frame_bench.js" "$site" "$seconds" 1920 1080
