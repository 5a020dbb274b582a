# With an audio driver that cannot open, the kernel fails: status 255 and a
# log that ends with the mixer's failure line.
BUILD_DIR=$1
SOURCE_DIR=$2
source "$SOURCE_DIR/tests/scripts/lib.sh"

GAME_WRAPPER=()
start_x_server
trap 'stop_x_server' EXIT
make_run_directory
# The kernel is deliberately left undestroyed on this path.
export ASAN_OPTIONS="detect_leaks=0"
GAME_AUDIO_DRIVER=no-such-driver start_game
expect_exit_status 255
last=$(tail -n1 "$RUN_DIR/ErrLog.log")
case "$last" in
  "Failed to set audio mixer: "*) ;;
  *) fail "last log line is '$last'" ;;
esac
echo "kernel failure: passed"
