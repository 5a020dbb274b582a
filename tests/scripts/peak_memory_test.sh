# The same short run without any tool, measured by /usr/bin/time: the peak
# resident memory stays within 24 MB (the console has 64 MB in all). It needs
# the build without sanitizers named by STEPORA_PLAIN_GAME.
BUILD_DIR=$1
SOURCE_DIR=$2
source "$SOURCE_DIR/tests/scripts/lib.sh"
prepare_plain_game_run
measures="$RUN_DIR/time.txt"
GAME_WRAPPER=(/usr/bin/time -v -o "$measures")
start_game
play_short_run "$SHOTS"
expect_exit_status 0
peak=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$measures")
echo "peak resident memory: $peak kB"
[ "$peak" -le 24576 ] || fail "peak resident memory $peak kB is above 24 MB"
echo "peak memory: passed"
