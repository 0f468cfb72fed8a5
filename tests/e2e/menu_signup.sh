#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
shot main-menu

type_sign_up "e2e_agent" "Testville" "e2e@corvexis.net"
close_welcome_boxes

# The agent file is written before the control center opens.
agent_file="$home/saved/e2e_agent.mlk"
signed_up() { [ -e "$agent_file" ] || game_ended; }
wait_for 20 signed_up || fail "no agent file after the sign-up"
game_running || fail "the game ended during the sign-up"
[ -e "$agent_file" ] || fail "the agent file is missing"
[ -e "$home/saved/e2e_agent.msk" ] || fail "the mask file is missing"
wait_for 20 window_shown '^Corvexis - Control$' || fail "the sign-up did not hand over to the control center"
wait_for 20 screen_painted || fail "nothing painted after the sign-up"
wait_for 20 welcome_post_shown || fail "no welcome post over the control center"
shot signed-up

# Esc closes what has the keyboard: the welcome post, then the control center (back to the menu),
# then the menu, which ends the program.
xdotool key Escape
wait_for 10 welcome_post_gone || fail "Esc did not close the welcome post"
game_running || fail "the game ended on closing the welcome post"
xdotool key Escape
wait_for 20 window_gone '^Corvexis - Control$' || fail "Esc did not leave the control center"
wait_for 20 window_shown '^Corvexis - Menu$' || fail "the main menu did not come back"
game_running || fail "the game ended on leaving the control center"
xdotool key Escape
wait_for 20 game_ended || fail "Esc did not end the program"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/game.log"; fail "exit status $status"; }
echo "menu_signup: ok (screenshots in $shots)"
