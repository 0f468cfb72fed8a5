#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds: the real program on an accessibility bus of its own (AT-SPI over a
# private D-Bus session), its tree read as a screen reader reads it. The start screen, the main
# menu with each of its boxes, the control center with both tool columns open, and every tool
# window of an agent who owns every tool (and a chat), opened by keys alone, are walked; any control that can be
# clicked or typed into, or any list, without a name or a role fails the test.
#   accessibility_tree.sh BIN_DIR BUILD_DIR
test_name=accessibility_tree
source "$(dirname "$0")/accessibility.bash"
run_on_own_bus "$0" "$@"
source "$(dirname "$0")/support.bash"

agent=tree_agent
start_xvfb
start_accessibility_bus

# ---- The main menu and its boxes ----------------------------------------------------------------
start_game
check_tree "main menu"
# Down moves through the items, Enter opens one: load (none saved yet), options, top agents.
xdotool key Down Return
tree_shows list "Saved agents" || fail "the load box did not open"
check_tree "main menu, load box"
xdotool key Down Return
tree_shows "check box" "Enable Background Music" || fail "the options box did not open"
check_tree "main menu, options box"
xdotool key Down Return
tree_shows list "Top agents" || fail "the top agents box did not open"
check_tree "main menu, top agents box"
xdotool key Up Up Up Return
tree_shows text "CODENAME" || fail "the sign-up box did not open"
check_tree "main menu, sign-up box"
# The box opened with the focus in the codename, its text selected: type_sign_up without its Enter.
xdotool type --delay 20 "$agent"
xdotool key Return
xdotool type --delay 20 "Treeville"
xdotool key Return
xdotool type --delay 20 "tree@corvexis.net"
xdotool key Return
close_welcome_boxes
wait_for 30 control_shown || fail "the control center did not open after the sign-up"
[ -e "$home/saved/$agent.mlk" ] || fail "no agent file after the sign-up"
leave_control_center
quit_from_menu

# ---- The control center and every tool window ---------------------------------------------------
agent_file="$home/saved/$agent.mlk"
own_every_tool "$agent_file"
start_game
load_only_agent
check_tree "control center"

# Alt+A or Alt+B opens a column with the focus on its first entry; Down walks it; Enter opens the
# entry's window, which takes the keyboard; Alt+A and Alt+B still reach the menus from there.
# Every tool window has its close cross: one more of them shows once the window is open.
#   open_by_keys a|b DOWNS
windows_open() { [ "$(tree_count "push button" Close)" -ge "$1" ]; }
open_by_keys() {
  local menu=$1 downs=$2 i before
  before=$(tree_count "push button" Close)
  xdotool key "alt+$menu"
  for ((i = 0; i < downs; i++)); do xdotool key Down; done
  xdotool key Return
  wait_for 10 windows_open $((before + 1)) || fail "no window opened from menu $menu, entry $((downs + 1))"
}
xdotool key alt+a
tree_shows "push button" "News Server" || fail "Alt+A did not open the Advanced column"
check_tree "control center, Advanced column"
xdotool key alt+b
tree_shows "push button" "Pass Cracker" || fail "Alt+B did not open the Basic column"
check_tree "control center, Basic column"
# Advanced: News Server, Auto Proxy, Chat Server, IP Lookup, Hacker Server.
for downs in 0 1 2 3 4; do open_by_keys a $downs; done
# Basic: Basic Lookup, Dark Market, File Ripper, Hardware, Pass Cracker, Software.
for downs in 0 1 2 3 4 5; do open_by_keys b $downs; done
before=$(tree_count "push button" Close)
xdotool key alt+c
wait_for 10 windows_open $((before + 1)) || fail "Alt+C did not open the connection window"
xdotool key alt+m
tree_shows text "Robbed servers" || fail "Alt+M did not open the mask viewer"
# A chat: the Chat Server afresh (third Advanced entry; it takes the open one's place), Enter on
# its first user.
xdotool key alt+a Down Down Return
tab_to list "Chat Server"
before=$(tree_count "push button" Close)
# The Chat Server fills its list a moment after it opens; on a busy machine the focus can reach
# the list while it is still empty, and Enter then has no user to open. Enter is pressed again,
# as a player would, until a chat opens.
chat_opened=""
for attempt in 1 2 3; do
  xdotool key Return
  wait_for 5 windows_open $((before + 1)) && { chat_opened=1; break; }
done
[ -n "$chat_opened" ] || fail "Enter on a chat user opened no chat"
shot accessibility-tree-tools
check_tree "every tool window"
