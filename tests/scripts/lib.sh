# Helpers for the tests that run the built game as a player would: a virtual
# X server, keyboard input through xdotool, screenshots through ImageMagick.
# Sourced by the *_test.sh scripts; BUILD_DIR is the build tree.

set -euo pipefail

# A sanitizer build of the game reports what X11 and SDL keep for good as leaks.
export LSAN_OPTIONS="suppressions=$SOURCE_DIR/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts Xvfb on a free display and exports DISPLAY.
start_x_server() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
  X_SERVER_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  [ -s "$fd_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
}

stop_x_server() {
  [ -n "${X_SERVER_PID:-}" ] && kill "$X_SERVER_PID" 2>/dev/null || true
}

# A fresh copy of the generated working directory, so each run has its own log.
make_run_directory() {
  RUN_DIR=$(mktemp -d /tmp/stepora-run-XXXXXX)
  cp -r "$BUILD_DIR/run/." "$RUN_DIR/"
  rm -f "$RUN_DIR/ErrLog.log"
}

# Starts the game in RUN_DIR in the background: GAME_PID.
start_game() {
  (cd "$RUN_DIR" && exec env SDL_AUDIODRIVER="${GAME_AUDIO_DRIVER:-dummy}" "${GAME_WRAPPER[@]}" "$BUILD_DIR/stepora") &
  GAME_PID=$!
}

# Waits for the game's window and puts the pointer over it, which gives it
# the keyboard focus on a server without a window manager.
focus_game_window() {
  GAME_WINDOW=""
  for _ in $(seq 200); do
    GAME_WINDOW=$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | head -n1 || true)
    [ -n "$GAME_WINDOW" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.1
  done
  [ -n "$GAME_WINDOW" ] || fail "no game window"
  xdotool mousemove --window "$GAME_WINDOW" 160 120
}

# Holds a key for the given seconds.
hold_key() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

tap_key() { hold_key "$1" 0.15; }

screenshot() {
  import -window "$GAME_WINDOW" "$1"
}

# The colour of one pixel of a picture, as "r g b".
pixel_of() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# Succeeds when the pixel (x, y) of a screenshot shows the same colour as the
# pixel (x2, y2) of a source picture, within what a 16-bit screen rounds off.
expect_pixel_from() {
  local shot=$1 x=$2 y=$3 source=$4 sx=$5 sy=$6
  local shown expected
  shown=($(pixel_of "$shot" "$x" "$y"))
  expected=($(pixel_of "$source" "$sx" "$sy"))
  for channel in 0 1 2; do
    local difference=$(( shown[channel] - expected[channel] ))
    [ "${difference#-}" -le 8 ] || fail "$shot ($x,$y) shows ${shown[*]}, $source ($sx,$sy) is ${expected[*]}"
  done
}

# Waits for the game to end and checks its exit status.
expect_exit_status() {
  local expected=$1 status=0
  for _ in $(seq 300); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && { kill "$GAME_PID"; fail "the game did not end"; }
  wait "$GAME_PID" || status=$?
  [ "$status" -eq "$expected" ] || fail "exit status $status, expected $expected"
}

expect_last_log_line() {
  local last
  last=$(tail -n1 "$RUN_DIR/ErrLog.log")
  [ "$last" = "$1" ] || fail "last log line is '$last', expected '$1'"
}
