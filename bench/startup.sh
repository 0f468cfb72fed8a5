#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game as a whole process under Xvfb, beside a bare Qt window in the same run:
#   bench/startup.sh [BUILD_DIR] [--runs N] [--music on|off]
# prints the median time from process start to the start screen's first paint and to the main
# menu's first paint after Enter pressed at once, the bare window's time to its first paint, their
# ratios (wall clock, and CPU time of the whole process), and the median time from Enter to the
# menu's paint as the game measured it (wall clock, and CPU time of the UI thread), with Enter
# pressed at once and after a second of reading the start screen. The build must have
# been configured with -DCORVEXIS_BENCH=ON. Sound goes to SDL's dummy driver unless
# SDL_AUDIODRIVER is set.
set -euo pipefail

build=build
runs=15
music=on
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --music) music=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
bin=$(cd "$build/bin" && pwd)
for program in bench_bare_window bench_game_start; do
  [ -x "$bin/$program" ] || { echo "startup: $bin/$program is missing (configure with -DCORVEXIS_BENCH=ON)"; exit 1; }
done

work=$(mktemp -d)
# A display number no other X server holds.
n=$((90 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
unset QT_SCALE_FACTOR
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$work/config/Corvexis" "$work/home"
flag=$([ "$music" = on ] && echo 1 || echo 0)
printf '[Settings]\nPlayMusic=%s\nPlaySound=%s\n' "$flag" "$flag" >"$work/config/Corvexis/Corvexis.ini"
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

# Microseconds a command takes, as a whole process; what it prints goes to the file $1.
elapsed() {
  local into=$1 start end
  shift
  start=$(date +%s%N)
  "$@" >>"$into" 2>/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game() { "$bin/bench_game_start" --home "$work/home"; }

# One of each before measuring: the page cache holds the programs and the files they read.
elapsed /dev/null "$bin/bench_bare_window" >/dev/null
elapsed /dev/null game >/dev/null
for _ in $(seq "$runs"); do
  elapsed "$work/bare-cpu.txt" "$bin/bench_bare_window" >>"$work/bare.txt"
  elapsed "$work/start-cpu.txt" game >>"$work/start.txt"
  BENCH_TO_MENU=0 elapsed "$work/at-once.txt" game >>"$work/menu.txt"
  BENCH_TO_MENU=1000 elapsed "$work/after-reading.txt" game >/dev/null
done

bare=$(median <"$work/bare.txt")
start=$(median <"$work/start.txt")
menu=$(median <"$work/menu.txt")
enter=$(sed -n 's/^enter-to-menu-painted-ms //p' "$work/at-once.txt" | median)
reading=$(sed -n 's/^enter-to-menu-painted-ms //p' "$work/after-reading.txt" | median)
cpu() { sed -n "s/^$1 //p" "$2" | median; }
bare_cpu=$(cpu process-cpu-ms "$work/bare-cpu.txt")
start_cpu=$(cpu process-cpu-ms "$work/start-cpu.txt")
menu_cpu=$(cpu process-cpu-ms "$work/at-once.txt")
enter_cpu=$(cpu enter-to-menu-ui-cpu-ms "$work/at-once.txt")
reading_cpu=$(cpu enter-to-menu-ui-cpu-ms "$work/after-reading.txt")
echo "music $music, $runs runs, medians:"
awk -v b="$bare" -v s="$start" -v m="$menu" -v e="$enter" -v r="$reading" \
    -v bc="$bare_cpu" -v sc="$start_cpu" -v mc="$menu_cpu" -v ec="$enter_cpu" -v rc="$reading_cpu" 'BEGIN {
  printf "  bare window to first paint     %7.1f ms   CPU %6.1f ms\n", b / 1000, bc
  printf "  game to start screen painted   %7.1f ms   CPU %6.1f ms   %.2fx the bare window, CPU %.2fx\n", s / 1000, sc, s / b, sc / bc
  printf "  game to main menu painted      %7.1f ms   CPU %6.1f ms   %.2fx the bare window, CPU %.2fx\n", m / 1000, mc, m / b, mc / bc
  printf "  Enter to main menu painted     %7.1f ms   UI thread CPU %5.1f ms   Enter at once (measured in the game)\n", e, ec
  printf "  Enter to main menu painted     %7.1f ms   UI thread CPU %5.1f ms   Enter after a second of reading\n", r, rc
}'
