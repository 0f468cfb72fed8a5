#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much the idle game costs: starts the real program under an Xvfb of its own (the steps of the
# real-window tests, tests/e2e/support.bash), signs up a new agent, opens the News Server, the
# Hacker Server and the password cracker next to the welcome post, leaves everything alone and
# samples /proc over a few seconds:
#   - the UI thread's wake-ups per second (its voluntary + non-voluntary context switches),
#   - the CPU use of the whole process (utime + stime), as a percentage of one core,
#   - the peak resident memory (VmHWM) and the memory resident at the end (VmRSS), with what that
#     is made of: the process's own pages, pages of files (program, libraries, fonts), and memory
#     shared with the display server.
# The peak memory is also given as a ratio to a bare Qt window's (bench_bare_window, from the same
# folder, on the same display), measured in the same run.
# Not run by ctest: the figures depend on the machine. Run it by hand on the build to measure and
# on an older build to compare.
#   bench/idle_wakeups.sh [--music on|off] [--seconds N] [--settle N] [BIN_DIR]
# BIN_DIR holds the `corvexis` program and its `id` folder (default: build/bin).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
music=off
seconds=10
settle=3
bin=""
while [ $# -gt 0 ]; do
  case "$1" in
    --music) music=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) bin=$1; shift ;;
  esac
done
case "$music" in on) play_music=1 ;; off) play_music=0 ;; *) echo "--music takes on or off"; exit 2 ;; esac
bin=${bin:-$here/../build/bin}
[ -x "$bin/corvexis" ] || { echo "no corvexis program in $bin (build it first)"; exit 2; }
# Pictures of a failure go next to the program's folder.
build_out=$(cd "$bin/.." && pwd)

test_name=idle_wakeups
source "$here/../tests/e2e/support.bash" "$bin" "$build_out"

# The music switch of the options box, in the settings file the program reads at start.
mkdir -p "$XDG_CONFIG_HOME/Corvexis"
printf '[Settings]\nPlayMusic=%s\n' "$play_music" >"$XDG_CONFIG_HOME/Corvexis/Corvexis.ini"

start_xvfb
start_game
# The welcome post takes the first cascade place (4080, 2280); the tools open at the next ones.
sign_up_to_control_center idle_agent "Benchville" "idle@corvexis.net"
# A new agent's Advanced column: "News Server" (top 1940), then "Hacker Server" (top 2235).
open_menu advanced
open_menu_entry 1940 4560 2760
open_menu advanced
open_menu_entry 2235 5040 3240
# Its Basic column: "Pass Cracker" is the third entry.
open_menu basic
open_menu_entry $((2415 + 2 * 295)) 5520 3720
# The pointer rests on the bare play area, away from every control.
xdotool mousemove $((play_x + 1000)) $((play_y + 740))
sleep "$settle"
control_shown || fail "the control center is not up"

pid=$game_pid
# Voluntary + non-voluntary context switches of the main (UI) thread.
switches() {
  awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n }' "/proc/$pid/task/$pid/status"
}
# utime + stime of the whole process, in clock ticks (fields 14 and 15; the name in brackets may
# hold spaces, so count from the closing bracket).
ticks() {
  sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'
}

switches_before=$(switches)
ticks_before=$(ticks)
started=$(date +%s.%N)
sleep "$seconds"
switches_after=$(switches)
ticks_after=$(ticks)
ended=$(date +%s.%N)
game_running || fail "the game ended while it was measured"
peak_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
now_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
# What the resident memory is made of: the process's own (heap, stacks, the libraries' written
# pages), pages of the program's and libraries' files and fonts, and memory shared with the display
# server (the windows' backing stores).
anon_kb=$(awk '/^RssAnon:/ { print $2 }' "/proc/$pid/status")
file_kb=$(awk '/^RssFile:/ { print $2 }' "/proc/$pid/status")
shared_kb=$(awk '/^RssShmem:/ { print $2 }' "/proc/$pid/status")
[ -n "${IDLE_SMAPS:-}" ] && cp "/proc/$pid/smaps" "$IDLE_SMAPS"
hz=$(getconf CLK_TCK)
bare_kb=0
if [ -x "$bin/bench_bare_window" ]; then
  bare_kb=$("$bin/bench_bare_window" | awk '/^peak-rss-kib / { print $2 }')
fi

awk -v s0="$switches_before" -v s1="$switches_after" -v t0="$ticks_before" -v t1="$ticks_after" \
    -v a="$started" -v b="$ended" -v hz="$hz" -v kb="$peak_kb" -v now="$now_kb" -v music="$music" -v bare="${bare_kb:-0}" \
    -v anon="$anon_kb" -v file="$file_kb" -v shared="$shared_kb" '
  BEGIN {
    span = b - a
    printf "idle control center (welcome post, News Server, Hacker Server, cracker), music %s, %.1f s\n", music, span
    printf "  UI thread wake-ups: %.1f per second\n", (s1 - s0) / span
    printf "  CPU (whole process): %.2f %% of one core\n", (t1 - t0) / hz / span * 100
    printf "  peak memory (VmHWM): %.1f MiB, resident now %.1f MiB\n", kb / 1024, now / 1024
    printf "  resident now: %.1f MiB of its own, %.1f MiB of files, %.1f MiB shared with the display\n", anon / 1024, file / 1024, shared / 1024
    if (bare > 0)
      printf "  bare Qt window peak memory: %.1f MiB; the game %.2fx\n", bare / 1024, kb / bare
  }'
