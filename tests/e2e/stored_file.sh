#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A file stored by the ripper outlives the ripper's window, in the real program played through the
# screen with xdotool: a new agent signs up and leaves; his agent file gets the file ripper, the
# dark market and a known target holding a known file. Loaded again, he logs in to the target,
# picks its file, rips and stores it, closes the ripper and disconnects. The ripper opened again
# shows the stored file with its notices; closed again, the dark market still sells the file, and
# his cash rises by its price. The saved agent file then holds the higher cash and no held file.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   stored_file.sh BIN_DIR BUILD_DIR
test_name=stored_file
source "$(dirname "$0")/support.bash"

agent=stored_agent
agent_file="$home/saved/$agent.mlk"
target_ip=10.20.30.42
target_password=keepsafe
file=diary.txt
file_price=$(head -n 1 "$bin_dir/id/files/$file" | tr -d '\r')
start_cash=5000

# Tool windows open at cascade places 480 twips apart, from (4080, 2280) on; a tool window is
# 3765 x 3465 twips, its CLOSE button at (2760, 3000).
place() { echo $((4080 + 480 * $1)) $((2280 + 480 * $1)); }
close_tool_window() {
  local x=$1 y=$2
  remember $((x / 15)) $((y / 15)) 251 231
  click_twips $((x + 2760 + 412)) $((y + 3000 + 150))
  wait_for 10 changed 300 || fail "CLOSE did not close the window at $x,$y"
}
# The Basic menu's entry k (0 first; the column starts at 2415 twips, 295 an entry) opens its
# window at the cascade place x y.
basic_entry() {
  local k=$1 x=$2 y=$3
  open_menu basic
  open_menu_entry $((2415 + k * 295)) "$x" "$y"
  wait_settled 10 $((x / 15)) $((y / 15)) 251 231 || fail "the window at $x,$y never finished drawing"
}
# The ripper's two notices (240, 1500 to 3525, 2895) and its file name (360, 600), as pictures.
grab_ripper() {
  local x=$1 y=$2 name=$3
  grab "$work/$name-notices.png" $(((x + 240) / 15)) $(((y + 1500) / 15)) 219 93 || fail "cannot take a screenshot"
  grab "$work/$name-file.png" $(((x + 360) / 15)) $(((y + 600) / 15)) 201 17 || fail "cannot take a screenshot"
}
same_picture() {
  local differing
  differing=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true)
  awk -v d="$differing" 'BEGIN { exit !(d + 0 <= 20) }'
}

start_xvfb

# ---- 1. Sign up and prepare the agent -------------------------------------------------------------
start_game
sign_up_to_control_center "$agent" "Keepville" "keep@corvexis.net"
leave_control_center
quit_from_menu

# The ripper and the dark market owned, and a target with one file.
prepare_agent "$agent_file" "$start_cash" 1 1 "$target_ip" keepsafe.org "$target_password" "$file"

# ---- 2. Load the agent, log in to the target and pick its file ------------------------------------
start_game
load_only_agent

read -r conn_x conn_y < <(place 0)
remember_window_place "$conn_x" "$conn_y"
click_twips 960 7470
wait_for 10 changed 300 || fail "the connection window did not open"
click_twips $((conn_x + 600 + 1300)) $((conn_y + 600 + 140))
xdotool key ctrl+a
xdotool type --delay 20 "$target_ip"
remember $(((conn_x + 240) / 15)) $(((conn_y + 1200) / 15)) 217 185
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
wait_for 10 changed 100 || fail "connecting did not ask for the password"
remember $(((conn_x + 240) / 15)) $(((conn_y + 1200) / 15)) 217 185
xdotool type --delay 30 "$target_password"
xdotool key Return
wait_for 10 changed 300 || fail "the password did not log in"

read -r files_x files_y < <(place 1)
remember_window_place "$files_x" "$files_y"
click_twips $((conn_x + 240 + 720 + 600)) $((conn_y + 1200 + 960 + 240))
wait_for 10 changed 300 || fail "Files did not open the file browser"
remember $(((files_x + 420) / 15)) $(((files_y + 660) / 15)) 195 34
click_twips $((files_x + 480 + 1000)) $((files_y + 720 + 187))
wait_for 10 changed 50 || fail "the file was not picked"
shot stored-file-01-picked

# ---- 3. Rip and store it, disconnect, close the ripper ---------------------------------------------
# Basic column: Basic Lookup, Dark Market, File Ripper, Hardware, Pass Cracker, Software, ...
read -r ripper_x ripper_y < <(place 2)
basic_entry 2 "$ripper_x" "$ripper_y"
remember $(((ripper_x + 240) / 15)) $(((ripper_y + 1500) / 15)) 219 93
click_twips $((ripper_x + 1200 + 675)) $((ripper_y + 1020 + 187))
wait_for 10 changed 50 || fail "COPY FILE did not store the file"
wait_settled 10 $(((ripper_x + 240) / 15)) $(((ripper_y + 1500) / 15)) 219 93 || fail "the notices never came to rest"
grab_ripper "$ripper_x" "$ripper_y" stored
shot stored-file-02-stored

close_tool_window "$ripper_x" "$ripper_y"
# DISCONNECT (beside the browser, which lies over the connection window) closes the file browser.
remember $((files_x / 15)) $((files_y / 15)) 251 231
click_twips $((conn_x + 3720 + 1200)) $((conn_y + 600 + 187))
wait_for 10 changed 300 || fail "DISCONNECT did not close the file browser"
shot stored-file-03-ripper-closed-disconnected

# ---- 4. The ripper opened again shows the stored file with its notices ------------------------------
read -r again_x again_y < <(place 3)
basic_entry 2 "$again_x" "$again_y"
grab_ripper "$again_x" "$again_y" reopened
shot stored-file-04-ripper-reopened
same_picture "$work/stored-notices.png" "$work/reopened-notices.png" \
  || fail "the ripper opened again does not show the stored notices"
same_picture "$work/stored-file.png" "$work/reopened-file.png" \
  || fail "the ripper opened again does not show the stored file"
close_tool_window "$again_x" "$again_y"

# ---- 5. The dark market sells it with the ripper closed ---------------------------------------------
read -r market_x market_y < <(place 4)
basic_entry 1 "$market_x" "$market_y"
shot stored-file-05-market
grab "$work/cash-before.png" 776 704 200 27 || fail "cannot take a screenshot"
click_twips $((market_x + 255 + 180 + 675)) $((market_y + 960 + 1380 + 187))
wait_for 10 differs_from "$work/cash-before.png" 30 776 704 200 27 || fail "the cash did not rise on the sale"
wait_settled 10 776 704 200 27 || fail "the cash never came to rest"
shot stored-file-06-sold
game_running || fail "the game ended"
leave_control_center
quit_from_menu

# ---- 6. What the agent file says ----------------------------------------------------------------------
"$bin_dir/corvexis-save" decode "$agent_file" >"$work/after.txt" || fail "cannot decode the agent file"
end_cash=$(sed -n 's/^score://p' "$work/after.txt")
expected=$((start_cash + file_price))
[ "$end_cash" -eq "$expected" ] || fail "cash $end_cash, expected $expected"
grep -qx "gxfile:" "$work/after.txt" || fail "the sold file is still held: $(grep '^gxfile:' "$work/after.txt")"
echo "stored_file: ok (screenshots in $shots)"
