# Helpers for the tests that run the built game as a player would: a virtual
# X server, keyboard input through xdotool, screenshots through ImageMagick.
# Sourced by the *_test.sh scripts; BUILD_DIR is the build tree.

set -euo pipefail

# A sanitizer build of the game reports what X11 and SDL keep for good as leaks.
export LSAN_OPTIONS="suppressions=$SOURCE_DIR/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: command failed at line $LINENO: $BASH_COMMAND" >&2' ERR

# Starts Xvfb on a free display and exports DISPLAY. Without -noreset the
# server resets when its last client leaves, as xdpyinfo below does, and a
# game that connects during the reset, which a busy machine makes longer,
# finds no display.
start_x_server() {
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 640x480x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
  X_SERVER_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.1
  done
  [ -s "$fd_file" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fd_file")"
  rm -f "$fd_file"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "the X server on $DISPLAY does not answer"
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

# Starts the game (GAME_BINARY, the build's by default) in RUN_DIR in the
# background, under the commands of GAME_WRAPPER if any: GAME_PID.
start_game() {
  local binary=${GAME_BINARY:-$BUILD_DIR/stepora}
  (cd "$RUN_DIR" && exec env SDL_AUDIODRIVER="${GAME_AUDIO_DRIVER:-dummy}" ${GAME_WRAPPER[@]+"${GAME_WRAPPER[@]}"} "$binary") &
  GAME_PID=$!
}

# Waits for the game's window and puts the pointer over it, which gives it
# the keyboard focus on a server without a window manager.
focus_game_window() {
  GAME_WINDOW=""
  for _ in $(seq $(( ${WINDOW_WAIT_SECONDS:-20} * 10 ))); do
    # A wrapper such as /usr/bin/time runs the game as its child.
    for pid in "$GAME_PID" $(pgrep -P "$GAME_PID" || true); do
      GAME_WINDOW=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
      [ -n "$GAME_WINDOW" ] && break
    done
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

# Long enough to span a frame of a game slowed down by a busy machine.
tap_key() { hold_key "$1" 0.5; }

screenshot() {
  import -window "$GAME_WINDOW" "$1"
}

# The colour of one pixel of a picture, as "r g b".
pixel_of() {
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# Succeeds when the pixel (x, y) of a screenshot shows the same colour as the
# pixel (sx, sy) of a source picture, within what a 16-bit screen rounds off.
pixel_matches() {
  local shot=$1 x=$2 y=$3 source=$4 sx=$5 sy=$6
  local shown expected
  shown=($(pixel_of "$shot" "$x" "$y"))
  expected=($(pixel_of "$source" "$sx" "$sy"))
  for channel in 0 1 2; do
    local difference=$(( shown[channel] - expected[channel] ))
    [ "${difference#-}" -le 8 ] || return 1
  done
}

expect_pixel_from() {
  pixel_matches "$@" || fail "$1 ($2,$3) shows $(pixel_of "$1" "$2" "$3"), $4 ($5,$6) is $(pixel_of "$4" "$5" "$6")"
}

# Takes screenshots until the pixel (x, y) shows the pixel (sx, sy) of the
# source picture, for at most the given seconds: for a game slowed down by a
# tool, whose screens come when they come.
wait_for_screen() {
  local shot=$1 x=$2 y=$3 source=$4 sx=$5 sy=$6 seconds=$7
  local deadline=$(( SECONDS + seconds ))
  while [ "$SECONDS" -lt "$deadline" ]; do
    screenshot "$shot"
    pixel_matches "$shot" "$x" "$y" "$source" "$sx" "$sy" && return 0
    sleep 1
  done
  fail "$shot: the screen showing $source did not come within $seconds s"
}

# The title screen on top: its selector bar shows behind "start". The title
# picture alone shows through the sliding splash pages before that.
wait_for_title() {
  wait_for_screen "$1" 110 125 "$RUN_DIR/Graphics/SelectorBar.png" 10 6 "$2"
}

# Waits for the game to end and checks its exit status.
expect_exit_status() {
  local expected=$1 status=0
  for _ in $(seq $(( ${EXIT_WAIT_SECONDS:-30} * 10 ))); do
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

# The short run: splash, title, a song left with SELECT, quit. It waits for
# each screen rather than for a fixed time, so a game slowed down by a tool
# runs it too; each wait lasts at most SCREEN_WAIT_SECONDS.
play_short_run() {
  local shots=$1 wait=${SCREEN_WAIT_SECONDS:-60}
  focus_game_window
  wait_for_screen "$shots/splash.png" 40 200 "$RUN_DIR/Backgrounds/Splash1.png" 40 200 "$wait"
  wait_for_title "$shots/title.png" "$wait"
  tap_key x
  wait_for_screen "$shots/play.png" 80 236 "$RUN_DIR/Backgrounds/InGameForeground.png" 80 236 "$wait"
  xdotool keydown BackSpace
  wait_for_title "$shots/title-again.png" "$wait"
  xdotool keyup BackSpace
  hold_key Down 1
  hold_key x 1
}

# Everything a run of the game built without sanitizers needs: that game
# (STEPORA_PLAIN_GAME, made by scripts/test), an X server, a fresh working
# directory and a folder for screenshots (SHOTS).
prepare_plain_game_run() {
  [ -x "${STEPORA_PLAIN_GAME:-}" ] || fail "STEPORA_PLAIN_GAME must name a game binary built without sanitizers"
  GAME_BINARY=$STEPORA_PLAIN_GAME
  start_x_server
  trap 'stop_x_server; kill "${GAME_PID:-0}" 2>/dev/null || true' EXIT
  make_run_directory
  SHOTS=$(mktemp -d /tmp/stepora-shots-XXXXXX)
}
