# Sourced by the end-to-end scripts that record a session in the window.
# keep_recording NAME RECORDING GAME_FOLDER: where VAMO_KEEP_RECORDINGS names a folder,
# the recorded session and the game folder it replays in are kept there, so that other
# builds can replay them too (tests/soft_extended/compare_builds.sh).
keep_recording() {
  [ -n "${VAMO_KEEP_RECORDINGS:-}" ] || return 0
  local kept=$VAMO_KEEP_RECORDINGS/$1
  rm -rf "$kept"
  mkdir -p "$kept"
  cp "$2" "$kept/session.txt"
  cp -r "$3" "$kept/game"
}
