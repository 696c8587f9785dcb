#!/usr/bin/env bash
# Instructions executed (callgrind) from exec until the window is up and idle, for the game and for
# the bare window with the game's controls, under a private Xvfb; prints both and the ratio.
# Each program is stopped with SIGTERM after SECONDS (callgrind writes its counts then); the wait
# must outlast start-up under callgrind, about 50 times slower than a plain run. Counts are nearly
# the same from run to run, so one run of each is enough.
# Usage: bench/instructions.sh [SECONDS]    (default 40; GAME=path/to/plumbrix-puzzle, else build/app/;
#                                           KEEP=folder keeps the callgrind files for callgrind_annotate)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-40}
game=${GAME:-$PWD/build/app/plumbrix-puzzle}
bare_build=$PWD/build/bare-window
bare=$bare_build/bare-window

if [ ! -x "$game" ]; then
  if [ -n "${GAME:-}" ]; then
    echo "no game at $game" >&2
    exit 1
  fi
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j2 --target plumbrix-puzzle >/dev/null
fi
cmake -S bench/bare_window -B "$bare_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bare_build" >/dev/null
missing=()
command -v valgrind >/dev/null || missing+=(valgrind)
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdpyinfo >/dev/null || missing+=(x11-utils)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
# KEEP=folder keeps the callgrind files there, for callgrind_annotate.
keep=${KEEP:-}
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.out "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

# As in startup.sh: an empty home and data folder, no session or accessibility bus, settings in
# memory. Only the program's own process is counted (a child it forks writes a file of its own).
count() {
  local home="$work/home-$1"
  mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run"
  chmod 700 "$home/run"
  (cd "$home" && exec env -i PATH="$PATH" DISPLAY="$display" HOME="$home" \
    XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/run" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory QT_QPA_PLATFORM=xcb \
    valgrind --tool=callgrind --callgrind-out-file="$work/$1.%p.out" "$2" \
    >"$work/$1.log" 2>&1) &
  local pid=$!
  sleep "$seconds"
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sed -n "s/^==$pid== Collected : //p" "$work/$1.log"
}

game_ir=$(count plumbrix-puzzle "$game")
bare_ir=$(count bare-window "$bare")
if [ -z "$game_ir" ] || [ -z "$bare_ir" ]; then
  echo "callgrind wrote no count (see the logs in $work)" >&2
  trap - EXIT
  exit 1
fi
awk -v g="$game_ir" -v b="$bare_ir" 'BEGIN {
  printf "%-16s %10.1f M instructions\n", "plumbrix-puzzle", g / 1e6
  printf "%-16s %10.1f M instructions\n", "bare-window", b / 1e6
  printf "ratio            %10.2f\n", g / b
}'
