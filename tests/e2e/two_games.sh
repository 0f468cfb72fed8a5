#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two real games over one game folder: while the first plays a new agent, the second may neither
# sign up nor load it (it says the agent is being played in another window and opens no game);
# once the first has left its control center, the second loads the agent. Both end with status 0.
# Screenshots go to <build dir>/screenshots. Every wait polls with a deadline.
#   two_games.sh BIN_DIR BUILD_DIR
test_name=two_games
source "$(dirname "$0")/support.bash"

second_pid=""
cleanup_second() { [ -n "$second_pid" ] && stop "$second_pid"; cleanup; }
trap cleanup_second EXIT

# The window of one game (by its process) whose title matches; empty when it has none shown.
window_of() { xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_of "$1" "$2")" ]; }
lacks_window() { [ -z "$(window_of "$1" "$2")" ]; }
message_box_gone() { ! message_box_shown; }
# Brings a game's window to the front with the keyboard.
to_front() {
  local window
  window=$(window_of "$1" "$2")
  [ -n "$window" ] || fail "no window $2 of process $1"
  xdotool windowraise "$window" windowfocus --sync "$window" 2>/dev/null || true
}

start_xvfb
start_game
first_pid=$game_pid
sign_up_to_control_center "twin" "Testville" "twin@corvexis.net"
agent_before=$(md5sum <"$home/saved/twin.mlk")

# The second game, at its main menu over the first's control center.
"$bin_dir/corvexis" --home "$home" --menu >>"$work/second.log" 2>&1 &
second_pid=$!
wait_for 30 has_window "$second_pid" '^Corvexis - Menu$' || fail "the second game showed no menu"
to_front "$second_pid" '^Corvexis - Menu$'
wait_for 20 screen_painted || fail "the second game's menu never painted"

# It signs up the agent the first plays: refused, with a message box, and no game of its own.
type_sign_up "twin" "Elsewhere" "other@corvexis.net"
wait_for 30 message_box_shown || fail "no message refused the second sign-up"
shot two-games-sign-up-refused
lacks_window "$second_pid" '^Corvexis - Control$' || fail "the second game started playing the agent"
xdotool key Return
wait_for 10 message_box_gone || fail "Enter did not close the message box"

# It loads the agent's file: refused the same way.
to_front "$second_pid" '^Corvexis - Menu$'
load_box_and_double_click() {
  xdotool key Down
  xdotool key Return
  sleep 0.3
  double_click_at $(px $((7920 + 480 + 600)) $((3240 + 1260 + 120)))
}
load_box_and_double_click
wait_for 30 message_box_shown || fail "no message refused the second load"
shot two-games-load-refused
lacks_window "$second_pid" '^Corvexis - Control$' || fail "the second game loaded the agent the first plays"
[ "$(md5sum <"$home/saved/twin.mlk")" = "$agent_before" ] || fail "the second game changed the agent file"
xdotool key Return
wait_for 10 message_box_gone || fail "Enter did not close the message box"

# The first game leaves its control center (its welcome post first), saving the agent.
to_front "$first_pid" '^Corvexis - Control$'
xdotool key Escape
wait_for 10 welcome_post_gone || fail "Esc did not close the welcome post"
xdotool key Escape
wait_for 20 lacks_window "$first_pid" '^Corvexis - Control$' || fail "the first game did not leave its control center"

# Now the second game may play the agent.
to_front "$second_pid" '^Corvexis - Menu$'
double_click_at $(px $((7920 + 480 + 600)) $((3240 + 1260 + 120)))
wait_for 30 has_window "$second_pid" '^Corvexis - Control$' || fail "the second game could not load the agent"
shot two-games-second-plays

# Both end with status 0: the second from its control center and menu, the first from its menu.
to_front "$second_pid" '^Corvexis - Control$'
xdotool key Escape
wait_for 20 lacks_window "$second_pid" '^Corvexis - Control$' || fail "the second game did not leave its control center"
to_front "$second_pid" '^Corvexis - Menu$'
xdotool key Escape
status=0
wait "$second_pid" || status=$?
second_pid=""
[ "$status" -eq 0 ] || { cat "$work/second.log"; fail "the second game's exit status $status"; }
quit_from_menu
echo "two_games: ok (screenshots in $shots)"
