#!/bin/sh
# Fills a player's game folder from the shipped one: every file of SOURCE that is
# missing or different in TARGET is copied (level pictures, palyak.dat, Hang/), so the
# levels follow the shipped ones, while the player's beallit.dat is never replaced
# (the shipped default is copied only when the player has none yet). Nothing is ever
# written through a link found in TARGET: a planted link is replaced by the file (or
# folder) itself, so no copy lands outside the player's folder.
# Usage: sync-game-folder.sh SOURCE TARGET
set -eu
[ $# -eq 2 ] || { echo "usage: $0 SOURCE TARGET" >&2; exit 2; }
source_dir=$1
target_dir=$2
[ -d "$source_dir" ] || { echo "$0: no game folder at $source_dir" >&2; exit 1; }
mkdir -p "$target_dir"
target_dir=$(cd "$target_dir" && pwd -P)

# The folder REL below TARGET as a real folder: a link standing for one of its parts
# is removed and a folder made in its place.
real_folder() {
  path=$target_dir
  rest=$1
  while [ -n "$rest" ] && [ "$rest" != . ]; do
    part=${rest%%/*}
    case $rest in */*) rest=${rest#*/} ;; *) rest= ;; esac
    [ "$part" = . ] && continue
    path=$path/$part
    if [ -L "$path" ]; then rm -f "$path"; fi
    [ -d "$path" ] || mkdir "$path"
  done
}

cd "$source_dir"
find . -type f | while IFS= read -r file; do
  file=${file#./}
  dest=$target_dir/$file
  if [ "$file" = beallit.dat ] && { [ -e "$dest" ] || [ -L "$dest" ]; }; then
    continue  # the player's own, whatever it is
  fi
  folder=$(dirname "$file")
  real_folder "$folder"
  if [ -L "$dest" ] || ! cmp -s "$file" "$dest"; then
    temporary=$(mktemp "$target_dir/$folder/.vamo-sync.XXXXXX")
    cp "$file" "$temporary"
    chmod 644 "$temporary"
    mv -f -T "$temporary" "$dest"  # renames over a link itself, never through it
  fi
done
