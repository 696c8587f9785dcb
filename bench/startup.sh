#!/usr/bin/env bash
# Start-up time (launch to first top-level window mapped) and resident memory (VmRSS once mapped
# and idle 0.5 s, and the peak VmHWM) of the game beside a bare Qt window with the game's controls
# and two Debian desktop puzzle games, in alternating runs under a private Xvfb; prints best and
# median of each, the game's ratio to the bare window and its memory above it, and its ratios to
# the two other games.
# Usage: bench/startup.sh [RUNS]      (default 7; GAME=path/to/plumbrix-puzzle, else build/app/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
game=${GAME:-$PWD/build/app/plumbrix-puzzle}
bare_build=$PWD/build/bare-window
bare=$bare_build/bare-window
untangle=/usr/games/sgt-untangle
tetravex=/usr/games/gnome-tetravex

# What is not built yet is built here: the game (Release) unless GAME names one, and the bare
# window, alone, with the same compiler and build type.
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
[ -x "$untangle" ] || missing+=(sgt-puzzles)
[ -x "$tetravex" ] || missing+=(gnome-tetravex)
command -v Xvfb >/dev/null || missing+=(xvfb)
[ -f /usr/include/X11/Xlib.h ] || missing+=(libx11-dev)
command -v cc >/dev/null || missing+=(gcc)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The helper watches the root window for the first top-level map, so the clock starts right
# before exec and stops on the X server's notice, with no polling delay.
cat >"$work/launch_until_mapped.c" <<'EOF'
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The value of the /proc/<pid>/status line named `field` ("VmRSS:"), in kB. */
static long status_kb(pid_t pid, const char* field) {
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, field, strlen(field)) == 0)
            kb = strtol(line + strlen(field), NULL, 10);
    fclose(f);
    return kb;
}

/* Prints "<milliseconds to map> <VmRSS kB> <VmHWM kB>", then ends the program. */
int main(int argc, char** argv) {
    if (argc < 2)
        return 64;
    Display* d = XOpenDisplay(NULL);
    if (!d)
        return 65;
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True);
    const double start = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double mapped = -1;
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    while (mapped < 0 && now_ms() - start < 30000) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(d) &&
                !e.xmap.override_redirect && mapped < 0)
                mapped = now_ms() - start;
        }
        if (mapped < 0)
            poll(&p, 1, 50);
    }
    usleep(500000);
    const long kb = status_kb(pid, "VmRSS:");
    const long peak_kb = status_kb(pid, "VmHWM:");
    kill(pid, SIGTERM);
    for (int i = 0; i < 20 && waitpid(pid, NULL, WNOHANG) == 0; ++i)
        usleep(50000);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    printf("%.1f %ld %ld\n", mapped, kb, peak_kb);
    return mapped < 0 ? 1 : 0;
}
EOF
cc -O2 -o "$work/launch_until_mapped" "$work/launch_until_mapped.c" -lX11

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done

# Every program runs with an empty home and data folder of its own, without a session bus or
# accessibility bus (none exists under a bare Xvfb) and with settings kept in memory.
run_once() {
  local home="$work/home-$1"
  rm -rf "$home" && mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run"
  chmod 700 "$home/run"
  (cd "$home" && env -i PATH="$PATH" DISPLAY="$display" HOME="$home" \
    XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/run" NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory QT_QPA_PLATFORM=xcb \
    "$work/launch_until_mapped" "$2")
}

names=(plumbrix-puzzle bare-window sgt-untangle gnome-tetravex)
programs=("$game" "$bare" "$untangle" "$tetravex")
declare -A times mems peaks
for _ in $(seq "$runs"); do
  for i in 0 1 2 3; do
    read -r ms kb peak < <(run_once "${names[$i]}" "${programs[$i]}")
    times[$i]+="$ms "
    mems[$i]+="$kb "
    peaks[$i]+="$peak "
  done
done

stats() { # best median
  tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print v[1], m }'
}
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "$runs alternating runs each; start-up = launch to first window mapped; memory = VmRSS and peak VmHWM"
printf '%-16s %9s %9s %9s %9s %9s %9s\n' program "best ms" "median ms" "RSS best" "median" \
  "HWM best" "median"
declare -a best_ms med_ms best_kb med_kb best_hwm med_hwm
for i in 0 1 2 3; do
  read -r best_ms[$i] med_ms[$i] < <(echo "${times[$i]}" | stats)
  read -r best_kb[$i] med_kb[$i] < <(echo "${mems[$i]}" | stats)
  read -r best_hwm[$i] med_hwm[$i] < <(echo "${peaks[$i]}" | stats)
  awk -v n="${names[$i]}" -v a="${best_ms[$i]}" -v b="${med_ms[$i]}" -v c="${best_kb[$i]}" \
    -v d="${med_kb[$i]}" -v e="${best_hwm[$i]}" -v f="${med_hwm[$i]}" \
    'BEGIN { printf "%-16s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", n, a, b, c/1024, d/1024, e/1024, f/1024 }'
done
echo "(memory in MiB)"
awk -v a="${med_ms[0]}" -v b="${med_ms[1]}" -v c="${best_ms[0]}" -v d="${best_ms[1]}" \
  -v e="${med_kb[0]}" -v f="${med_kb[1]}" -v g="${med_hwm[0]}" -v h="${med_hwm[1]}" 'BEGIN {
  printf "plumbrix-puzzle / bare-window: start-up %.2f x (medians), %.2f x (best); ", a/b, c/d
  printf "memory above it %+.1f MiB VmRSS, %+.1f MiB VmHWM (medians)\n", (e-f)/1024, (g-h)/1024 }'
for i in 2 3; do
  awk -v n="${names[$i]}" -v a="${med_ms[0]}" -v b="${med_ms[$i]}" -v c="${med_kb[0]}" \
    -v d="${med_kb[$i]}" 'BEGIN { printf "plumbrix-puzzle / %s: start-up %.2f x, memory %.2f x (medians)\n", n, a/b, c/d }'
done
