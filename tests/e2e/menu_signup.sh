#!/usr/bin/env bash
# The real program in a real X window: Enter on the start screen opens the main menu, a new agent
# signs up through the new-agent box by keyboard alone and is handed to the control center, and Esc
# ends the program with status 0.
# Screenshots go to <build dir>/screenshots. Every wait polls with a deadline.
#   menu_signup.sh BIN_DIR BUILD_DIR
set -euo pipefail

bin_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
shots="$build_dir/screenshots"
mkdir -p "$shots"

for tool in Xvfb xdotool import xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "menu_signup: $tool is missing (run scripts/setup)"; exit 1; }
done

work=$(mktemp -d)
home="$work/home"
mkdir -p "$home"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset CORVEXIS_HOME

xvfb_pid=""
game_pid=""
# Ends a process we started: TERM, and KILL when it is still there after five seconds (the sound
# library turns TERM into a quit request that a stuck program never reads).
stop() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return 0
}
cleanup() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  rm -rf "$work"
  return 0
}
trap cleanup EXIT

fail() {
  echo "menu_signup: FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

# Polls `condition` (a command) every 0.2 s until it succeeds or `seconds` have passed.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# True once the screen shows more than black (the window has painted).
screen_painted() {
  local mean
  mean=$(import -display "$DISPLAY" -window root -colorspace gray -format '%[fx:mean]' info: 2>/dev/null) || return 1
  awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }'
}

# A display number nobody uses.
display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
wait_for 20 xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"

"$bin_dir/corvexis" --home "$home" >"$work/game.log" 2>&1 &
game_pid=$!

wait_for 30 window_shown '^Corvexis Hacker$' || fail "no start screen"
start_window=$(xdotool search --onlyvisible --name '^Corvexis Hacker$' | head -n 1)
xdotool windowfocus --sync "$start_window" 2>/dev/null || true
xdotool key Return

wait_for 30 window_shown '^Corvexis - Menu$' || fail "Enter on the start screen did not open the main menu"
wait_for 30 screen_painted || fail "the main menu never painted"
game_running || fail "the game ended early"
import -display "$display" -window root "$shots/main-menu.png"

# The keyboard selection starts on item 1: Enter opens the new-agent box with the focus in the
# codename box, whose text is selected, so typing replaces it.
menu_window=$(xdotool search --onlyvisible --name '^Corvexis - Menu$' | head -n 1)
xdotool windowfocus --sync "$menu_window" 2>/dev/null || true
xdotool key Return
xdotool type --delay 20 "e2e_agent"
xdotool key Return
xdotool type --delay 20 "Testville"
xdotool key Return
xdotool type --delay 20 "e2e@corvexis.net"
xdotool key Return

# The submit plays a short animation, then two modal welcome boxes that Enter closes. Enter during
# the animation is ignored (a second submit never signs up twice), so keep pressing it until the
# agent file appears. The file is written before the control center opens, so no Enter reaches it.
agent_file="$home/saved/e2e_agent.mlk"
press_until_signed_up() {
  [ -e "$agent_file" ] && return 0
  game_running || return 0
  xdotool key Return
  sleep 0.3
  [ -e "$agent_file" ]
}
wait_for 40 press_until_signed_up || fail "no agent file after the sign-up"
game_running || fail "the game ended during the sign-up"
[ -e "$agent_file" ] || fail "the agent file is missing"
[ -e "$home/saved/e2e_agent.msk" ] || fail "the mask file is missing"
wait_for 20 window_shown '^Corvexis - Control$' || fail "the sign-up did not hand over to the control center"
wait_for 20 screen_painted || fail "nothing painted after the sign-up"
import -display "$display" -window root "$shots/signed-up.png"

# Esc closes what has the keyboard: the welcome post, then the control center (back to the menu),
# then the menu, which ends the program.
press_escape_until_ended() {
  game_running || return 0
  xdotool key Escape
  sleep 0.3
  ! game_running
}
wait_for 30 press_escape_until_ended || fail "Esc did not end the program"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "exit status $status"; }
echo "menu_signup: ok (screenshots in $shots)"
