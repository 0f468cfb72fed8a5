#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X window: a new agent signs up and lands on the control center with
# the welcome post open; the Basic tool menu opens with a click; the tutorial pages through its
# steps; Esc leaves the control center and
# the main menu is back; Esc on the menu ends the program with status 0.
# Screenshots go to <build dir>/screenshots. Every wait polls with a deadline.
#   control_center.sh BIN_DIR BUILD_DIR
test_name=control_center
source "$(dirname "$0")/support.bash"

# True when the box kept by `remember` now differs from how it looked by more than 0.05 RMSE.
changed_much() {
  grab "$work/now.png" "${watched[@]}" || return 1
  awk -v d="$(difference "$work/now.png" "$work/watched.png")" 'BEGIN { exit !(d + 0 > 0.05) }'
}

start_xvfb
start_game
type_sign_up "cc_agent" "Testville" "cc@corvexis.net"
close_welcome_boxes
wait_for 30 control_shown || fail "the control center did not open after the sign-up"
game_running || fail "the game ended during the sign-up"
[ -e "$home/saved/cc_agent.mlk" ] || fail "no agent file after the sign-up"

# The welcome post opens in a post viewer over the control center.
wait_for 20 welcome_post_shown || fail "no welcome post over the control center"
shot control-center

# A click on the Basic menu image (360,1920 twips, 145 x 26 pixels) opens its column in place of
# the quick list.
focus_window '^Corvexis - Control$'
pointer_to $((play_x + 96)) $((play_y + 141))
wait_settled 10 30 160 130 120 || fail "the quick list never stopped changing"
remember 30 160 130 120
xdotool click 1
wait_for 10 changed_much || fail "the Basic menu did not open"
shot basic-menu

# The tutorial's right arrow (14580, 10207 twips) pages through its steps; the longest steps
# are pictured, their text clear of the arrows.
tutorial_step() {
  remember 855 533 153 201
  click_twips 14580 10207
  wait_for 10 changed 50 || fail "the tutorial's arrow did not turn the page"
}
for step in 2 3 4 5 6 7 8; do
  tutorial_step
  case $step in 5|6|8) shot "tutorial-step-$step" ;; esac
done

# Esc leaves the control center (the click gave the keyboard to the play area).
xdotool key Escape
wait_for 20 window_gone '^Corvexis - Control$' || fail "Esc did not leave the control center"
wait_for 20 window_shown '^Corvexis - Menu$' || fail "the main menu did not come back"
game_running || fail "the game ended on leaving the control center"
shot menu-after-control-center

quit_from_menu
echo "control_center: ok (screenshots in $shots)"
