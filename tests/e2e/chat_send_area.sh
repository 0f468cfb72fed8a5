#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The chat's send box and its SEND button in the real program: a new agent signs up and leaves; his
# agent file gets the Chat Server. Loaded again, he opens a chat with the server's first user and
# types a line. Clicks along the send box, its right end included, only place the caret: nothing is
# sent and the text stays. SEND beside the box sends the line.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   chat_send_area.sh BIN_DIR BUILD_DIR
test_name=chat_send_area
source "$(dirname "$0")/support.bash"

agent=chat_agent
agent_file="$home/saved/$agent.mlk"
remember_twips() { remember $(($1 / 15)) $(($2 / 15)) $(($3 / 15)) $(($4 / 15)); }

start_xvfb
start_game
sign_up_to_control_center "$agent" "Chatville" "chat@corvexis.net"
leave_control_center
quit_from_menu
# The fifth digit of the tools line is the automatic proxy, the eighth the Chat Server.
"$bin_dir/corvexis-save" decode "$agent_file" \
  | awk '/^tools:/ { print substr($0, 1, 10) "1" substr($0, 12, 2) "1" substr($0, 15); next } { print }' \
  >"$work/chat.txt"
"$bin_dir/corvexis-save" encode <"$work/chat.txt" >"$work/chat.mlk" || fail "cannot encode"
mv "$work/chat.mlk" "$agent_file"
grep -q '^tools:....1..1' <("$bin_dir/corvexis-save" decode "$agent_file") || fail "the Chat Server is not owned"

start_game
load_only_agent
# The Chat Server opens at the first cascade place, a chat with its first user at the second.
chat_x=4560
chat_y=2760
open_first_chat 4080 2280 $chat_x $chat_y
xdotool type --delay 30 "pizza please"
shot chat-send-area-01-typed

# The send box runs from 120 to 2820 twips, 2640 to 2925; SEND from 2880 to 3615.
remember_twips $((chat_x + 120)) $((chat_y + 600)) 3495 1785
for x in 300 1500 2700 2805; do
  click_twips $((chat_x + x)) $((chat_y + 2640 + 142))
done
sleep 1
changed 20 && fail "a click in the send box sent the text"
shot chat-send-area-02-clicked-in-the-box
remember_twips $((chat_x + 120)) $((chat_y + 600)) 3495 1785
click_twips $((chat_x + 2880 + 367)) $((chat_y + 2640 + 142))
wait_for 10 changed 20 || fail "SEND did not send the line"
shot chat-send-area-03-sent
game_running || fail "the game ended"
leave_control_center
quit_from_menu
echo "chat_send_area: ok (screenshots in $shots)"
