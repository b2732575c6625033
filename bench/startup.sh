#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the launcher next to the floor every Qt 6 Widgets program pays
# (a main window with a menu bar and a list of the seven games,
# bench/emptywindow.cpp),
# in one run under one virtual X server:
#   - wall time from process start to the first paint (median of RUNS),
#   - resident memory at the first paint and three seconds later (medians),
#   - instructions to the first paint under valgrind's callgrind (one run each;
#     deterministic for the same binary and environment),
# with the program's figures as ratios of the floor's.
#   bench/startup.sh [RUNS]   (default 9)
# Each run uses a fresh settings file, so it is a first start.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-9}
build=${TRESSALO_BUILD:-build}
[ -n "${TRESSALO_NO_BUILD:-}" ] || "$root/tools/build.sh" "$build" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/$build/shell/tressalo" "$root/$build/shell/Tressalo.hlp" "$work/"
cp "$root/$build/store/audio/libtressalo_audio.so" "$work/"
cp "$root/$build/bench/emptywindow" "$work/"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$runs" "$work" <<'INNER'
runs=$1; work=$2
export QT_QPA_PLATFORM=xcb
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
declare -A ms rss late ins
measure() { # KEY PROGRAM
  local times=() r=() l=()
  for _ in $(seq "$runs"); do
    rm -f "$work/Tressalo.INI"
    start=$(date +%s%N)
    read -r _ drawn _ kb < <(TRESSALO_STARTUP_PROBE=exit "$2" 2>/dev/null)
    times+=($(( (drawn - start) / 1000000 )))
    r+=("$kb")
  done
  for _ in 1 2 3; do
    rm -f "$work/Tressalo.INI"
    l+=("$(TRESSALO_STARTUP_PROBE=late "$2" 2>/dev/null | awk '/settled/ {print $3}')")
  done
  rm -f "$work/Tressalo.INI"
  ms[$1]=$(printf '%s\n' "${times[@]}" | median)
  rss[$1]=$(printf '%s\n' "${r[@]}" | median)
  late[$1]=$(printf '%s\n' "${l[@]}" | median)
  ins[$1]=$(TRESSALO_STARTUP_PROBE=exit valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            "$2" 2>&1 >/dev/null | awk '/Collected/ && $4 > n {n = $4} END {print n}')
  rm -f "$work/Tressalo.INI"
}
measure floor "$work/emptywindow"
measure tressalo "$work/tressalo"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '%-10s %14s %16s %16s %22s\n' "" "first paint" "resident" "settled (3 s)" "instructions"
for k in floor tressalo; do
  printf '%-10s %11s ms %13s kB %13s kB %22s\n' "$k" "${ms[$k]}" "${rss[$k]}" "${late[$k]}" "${ins[$k]}"
done
printf '%-10s %13sx %15sx %15sx %21sx\n' "ratio" "$(ratio "${ms[tressalo]}" "${ms[floor]}")" \
  "$(ratio "${rss[tressalo]}" "${rss[floor]}")" "$(ratio "${late[tressalo]}" "${late[floor]}")" \
  "$(ratio "${ins[tressalo]}" "${ins[floor]}")"
echo "(median of $runs runs; instructions: one callgrind run to the first paint, the program's own process)"
INNER
