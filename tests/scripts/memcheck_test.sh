# A short run of the game (splash, title, a song left with SELECT, quit) under
# valgrind's memcheck: no invalid read or write, and no memory definitely lost
# by the game's own code. It needs a build without sanitizers, whose game
# binary STEPORA_PLAIN_GAME names (scripts/test makes it).
BUILD_DIR=$1
SOURCE_DIR=$2
source "$SOURCE_DIR/tests/scripts/lib.sh"
prepare_plain_game_run
report="$RUN_DIR/memcheck.txt"
GAME_WRAPPER=(valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite
  --suppressions="$SOURCE_DIR/tests/valgrind.supp" --error-exitcode=99 --log-file="$report")
WINDOW_WAIT_SECONDS=120 SCREEN_WAIT_SECONDS=300
start_game
play_short_run "$SHOTS"
EXIT_WAIT_SECONDS=300 expect_exit_status 0
expect_last_log_line "<< Destroyed Kernel >>"
grep -q "ERROR SUMMARY: 0 errors" "$report" || { cat "$report" >&2; fail "memcheck reported errors"; }
grep "definitely lost\|ERROR SUMMARY" "$report"
echo "memcheck: passed"
