#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; quick when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  libgtk-3-dev
  libx11-dev xvfb xauth xfonts-base xdotool imagemagick x11-utils openbox
  dpkg-dev file desktop-file-utils appstream groff-base lintian
  gdb  # the e2e tests print where a program stalls before its window shows
  chromium  # the browser build's tests (scripts/web-deps.sh installs the rest of it)
)
# npm installs the browser tests' puppeteer-core; a machine may have an npm of its own.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO=sudo; else
    echo "Missing packages: ${missing[*]} (run as root to install them)" >&2; exit 1
  fi
else
  SUDO=
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
