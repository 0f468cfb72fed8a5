#!/usr/bin/env bash
# The real program in a real X window: a new agent signs up and lands on the control center with
# the welcome post open; the Basic tool menu opens with a click; Esc leaves the control center and
# the main menu is back; Esc on the menu ends the program with status 0.
# Screenshots go to <build dir>/screenshots. Every wait polls with a deadline.
#   control_center.sh BIN_DIR BUILD_DIR
test_name=control_center
source "$(dirname "$0")/support.bash"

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

start_xvfb
start_game
type_sign_up "cc_agent" "Testville" "cc@corvexis.net"
wait_for 40 press_until_control || fail "the control center did not open after the sign-up"
game_running || fail "the game ended during the sign-up"
[ -e "$home/saved/cc_agent.mlk" ] || fail "no agent file after the sign-up"

# The welcome post opens in a post viewer at the first cascade place (4080, 2280 twips).
wait_for 20 covered 280 160 230 200 || fail "no welcome post over the control center"
import -display "$display" -window root "$shots/control-center.png"

# A click on the Basic menu image (360,1920 twips, 145 x 26 pixels) opens its column in place of
# the quick list.
focus_window '^Corvexis - Control$'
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

quit_from_menu
echo "control_center: ok (screenshots in $shots)"
