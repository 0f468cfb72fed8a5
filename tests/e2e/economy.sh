#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The economy in the real program, played through the screen with xdotool: a new agent signs up
# and leaves; his agent file gets $20000, the dark market and a known target holding a known file.
# Loaded again, he buys "File Ripper" in the software shop and finds it in the Basic menu, buys a
# faster CPU in the hardware shop and sees the new speed, logs in to the target, picks its file,
# rips it and sells it on the dark market, seeing his cash rise by the file's price. The saved
# agent file then holds the lower cash, the faster CPU and the ripper.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   economy.sh BIN_DIR BUILD_DIR
test_name=economy
source "$(dirname "$0")/support.bash"

agent=market_agent
agent_file="$home/saved/$agent.mlk"
target_ip=10.20.30.41
target_password=fileshop
file=diary.txt
file_price=$(head -n 1 "$bin_dir/id/files/$file" | tr -d '\r')
start_cash=20000
ripper_price=3000
cpu_price=$(sed -n 2p "$bin_dir/id/p-01.imz" | tr -d '\r')
cpu_speed=$(sed -n 1p "$bin_dir/id/p-01.imz" | tr -d '\r')

# The Basic menu's entry k (0 first; the column starts at 2415 twips, 295 an entry) opens its
# window at the cascade place x y.
basic_entry() {
  local k=$1 x=$2 y=$3
  open_menu basic
  shot "economy-basic-menu-$k"
  open_menu_entry $((2415 + k * 295)) "$x" "$y"
}

start_xvfb

# ---- 1. Sign up and prepare the agent -------------------------------------------------------------
start_game
sign_up_to_control_center "$agent" "Marketville" "market@corvexis.net"
leave_control_center
quit_from_menu

# The dark market owned but not yet the ripper, and a target with one file.
prepare_agent "$agent_file" "$start_cash" 0 1 "$target_ip" filevault.com "$target_password" "$file"

# ---- 2. Load the agent ----------------------------------------------------------------------------
start_game
load_only_agent

# ---- 3. The software shop: buy "File Ripper" ------------------------------------------------------
# Basic column now: Basic Lookup, Dark Market, Hardware, Pass Cracker, Software, Cancel, Exit...
shop_x=4080
shop_y=2280
basic_entry 4 $shop_x $shop_y
wait_settled 10 $((shop_x / 15)) $((shop_y / 15)) 251 231 || fail "the software shop never finished drawing"
# The list (360, 540) starts on its first item; three steps down is "File Ripper".
click_twips $((shop_x + 360 + 600)) $((shop_y + 540 + 100))
xdotool key Down Down Down
shot economy-01-software
click_twips $((shop_x + 240 + 675)) $((shop_y + 2520 + 187))
close_message_box
shot economy-02-software-installed

# Basic column now: Basic Lookup, Dark Market, File Ripper, Hardware, Pass Cracker, Software, ...
# ---- 4. The hardware shop: the first CPU of the list ----------------------------------------------
hw_x=4560
hw_y=2760
grab "$work/cpu-before.png" 568 672 80 17 || fail "cannot take a screenshot"
basic_entry 3 $hw_x $hw_y
wait_settled 10 $((hw_x / 15)) $((hw_y / 15)) 251 231 || fail "the hardware shop never finished drawing"
# The list lies at (120, 360) in the box at (240, 1020); UPGRADE shows once an entry is clicked.
click_twips $((hw_x + 360 + 600)) $((hw_y + 1380 + 100))
shot economy-03-hardware
click_twips $((hw_x + 1320 + 675)) $((hw_y + 2940 + 187))
close_message_box
wait_for 10 differs_from "$work/cpu-before.png" 20 568 672 80 17 || fail "the CPU speed did not change"
shot economy-04-cpu-installed

# ---- 5. Log in to the target and pick its file ------------------------------------------------------
conn_x=5040
conn_y=3240
remember_window_place $conn_x $conn_y
click_twips 960 7470
wait_for 10 changed 300 || fail "the connection window did not open"
click_twips $((conn_x + 600 + 1300)) $((conn_y + 600 + 140))
xdotool key ctrl+a
xdotool type --delay 20 "$target_ip"
body() { remember $(((conn_x + 240) / 15)) $(((conn_y + 1200) / 15)) 217 185; }
body
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
wait_for 10 changed 100 || fail "connecting did not ask for the password"
# A wrong password first: PASSWORD ERROR, and the box is empty and has the keyboard again.
xdotool type --delay 30 "wrongpass"
body
xdotool key Return
wait_for 10 changed 100 || fail "a wrong password showed no error"
shot economy-05-password-error
xdotool type --delay 30 "$target_password"
body
xdotool key Return
wait_for 10 changed 300 || fail "the password did not log in"
files_x=5520
files_y=3720
remember_window_place $files_x $files_y
click_twips $((conn_x + 240 + 720 + 600)) $((conn_y + 1200 + 960 + 240))
wait_for 10 changed 300 || fail "Files did not open the file browser"
remember $(((files_x + 420) / 15)) $(((files_y + 660) / 15)) 195 34
click_twips $((files_x + 480 + 1000)) $((files_y + 720 + 187))
wait_for 10 changed 50 || fail "the file was not picked"
shot economy-06-file-picked

# ---- 6. Rip it and sell it --------------------------------------------------------------------------
ripper_x=6000
ripper_y=4200
basic_entry 2 $ripper_x $ripper_y
remember $(((ripper_x + 240) / 15)) $(((ripper_y + 1500) / 15)) 219 41
click_twips $((ripper_x + 1200 + 675)) $((ripper_y + 1020 + 187))
wait_for 10 changed 50 || fail "COPY FILE did not store the file"
shot economy-07-ripped
market_x=6480
market_y=4680
basic_entry 1 $market_x $market_y
wait_settled 10 $((market_x / 15)) $((market_y / 15)) 251 231 || fail "the dark market never finished drawing"
shot economy-08-market
grab "$work/cash-before.png" 776 704 200 27 || fail "cannot take a screenshot"
click_twips $((market_x + 255 + 180 + 675)) $((market_y + 960 + 1380 + 187))
wait_for 10 differs_from "$work/cash-before.png" 30 776 704 200 27 || fail "the cash did not rise on the sale"
wait_settled 10 776 704 200 27 || fail "the cash never came to rest"
shot economy-09-sold
game_running || fail "the game ended"
leave_control_center
quit_from_menu

# ---- 7. What the agent file says ----------------------------------------------------------------------
"$bin_dir/corvexis-save" decode "$agent_file" >"$work/after.txt" || fail "cannot decode the agent file"
end_cash=$(sed -n 's/^score://p' "$work/after.txt")
expected=$((start_cash - ripper_price - cpu_price + file_price))
[ "$end_cash" -eq "$expected" ] || fail "cash $end_cash, expected $expected"
grep -qx "cpuspeed:$cpu_speed" "$work/after.txt" || fail "the CPU speed was not saved"
tools=$(sed -n 's/^tools://p' "$work/after.txt")
[ "${tools:5:1}" = 1 ] || fail "the ripper is not owned: tools $tools"
echo "economy: ok (screenshots in $shots)"
