#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole turn in the real program, played through the screen with xdotool: a new agent signs up
# and leaves; his agent file gets a fast CPU and a news post naming a known target (written back
# with corvexis-save encode); the agent is loaded, opens the News Server and the post,
# double-clicks the address, cracks it in the password cracker, connects with the password,
# transfers the balance to 482690, sees the cash rise and disconnects. The saved files then hold
# the higher cash, the logged-in address and the robbed server.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   whole_turn.sh BIN_DIR BUILD_DIR
test_name=whole_turn
source "$(dirname "$0")/support.bash"

agent=turn_agent
agent_file="$home/saved/$agent.mlk"
mask_file="$home/saved/$agent.msk"
# The target the prepared post names.
target_ip=10.20.30.40
target_password=badgecab
target_money=800

start_xvfb

# ---- 1. Sign up -------------------------------------------------------------------------------
start_game
sign_up_to_control_center "$agent" "Testville" "turn@corvexis.net"
shot whole-turn-01-signed-up
leave_control_center
quit_from_menu

# ---- 2. The prepared agent file: a fast CPU and a post naming a known target ----------------------
"$bin_dir/corvexis-save" decode "$agent_file" >"$work/plain.txt" || fail "cannot decode the agent file"
grep -q '^cpuspeed:100$' "$work/plain.txt" || fail "the new agent has no 100 MHz CPU"
start_cash=$(sed -n 's/^score://p' "$work/plain.txt")
[ -n "$start_cash" ] || fail "no cash in the agent file"
# The first news slot holds the post; the other news slots are emptied so the browser lists it alone.
awk -v post="Day 1 (12 PM) Open box%%$target_ip%%Crack it fast." '
  /^cpuspeed:/ { print "cpuspeed:3000"; next }
  /^newsserver:/ { news++; print (news == 1 ? "newsserver:" post : "newsserver:"); next }
  { print }
' "$work/plain.txt" >"$work/prepared.txt"
server_block "$target_ip" wideopen.com "$target_password" "$target_money" "" "" 0 50 >>"$work/prepared.txt"
"$bin_dir/corvexis-save" encode <"$work/prepared.txt" >"$work/prepared.mlk" || fail "cannot encode"
mv "$work/prepared.mlk" "$agent_file"
"$bin_dir/corvexis-save" check "$agent_file" >/dev/null || fail "the prepared agent file does not load"

# ---- 3. Load the agent ------------------------------------------------------------------------
start_game
load_only_agent
shot whole-turn-02-loaded

# ---- 4. The News Server and the post -----------------------------------------------------------
# The Advanced menu image (360,1440) opens its column; its first entry is "News Server".
open_menu advanced
# The browser takes the first cascade place (4080, 2280); its list starts at (120, 540) in it.
open_menu_entry 1940 4080 2280
wait_settled 10 272 152 251 231 || fail "the News Server never finished drawing"
shot whole-turn-03-news-server
# The post viewer takes the next place (4560, 2760); the body (240, 540) shows the address on its
# third line, after the heading line and an empty one.
remember_window_place 4560 2760
double_click_at $(px $((4080 + 120 + 900)) $((2280 + 540 + 120)))
wait_for 10 changed 300 || fail "the post did not open"
wait_settled 10 304 184 240 200 || fail "the post never finished drawing"
shot whole-turn-04-post
body_x=$((4560 + 240))
body_y=$((2760 + 540))
remember 24 181 145 40
double_click_at $(px $((body_x + 300)) $((body_y + 60 + 2 * 195 + 90)))
wait_for 10 changed 100 || fail "the address did not reach the quick list"
shot whole-turn-05-address-picked

# ---- 5. The cracker ----------------------------------------------------------------------------
# The Basic menu image (360,1920); "Pass Cracker" is its third entry for a new agent.
open_menu basic
# The cracker takes the third place (5040, 3240); ">" steps to the only quick-list entry.
cracker_x=5040
cracker_y=3240
open_menu_entry $((2415 + 2 * 295)) $cracker_x $cracker_y
remember $(((cracker_x + 360) / 15)) $(((cracker_y + 600) / 15)) 201 19
click_twips $((cracker_x + 3360 + 135)) $((cracker_y + 600 + 127))
wait_for 10 changed 20 || fail "the cracker's target box did not take the address"
shot whole-turn-06-cracker-target
remember 24 456 145 25
click_twips $((cracker_x + 2160 + 675)) $((cracker_y + 960 + 187))
# 3000 MHz: 10 ms a letter. The password appears above the connect button.
wait_for 20 changed 20 || fail "no cracked password above the connect button"
wait_settled 10 $((cracker_x / 15)) $((cracker_y / 15)) 247 200 || fail "the cracker never came to rest"
shot whole-turn-07-cracked

# ---- 6. Connect, log in, transfer ---------------------------------------------------------------
before_cash="$work/cash-before.png"
grab "$before_cash" 776 704 200 27 || fail "cannot take a screenshot"
# The connection window takes the fourth place (5520, 3720).
conn_x=5520
conn_y=3720
remember_window_place $conn_x $conn_y
click_twips 960 7470
wait_for 10 changed 300 || fail "the connection window did not open"
# ">" puts the quick list's address into the target box (600, 600).
remember $(((conn_x + 600) / 15)) $(((conn_y + 600) / 15)) 177 19
click_twips $((conn_x + 3240 + 135)) $((conn_y + 600 + 127))
wait_for 10 changed 20 || fail "the connection window's target box did not take the address"
# Below the buttons, from (240, 1200), the window shows the password box, then what a login gives.
body() { remember $(((conn_x + 240) / 15)) $(((conn_y + 1200) / 15)) 217 185; }
body
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
wait_for 10 changed 100 || fail "connecting did not ask for the password"
shot whole-turn-08-connected
xdotool type --delay 30 "$target_password"
body
xdotool key Return
wait_for 10 changed 300 || fail "the password did not log in"
shot whole-turn-09-logged-in
# "Bank Balance", then the transfer controls, then the transfer to the code already filled in.
body
click_twips $((conn_x + 240 + 720 + 600)) $((conn_y + 1200 + 420 + 180))
wait_for 10 changed 300 || fail "Bank Balance did not show the account"
body
click_twips $((conn_x + 240 + 120 + 705)) $((conn_y + 1200 + 1680 + 225))
wait_for 10 changed 20 || fail "the transfer controls did not show"
shot whole-turn-10-money
# The cash rises at once; the account box, headed by its "Account Balance:" line (120, 960 in the
# box), goes once the transfer is through.
remember $(((conn_x + 240 + 120) / 15)) $(((conn_y + 1200 + 960) / 15)) 217 17
click_twips $((conn_x + 240 + 1680 + 705)) $((conn_y + 1200 + 2280 + 225))
wait_for 10 differs_from "$before_cash" 30 776 704 200 27 || fail "the cash did not rise on the control center"
wait_for 10 changed 50 || fail "the transfer never completed"
wait_settled 10 776 704 200 27 || fail "the cash never came to rest"
shot whole-turn-11-transferred

# ---- 7. Disconnect and leave --------------------------------------------------------------------
body
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
wait_for 10 changed 300 || fail "Disconnect did not clear the connection window"
shot whole-turn-12-disconnected
game_running || fail "the game ended during the turn"
leave_control_center
quit_from_menu

# ---- 8. What the saved files say ---------------------------------------------------------------
"$bin_dir/corvexis-save" decode "$agent_file" >"$work/after.txt" || fail "cannot decode the agent file"
"$bin_dir/corvexis-save" decode "$mask_file" >"$work/mask.txt" || fail "cannot decode the mask file"
end_cash=$(sed -n 's/^score://p' "$work/after.txt")
[ "$end_cash" -eq $((start_cash + target_money)) ] || fail "cash $end_cash, expected $((start_cash + target_money))"
grep -qx "owned:1" "$work/after.txt" || fail "the owned count is not 1"
grep -qx "datalist:$target_ip" "$work/after.txt" || fail "the quick list does not hold the logged-in address"
grep -qx "crackedip:$target_ip" "$work/mask.txt" || fail "the mask file does not hold the robbed server"
grep -qx "crackedmoney:0" "$work/mask.txt" || fail "the robbed server kept its money"
echo "whole_turn: ok (screenshots in $shots)"
