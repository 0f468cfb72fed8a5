#!/usr/bin/env bash
# The real program in a real X window: Enter on the start screen opens the main menu, a new agent
# signs up through the new-agent box by keyboard alone and is handed to the control center, and Esc
# ends the program with status 0.
# Screenshots go to <build dir>/screenshots. Every wait polls with a deadline.
#   menu_signup.sh BIN_DIR BUILD_DIR
test_name=menu_signup
source "$(dirname "$0")/support.bash"

start_xvfb
start_game
wait_for 30 screen_painted || fail "the main menu never painted"
game_running || fail "the game ended early"
import -display "$display" -window root "$shots/main-menu.png"

type_sign_up "e2e_agent" "Testville" "e2e@corvexis.net"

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
