# With "./ErrLog.log" a directory, the log cannot be opened (as root every
# directory is writable, so this stands in for a read-only working
# directory): the game runs all the same, writes nothing anywhere in its
# directory nor on its standard streams, and SIGTERM, which SDL turns into a
# quit event, ends it normally with status 0.
BUILD_DIR=$1
SOURCE_DIR=$2
source "$SOURCE_DIR/tests/scripts/lib.sh"

make_run_directory
mkdir "$RUN_DIR/ErrLog.log"
OUTPUT_DIR=$(mktemp -d /tmp/stepora-output-XXXXXX)
trap 'kill "${GAME_PID:-0}" 2>/dev/null || true; rm -rf "$RUN_DIR" "$OUTPUT_DIR"' EXIT

# Every file and directory with its size and modification time.
listing() { (cd "$RUN_DIR" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)

export SDL_VIDEODRIVER=dummy
start_game >"$OUTPUT_DIR/stdout" 2>"$OUTPUT_DIR/stderr"

# SDL catches SIGTERM from the start of its video on; until then the signal
# would kill the game. Its mask of caught signals shows when it is ready.
sigterm_caught() {
  local caught
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null) || return 1
  [ -n "$caught" ] && (( (16#$caught >> 14) & 1 ))
}
for _ in $(seq 300); do
  sigterm_caught && break
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it was asked to"
  sleep 0.1
done
sigterm_caught || fail "the game never caught SIGTERM"

# Through the splash pages and onto the title screen.
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it was asked to"
kill -TERM "$GAME_PID"
expect_exit_status 0

[ -z "$(ls -A "$RUN_DIR/ErrLog.log")" ] || fail "something was written into ./ErrLog.log/"
[ "$(listing)" = "$before" ] || fail "the game changed its directory: $(diff <(echo "$before") <(listing))"
[ ! -s "$OUTPUT_DIR/stdout" ] || fail "the game wrote to its standard output: $(head -c 500 "$OUTPUT_DIR/stdout")"
[ ! -s "$OUTPUT_DIR/stderr" ] || fail "the game wrote to its standard error: $(head -c 500 "$OUTPUT_DIR/stderr")"
echo "unwritable log: passed"
