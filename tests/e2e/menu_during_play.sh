#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The main menu while a game runs, and a menu moved off the screen, in the real program: a new agent
# signs up; the menu is then gone from the screen. Mapped and raised behind the game's back (as a
# window manager or a task switcher could), its keys start no second agent, end nothing, and the
# first game plays on. Back at the menu, the menu is moved mostly off the screen: a second sign-up's
# welcome boxes open wholly on the screen and close on Enter; the pause box opens over the control
# center; leaving brings the menu back over the whole screen.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   menu_during_play.sh BIN_DIR BUILD_DIR
test_name=menu_during_play
source "$(dirname "$0")/support.bash"

controls_shown() { xdotool search --onlyvisible --name '^Corvexis - Control$' 2>/dev/null | wc -l; }
menu_window() { xdotool search --name '^Corvexis - Menu$' | head -n 1; }

start_xvfb
start_game
sign_up_to_control_center first_agent "Firstville" "first@corvexis.net"

# ---- 1. The menu is gone while the game runs, and inert when forced back ---------------------------
window_shown '^Corvexis - Menu$' && fail "the menu is still on the screen during the game"
# Hidden behind the game, the menu lets go of its window, and then nothing can bring it back.
# Should it still have one, the window system forcing it up finds it inert.
menu=$(menu_window || true)
if [ -n "$menu" ]; then
  xdotool windowmap "$menu" 2>/dev/null || true
  xdotool windowraise "$menu" 2>/dev/null || true
  xdotool windowfocus --sync "$menu" 2>/dev/null || true
  sleep 0.5
  shot menu-during-play-01-forced-up
  # Enter on the first item would open the sign-up box; the typing and Enters a sign-up; Esc would
  # end the program.
  type_sign_up second_agent "Secondville" "second@corvexis.net"
  xdotool key Escape
  sleep 2
  game_running || fail "keys on the menu behind the game ended the program"
  [ "$(controls_shown)" -eq 1 ] || fail "$(controls_shown) control centers are open"
  [ -e "$home/saved/second_agent.mlk" ] && fail "a second agent was signed up over the running game"
  xdotool windowunmap "$menu" 2>/dev/null || true
fi
focus_window '^Corvexis - Control$'
shot menu-during-play-02-first-game-plays-on

# ---- 2. Leave; the menu moved mostly off the screen ------------------------------------------------
leave_control_center
menu=$(menu_window)
xdotool windowmove --sync "$menu" -1000 0 2>/dev/null || xdotool windowmove "$menu" -1000 0
sleep 0.5
focus_window '^Corvexis - Menu$'
shot menu-during-play-03-menu-moved-off
# The welcome boxes lie over what is left of the menu on the screen, at its left edge, halfway
# down; Enter closes each.
centre_x=$box_x
centre_y=$box_y
box_x=$((0 - play_x))
box_y=$(((screen_h - box_h) / 2 - play_y))
type_sign_up third_agent "Thirdville" "third@corvexis.net"
wait_for 30 message_box_shown || fail "the first welcome box is not wholly on the screen"
shot menu-during-play-04-welcome-on-screen
close_message_box
close_message_box
wait_for 30 control_shown || fail "the control center did not open after the sign-up"
[ -e "$home/saved/third_agent.mlk" ] || fail "no agent file after the sign-up"

# ---- 3. The pause box over the control center; the menu back over the whole screen -----------------
box_x=$centre_x
box_y=$centre_y
wait_for 20 welcome_post_shown || fail "no welcome post over the control center"
click_twips $((10260 + 180)) $((10020 + 120))
wait_for 10 message_box_shown || fail "no pause box over the control center"
shot menu-during-play-05-paused
close_message_box
leave_control_center
geometry=$(xdotool getwindowgeometry "$(menu_window)")
echo "$geometry" | grep -q "Position: 0,0" || fail "the menu did not come back over the screen: $geometry"
shot menu-during-play-06-menu-back
quit_from_menu
echo "menu_during_play: ok (screenshots in $shots)"
