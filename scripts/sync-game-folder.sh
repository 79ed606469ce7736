#!/bin/sh
# Fills a player's game folder from the shipped one: every file of SOURCE that is
# missing or different in TARGET is copied (level pictures, palyak.dat, Hang/), so the
# levels follow the shipped ones, while the player's beallit.dat is never replaced
# (the shipped default is copied only when the player has none yet).
# Usage: sync-game-folder.sh SOURCE TARGET
set -eu
[ $# -eq 2 ] || { echo "usage: $0 SOURCE TARGET" >&2; exit 2; }
source_dir=$1
target_dir=$2
[ -d "$source_dir" ] || { echo "$0: no game folder at $source_dir" >&2; exit 1; }
mkdir -p "$target_dir"
cd "$source_dir"
find . -type f | while IFS= read -r file; do
  if [ "$file" = ./beallit.dat ] && [ -e "$target_dir/beallit.dat" ]; then
    continue
  fi
  if ! cmp -s "$file" "$target_dir/$file"; then
    mkdir -p "$target_dir/$(dirname "$file")"
    cp "$file" "$target_dir/$file"
  fi
done
