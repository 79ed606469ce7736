# Helpers for end-to-end tests on a real X display (sourced, not run).
# run_in_xvfb "$0" "$@" re-runs the calling script inside a fresh Xvfb server unless it
# already runs in one of ours; the other helpers drive windows with xdotool.

# A test display has no accessibility bus: GTK need not look for one over D-Bus.
export NO_AT_BRIDGE=1

run_in_xvfb() {
  if [ -z "${VAMO_E2E_XVFB:-}" ]; then
    VAMO_E2E_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
  fi
}

# Prints the id of the first window whose name is exactly $1, waiting up to $2 seconds.
wait_for_window() {
  local name=$1 seconds=$2 id
  for ((i = 0; i < seconds * 10; i++)); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window named '$name' within $seconds s" >&2
  return 1
}

# launch_awaiting_window NAME LOG DIR COMMAND...: runs COMMAND in DIR in the background,
# its output into LOG, and waits for its visible window NAME: sets $launched_pid and
# $launched_window. A sanitizer build on a busy machine may take many seconds. A program
# that ends before its window shows fails at once, with what it printed; one still
# running with no window after 30 s has its threads' stacks printed (to find where a
# start-up stalls) and is started once more.
launch_awaiting_window() {
  local name=$1 log=$2 dir=$3 attempt
  shift 3
  for attempt in 1 2; do
    (cd "$dir" && exec "$@") >"$log" 2>&1 &
    launched_pid=$!
    for _ in $(seq 300); do
      launched_window=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
      [ -n "$launched_window" ] && return 0
      kill -0 "$launched_pid" 2>/dev/null || break
      sleep 0.1
    done
    if ! kill -0 "$launched_pid" 2>/dev/null; then
      local status=0
      wait "$launched_pid" || status=$?
      echo "the program ended (status $status) before its window '$name' showed: $(head -c 2000 "$log")" >&2
      return 1
    fi
    echo "note: no window '$name' after 30 s (attempt $attempt); it printed: $(head -c 2000 "$log")" >&2
    if command -v gdb >/dev/null; then
      timeout 20 gdb -batch -p "$launched_pid" -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' | head -80 >&2 || true
    fi
    kill -KILL "$launched_pid" 2>/dev/null || true
    wait "$launched_pid" 2>/dev/null || true
  done
  echo "no window named '$name' within 30 s, twice" >&2
  return 1
}

# Waits up to $3 seconds for the window $1 named $2 to be hidden.
wait_until_hidden() {
  local id=$1 name=$2 seconds=$3
  for ((i = 0; i < seconds * 10; i++)); do
    xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | grep -qx "$id" || return 0
    sleep 0.1
  done
  echo "window $id still shown after $seconds s" >&2
  return 1
}

# Sets WX, WY, WW, WH to the window's position and size.
window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=/W&/p' | sed 's/^WWIDTH/WW/; s/^WHEIGHT/WH/')"
}

# Moves the pointer to (x, y) inside window $1 and clicks the left button.
click_in() {
  window_geometry "$1"
  xdotool mousemove --sync $((WX + $2)) $((WY + $3)) click 1
}

# Waits up to $2 seconds for process $1 to end; its exit status is returned.
wait_for_exit() {
  local pid=$1 seconds=$2
  for ((i = 0; i < seconds * 10; i++)); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.1
  done
  echo "process $pid still running after $seconds s" >&2
  kill "$pid" 2>/dev/null || true
  return 124
}
