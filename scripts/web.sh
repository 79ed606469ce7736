#!/usr/bin/env bash
# Builds the game for the browser and serves it on this machine: installs what is
# missing (Debian's emscripten and the libraries' source packages, scripts/web-deps.sh),
# builds the page into build-web/site/ and serves it on 127.0.0.1, printing the address
# to open. Ctrl+C stops the server.
#
# usage: scripts/web.sh [--build-only] [--port N]
#   --build-only  build build-web/site/ and stop (a static folder for any web server)
#   --port N      serve on port N (default 8000, or a free one when 8000 is taken)
# Environment: VAMO_WEB_BUILD (default <repo>/build-web), VAMO_JOBS (default 2).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="${VAMO_WEB_BUILD:-$root/build-web}"
jobs="${VAMO_JOBS:-2}"
serve=1
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) serve=0 ;;
    --port) [ $# -ge 2 ] || { echo "web.sh: --port needs a number" >&2; exit 2; }; port="$2"; shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
  shift
done
case "$port" in ''|*[!0-9]*) echo "web.sh: --port needs a number, not '$port'" >&2; exit 2 ;; esac

say() { printf 'web: %s\n' "$*"; }

# The compiler, the libraries and python3 (the server).
VAMO_WEB_BUILD="$web" VAMO_JOBS="$jobs" "$root/scripts/web-deps.sh"
if ! command -v python3 >/dev/null; then
  say "installing: python3"
  if [ "$(id -u)" -eq 0 ]; then SUDO=; else SUDO=sudo; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends python3
fi

export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
started=$(date +%s)
emcmake cmake -S "$root" -B "$web/game" -G Ninja -DVAMO_WEB=ON -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_FIND_ROOT_PATH="$web/prefix" -DCMAKE_PREFIX_PATH="$web/prefix" -DVAMO_WEB_SITE_DIR="$web/site" >/dev/null
cmake --build "$web/game" -j "$jobs"
say "built $web/site in $(( $(date +%s) - started )) s"
for file in vamo.wasm vamo.data vamo.js; do
  say "$(printf '%-10s %9d bytes, %9d gzip' "$file" "$(stat -c %s "$web/site/$file")" "$(stat -c %s "$web/site/$file.gz")")"
done

[ "$serve" -eq 1 ] || exit 0
exec python3 "$root/scripts/web-serve.py" "$web/site" "$port"
