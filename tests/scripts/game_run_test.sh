# The game as a player runs it: splash, title, a song left with SELECT, quit.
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

# Still splash pages: the upper picture covers the screen.
sleep 1
screenshot "$SHOTS/splash.png"
expect_pixel_from "$SHOTS/splash.png" 160 200 "$RUN_DIR/Backgrounds/Splash1.png" 160 200

# 144 frames of splash, then the title screen.
sleep 5
screenshot "$SHOTS/title.png"
expect_pixel_from "$SHOTS/title.png" 300 230 "$RUN_DIR/Backgrounds/TitleScreen.png" 300 230

# "start": the result screen and the song are pushed; the play screen shows
# the foreground frame at its bottom-right corner.
tap_key x
sleep 3
screenshot "$SHOTS/play.png"
expect_pixel_from "$SHOTS/play.png" 319 100 "$RUN_DIR/Backgrounds/InGameForeground.png" 319 100

# SELECT held past 16 frames leaves the song, back to the title.
hold_key BackSpace 1.2
sleep 1.5
screenshot "$SHOTS/title-again.png"
expect_pixel_from "$SHOTS/title-again.png" 300 230 "$RUN_DIR/Backgrounds/TitleScreen.png" 300 230

# "quit" ends the run; the menu program does not exist here, so status 0.
tap_key Down
sleep 0.3
tap_key x
expect_exit_status 0
expect_last_log_line "<< Destroyed Kernel >>"
grep -q "Error loading\|failed to load" "$RUN_DIR/ErrLog.log" && fail "a file of the game did not load"
echo "game run: passed"
