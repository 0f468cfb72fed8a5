#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Message boxes in the real program, over the tool windows they must never hide under: a new agent
# signs up and leaves; his agent file gets the file ripper and a clock at 11:40 PM. Loaded again, he
# opens the ripper, and at midnight "Daily Payment Charged" opens above it and has the keyboard.
# Bringing the ripper forward from its menu entry and clicking it leave the box on top; a click on
# the box and Enter close it. The pause box then opens, takes the keyboard and closes on Enter.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   message_boxes.sh BIN_DIR BUILD_DIR
test_name=message_boxes
source "$(dirname "$0")/support.bash"

agent=box_agent
agent_file="$home/saved/$agent.mlk"

start_xvfb

# ---- 1. Sign up, leave, prepare the agent ---------------------------------------------------------
start_game
sign_up_to_control_center "$agent" "Boxville" "box@corvexis.net"
leave_control_center
quit_from_menu
prepare_agent "$agent_file" 5000 1 1 10.20.30.43 boxes.org boxpass diary.txt
# 11:40 PM: the last digit of the tools line is the afternoon. Loading steps the clock twice, each
# second once more, so midnight comes some eighteen seconds after the load.
"$bin_dir/corvexis-save" decode "$agent_file" \
  | sed -e 's/^timehour:.*/timehour:11/' -e 's/^timeminute:.*/timeminute:40/' -e 's/^\(tools:.\{10\}\)./\11/' \
  >"$work/late.txt"
"$bin_dir/corvexis-save" encode <"$work/late.txt" >"$work/late.mlk" || fail "cannot encode"
mv "$work/late.mlk" "$agent_file"
"$bin_dir/corvexis-save" check "$agent_file" >/dev/null || fail "the prepared agent file does not load"

# ---- 2. The ripper, then midnight -------------------------------------------------------------------
start_game
load_only_agent
# Basic column: Basic Lookup, Dark Market, File Ripper (top 2415 + 2 * 295). The ripper opens at
# the first cascade place (4080, 2280), under the middle of the screen where boxes open.
ripper_entry=$((2415 + 2 * 295 + 120))
open_menu basic
open_menu_entry $((2415 + 2 * 295)) 4080 2280
wait_settled 10 $((4080 / 15)) $((2280 / 15)) 251 231 || fail "the ripper never finished drawing"
shot message-boxes-01-ripper
message_box_shown && fail "a message box is up before midnight"
wait_for 40 message_box_shown || fail "no Daily Payment Charged box above the ripper"
shot message-boxes-02-daily-charge-over-ripper

# ---- 3. The ripper brought forward stays under the box -------------------------------------------
open_menu basic
click_twips 1400 $ripper_entry
sleep 0.5
message_box_shown || fail "the ripper's menu entry brought it over the box"
# The ripper's heading, left of the box.
click_twips $((4080 + 900)) $((2280 + 240))
sleep 0.5
message_box_shown || fail "a click on the ripper brought it over the box"
shot message-boxes-03-box-still-on-top
# A click on the box's text gives it the keyboard back; Enter closes it.
click_at $((play_x + box_x + 120)) $((play_y + box_y + 110))
close_message_box
message_box_shown && fail "Enter left the box open"

# ---- 4. The pause box takes the keyboard -------------------------------------------------------------
# The pause button (10260, 10020); the click lands on the control center, which had no keyboard.
click_twips $((10260 + 180)) $((10020 + 120))
wait_for 10 message_box_shown || fail "no pause box"
shot message-boxes-04-paused
close_message_box
game_running || fail "the game ended"
leave_control_center
quit_from_menu
echo "message_boxes: ok (screenshots in $shots)"
