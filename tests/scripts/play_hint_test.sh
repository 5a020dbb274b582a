# Without a display, scripts/play tells the player to run it under a virtual
# X server: the command it prints is the README's, word for word.
SOURCE_DIR=$2
set -euo pipefail

readme=$(grep -o '`xvfb-run [^`]*`' "$SOURCE_DIR/README.md" | tr -d '`')
hint=$(sed -n 's/^ *echo "  \(xvfb-run .*\)"$/\1/p' "$SOURCE_DIR/scripts/play")
if [ -z "$readme" ] || [ "$readme" != "$hint" ]; then
  echo "FAIL: the README says '$readme', scripts/play prints '$hint'" >&2
  exit 1
fi
echo "play hint: passed"
