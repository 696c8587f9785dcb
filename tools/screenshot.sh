#!/usr/bin/env bash
# Screenshot of the real game window under a private X server: tools/screenshot.sh OUT.png [BINARY]
#
# The game runs in a fresh working directory with a fresh XDG_DATA_HOME, so it starts as on a
# first run and never touches the real data folder. BINARY defaults to $PLUMBRIX_BIN, then to
# build/app/plumbrix-puzzle in the repository. PLUMBRIX_SCREENSHOT_DELAY (seconds, default 1)
# is the pause between the window appearing and the picture being taken.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 OUT.png [BINARY]" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "$1")
bin=$(realpath -m "${2:-${PLUMBRIX_BIN:-$repo/build/app/plumbrix-puzzle}}")
delay=${PLUMBRIX_SCREENSHOT_DELAY:-1}
title="Plumbrix Puzzle No. 5280"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
[[ -x $bin ]] || { echo "no game binary at $bin (build it first)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    local pid
    for pid in $game_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and reports its number on the given descriptor.
mkdir -p "$work/data" "$work/cwd"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$work/cwd" && XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb exec "$bin") \
    >"$work/game.log" 2>&1 &
game_pid=$!

if ! timeout 30 xdotool search --sync --name "$title" >/dev/null; then
    echo "the window \"$title\" did not appear; the game said:" >&2
    cat "$work/game.log" >&2
    exit 1
fi
sleep "$delay"
import -window root "$out"
echo "$out"
