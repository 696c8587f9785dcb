#!/usr/bin/env bash
# Time and peak memory of `plumbrix-solutions check` at the size limits of its input (a 16 MiB
# file of records, one 4 KiB line) and just beyond them, where it must refuse at once.
# Usage: bench/check_limits.sh [RUNS]   (PLUMBRIX_SOLUTIONS= names another binary)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
tool=${PLUMBRIX_SOLUTIONS:-build/cli/plumbrix-solutions}
if [[ ! -x $tool ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j2 --target plumbrix-solutions >/dev/null
fi
command -v /usr/bin/time >/dev/null || { echo "needs GNU time (package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A file of exactly 16 MiB: every solution as a record, repeated (about 143,000 records), the
# last one cut to fit.
"$tool" solve --out "$work/all.txt" >/dev/null
limit=$((16 * 1024 * 1024))
while (( $(stat -c %s "$work/all.txt") < limit )); do
  cat "$work/all.txt" "$work/all.txt" > "$work/twice.txt" && mv "$work/twice.txt" "$work/all.txt"
done
head -c "$limit" "$work/all.txt" > "$work/16MiB.txt"
head -c $((limit + 1)) "$work/all.txt" > "$work/16MiB+1.txt"
head -c 4096 /dev/zero | tr '\0' '7' > "$work/4KiB-line.txt"
head -c 4097 /dev/zero | tr '\0' '7' > "$work/4KiB+1-line.txt"
head -c $((200 * 1024 * 1024)) /dev/zero | tr '\0' '7' > "$work/200MB-line.txt"

printf '| Input | Exit | Time median (best) | Peak RSS median |\n|---|---|---|---|\n'
for input in 16MiB.txt 4KiB-line.txt 16MiB+1.txt 4KiB+1-line.txt 200MB-line.txt /dev/zero; do
  path=$input
  [[ $input == /* ]] || path="$work/$input"
  times=() mems=() code=0
  for ((i = 0; i < runs; i++)); do
    code=0
    /usr/bin/time -f '%e %M' -o "$work/time" "$tool" check "$path" >/dev/null 2>&1 || code=$?
    read -r t m < <(tail -n 1 "$work/time")
    times+=("$t") mems+=("$m")
  done
  median_t=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  best_t=$(printf '%s\n' "${times[@]}" | sort -n | head -1)
  median_m=$(printf '%s\n' "${mems[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1024}')
  printf '| `%s` | %s | %s s (%s s) | %s MiB |\n' "$input" "$code" "$median_t" "$best_t" "$median_m"
done
