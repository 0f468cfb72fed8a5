#!/usr/bin/env bash
# The real program in a real X window: a new agent signs up and lands on the control center with
# the welcome post open; the Basic tool menu opens with a click; Esc leaves the control center and
# the main menu is back; Esc on the menu ends the program with status 0.
# Screenshots go to <build dir>/screenshots. Every wait polls with a deadline.
#   control_center.sh BIN_DIR BUILD_DIR
set -euo pipefail

bin_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
shots="$build_dir/screenshots"
mkdir -p "$shots"

for tool in Xvfb xdotool import xdpyinfo compare convert; do
  command -v "$tool" >/dev/null || { echo "control_center: $tool is missing (run scripts/setup)"; exit 1; }
done

work=$(mktemp -d)
home="$work/home"
mkdir -p "$home"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset CORVEXIS_HOME

xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT

fail() {
  echo "control_center: FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/control-center-failure.png" 2>/dev/null || true
  [ -f "$work/game.log" ] && cat "$work/game.log"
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
window_gone() { ! window_shown "$1"; }

# Screen size and where the control center's 1024 x 768 play area lies on it (the window covers
# the screen and centres the play area).
screen_w=1280
screen_h=1024
play_x=$(((screen_w - 1024) / 2))
play_y=$(((screen_h - 768) / 2))

# The normalised root-mean-square difference of two pictures of the same size, as a number.
difference() {
  compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# The box w x h at play-area pixel x,y of the screen now, into `file`.
grab() {
  local file=$1 x=$2 y=$3 w=$4 h=$5
  import -display "$DISPLAY" -window root -crop "${w}x${h}+$((play_x + x))+$((play_y + y))" +repage "$file" 2>/dev/null
}

# True when something (a floating window) is drawn over the play area's own picture in the box:
# where nothing is, the screen shows exactly that picture's pixels.
covered() {
  local x=$1 y=$2 w=$3 h=$4
  grab "$work/seen.png" "$x" "$y" "$w" "$h" || return 1
  convert "$bin_dir/id/m-05.imz" -crop "${w}x${h}+${x}+${y}" +repage -background black -flatten "$work/plain.png" || return 1
  awk -v d="$(difference "$work/seen.png" "$work/plain.png")" 'BEGIN { exit !(d + 0 > 0.05) }'
}

# True when the box differs from what `before` (a grab of the same box) showed.
changed() {
  local before=$1 x=$2 y=$3 w=$4 h=$5
  grab "$work/now.png" "$x" "$y" "$w" "$h" || return 1
  awk -v d="$(difference "$work/now.png" "$before")" 'BEGIN { exit !(d + 0 > 0.05) }'
}

display=""
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
wait_for 20 xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"

"$bin_dir/corvexis" --home "$home" >"$work/game.log" 2>&1 &
game_pid=$!

wait_for 30 window_shown '^Corvexis Hacker$' || fail "no start screen"
start_window=$(xdotool search --onlyvisible --name '^Corvexis Hacker$' | head -n 1)
xdotool windowfocus --sync "$start_window" 2>/dev/null || true
xdotool key Return
wait_for 30 window_shown '^Corvexis - Menu$' || fail "no main menu"

# Sign up by keyboard: item 1 opens the new-agent box with the focus in the codename box.
menu_window=$(xdotool search --onlyvisible --name '^Corvexis - Menu$' | head -n 1)
xdotool windowfocus --sync "$menu_window" 2>/dev/null || true
xdotool key Return
xdotool type --delay 20 "cc_agent"
xdotool key Return
xdotool type --delay 20 "Testville"
xdotool key Return
xdotool type --delay 20 "cc@corvexis.net"
xdotool key Return

# Enter closes the two welcome boxes; keep pressing it until the control center is up.
press_until_control() {
  window_shown '^Corvexis - Control$' && return 0
  game_running || return 0
  xdotool key Return
  sleep 0.3
  window_shown '^Corvexis - Control$'
}
wait_for 40 press_until_control || fail "the control center did not open after the sign-up"
game_running || fail "the game ended during the sign-up"
[ -e "$home/saved/cc_agent.mlk" ] || fail "no agent file after the sign-up"

# The welcome post opens in a post viewer at the first cascade place (4080, 2280 twips).
wait_for 20 covered 280 160 230 200 || fail "no welcome post over the control center"
import -display "$display" -window root "$shots/control-center.png"

# A click on the Basic menu image (360,1920 twips, 145 x 26 pixels) opens its column in place of
# the quick list.
control_window=$(xdotool search --onlyvisible --name '^Corvexis - Control$' | head -n 1)
xdotool windowfocus --sync "$control_window" 2>/dev/null || true
xdotool mousemove $((play_x + 96)) $((play_y + 141))
sleep 0.3
grab "$work/quick-list.png" 30 160 130 120 || fail "no screen to grab"
xdotool click 1
wait_for 10 changed "$work/quick-list.png" 30 160 130 120 || fail "the Basic menu did not open"
import -display "$display" -window root "$shots/basic-menu.png"

# Esc leaves the control center (the click gave the keyboard to the play area).
xdotool key Escape
wait_for 20 window_gone '^Corvexis - Control$' || fail "Esc did not leave the control center"
wait_for 20 window_shown '^Corvexis - Menu$' || fail "the main menu did not come back"
game_running || fail "the game ended on leaving the control center"
import -display "$display" -window root "$shots/menu-after-control-center.png"

menu_window=$(xdotool search --onlyvisible --name '^Corvexis - Menu$' | head -n 1)
xdotool windowfocus --sync "$menu_window" 2>/dev/null || true
xdotool key Escape
wait_for 20 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "Esc on the menu did not end the program"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "control_center: ok (screenshots in $shots)"
