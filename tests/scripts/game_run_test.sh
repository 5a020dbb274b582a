# The game as a player runs it: splash, title, the built-in song played to its
# end, the result screen, a second song left with SELECT, and quit.
# Screenshots of each screen are checked against the pictures they show.
BUILD_DIR=$1
SOURCE_DIR=$2
source "$SOURCE_DIR/tests/scripts/lib.sh"
SHOTS=${SHOT_DIR:-$(mktemp -d /tmp/stepora-shots-XXXXXX)}
mkdir -p "$SHOTS"

GAME_WRAPPER=()
start_x_server
trap 'stop_x_server; kill "${GAME_PID:-0}" 2>/dev/null || true' EXIT
make_run_directory
start_game
focus_game_window

# Still splash pages: the left picture covers the left of the screen.
sleep 1
screenshot "$SHOTS/splash.png"
expect_pixel_from "$SHOTS/splash.png" 40 200 "$RUN_DIR/Backgrounds/Splash1.png" 40 200

# 144 frames of splash, then the title screen.
wait_for_title "$SHOTS/title.png" 20
expect_pixel_from "$SHOTS/title.png" 300 230 "$RUN_DIR/Backgrounds/TitleScreen.png" 300 230

# "start": the play screen shows the foreground's bottom band, below the
# combo's window, where no figure is written.
tap_key x
wait_for_screen "$SHOTS/play.png" 80 236 "$RUN_DIR/Backgrounds/InGameForeground.png" 80 236 20
sleep 2
screenshot "$SHOTS/play.png"
# The band's rim runs across the arrow columns, over the scrolling arrows.
expect_pixel_from "$SHOTS/play.png" 160 193 "$RUN_DIR/Backgrounds/InGameForeground.png" 160 193

# Unplayed, the song runs to the end of its music; then the result screen.
wait_for_screen "$SHOTS/result.png" 260 20 "$RUN_DIR/Backgrounds/Ranking.png" 260 20 200
sleep 0.5
screenshot "$SHOTS/result.png"
# Every arrow was missed, so the song failed: the Failed picture at (10, 10).
expect_pixel_from "$SHOTS/result.png" 25 22 "$RUN_DIR/Graphics/Failed.png" 15 12

# B back to the title.
tap_key x
wait_for_title "$SHOTS/title-after-song.png" 20

# A second song, left with SELECT held past 16 frames, back to the title.
tap_key x
wait_for_screen "$SHOTS/play-again.png" 80 236 "$RUN_DIR/Backgrounds/InGameForeground.png" 80 236 20
xdotool keydown BackSpace
wait_for_title "$SHOTS/title-after-select.png" 20
xdotool keyup BackSpace

# "quit" ends the run; the menu program does not exist here, so status 0.
tap_key Down
sleep 0.3
tap_key x
expect_exit_status 0
expect_last_log_line "<< Destroyed Kernel >>"
if grep -q "Error loading\|failed to load\|failed" "$RUN_DIR/ErrLog.log"; then
  fail "a file of the game did not load"
fi
echo "game run: passed"
