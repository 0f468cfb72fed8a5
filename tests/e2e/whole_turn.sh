#!/usr/bin/env bash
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

# Play-area pixels of a point given in twips (15 twips a pixel).
px() { echo $((play_x + $1 / 15)) $((play_y + $2 / 15)); }

click_at() {  # x y in screen pixels
  xdotool mousemove "$1" "$2"
  sleep 0.15
  xdotool click 1
  sleep 0.2
}
double_click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.15
  xdotool click --repeat 2 --delay 90 1
  sleep 0.2
}
# A click on a point given in twips of the play area.
click_twips() { click_at $(px "$1" "$2"); }

shot() { import -display "$DISPLAY" -window root "$shots/whole-turn-$1.png"; }

# The box w x h at play-area pixel x,y, as a picture file.
crop() {
  import -display "$DISPLAY" -window root -crop "$3x$4+$((play_x + $1))+$((play_y + $2))" +repage "$5" 2>/dev/null
}
# True when the box differs from the saved picture `before` in more than `least` pixels.
changed_from() {
  local before=$1 least=$2 x=$3 y=$4 w=$5 h=$6 differing
  crop "$x" "$y" "$w" "$h" "$work/now.png" || return 1
  differing=$(compare -metric AE -fuzz 10% "$before" "$work/now.png" null: 2>&1 || true)
  awk -v d="$differing" -v least="$least" 'BEGIN { exit !(d + 0 > least) }'
}
# Remembers the box x y w h (play-area pixels) as it looks now, for changed() to compare with.
remember() {
  watched=("$@")
  crop "$1" "$2" "$3" "$4" "$work/watched.png" || fail "cannot take a screenshot"
}
# Remembers the heading strip of a tool window that is to open at the cascade place x,y (twips).
remember_window_place() { remember $(($1 / 15)) $(($2 / 15)) 240 30; }
# True once the remembered box differs in more than `least` pixels from how it looked.
changed() { changed_from "$work/watched.png" "$1" "${watched[@]}"; }

leave_control_center() {
  # "<< Exit to Menu" saves the agent (save on exit is on) and brings the menu back.
  click_twips 900 9000
  wait_for 20 window_gone '^Corvexis - Control$' || fail "the control center did not close"
  wait_for 20 window_shown '^Corvexis - Menu$' || fail "the main menu did not come back"
}

start_xvfb

# ---- 1. Sign up -------------------------------------------------------------------------------
start_game
type_sign_up "$agent" "Testville" "turn@corvexis.net"
wait_for 40 press_until_control || fail "the control center did not open after the sign-up"
game_running || fail "the game ended during the sign-up"
[ -e "$agent_file" ] || fail "no agent file after the sign-up"
sleep 1
shot 01-signed-up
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
  END {
    print "[server]"
    print "serverip:'"$target_ip"'"
    print "serverhostname:wideopen.com"
    print "serverpassword:'"$target_password"'"
    print "servermoney:'"$target_money"'"
    print "serverfile1:"
    print "serverfile2:"
    print "serverfilecount:0"
    print "servertracetime:50"
    print "[endserver]"
  }' "$work/plain.txt" | "$bin_dir/corvexis-save" encode >"$work/prepared.mlk" || fail "cannot encode"
mv "$work/prepared.mlk" "$agent_file"
"$bin_dir/corvexis-save" check "$agent_file" >/dev/null || fail "the prepared agent file does not load"

# ---- 3. Load the agent ------------------------------------------------------------------------
start_game
# Item 2 of the menu opens the load box; a double click on the only file loads it.
xdotool key Down
xdotool key Return
sleep 0.5
double_click_at $(px $((7920 + 480 + 600)) $((3240 + 1260 + 120)))
wait_for 30 control_shown || fail "loading the agent did not open the control center"
sleep 1
shot 02-loaded
control_window=$(xdotool search --onlyvisible --name '^Corvexis - Control$' | head -n 1)
xdotool windowfocus --sync "$control_window" 2>/dev/null || true

# ---- 4. The News Server and the post -----------------------------------------------------------
# The Advanced menu image (360,1440) opens its column; its first entry is "News Server".
remember 40 125 100 20
click_twips 1400 1620
wait_for 10 changed 100 || fail "the Advanced menu did not open"
# The browser takes the first cascade place (4080, 2280); its list starts at (120, 540) in it.
remember_window_place 4080 2280
click_twips 1400 2060
wait_for 10 changed 300 || fail "the News Server did not open"
sleep 0.5
shot 03-news-server
# The post viewer takes the next place (4560, 2760); the body (240, 540) shows the address on its
# third line, after the heading line and an empty one.
remember_window_place 4560 2760
double_click_at $(px $((4080 + 120 + 900)) $((2280 + 540 + 120)))
wait_for 10 changed 300 || fail "the post did not open"
sleep 0.5
shot 04-post
body_x=$((4560 + 240))
body_y=$((2760 + 540))
remember 24 181 145 40
double_click_at $(px $((body_x + 300)) $((body_y + 60 + 2 * 195 + 90)))
wait_for 10 changed 100 || fail "the address did not reach the quick list"
shot 05-address-picked

# ---- 5. The cracker ----------------------------------------------------------------------------
# The Basic menu image (360,1920); "Pass Cracker" is its third entry for a new agent.
remember 40 160 120 100
click_twips 1400 2100
wait_for 10 changed 100 || fail "the Basic menu did not open"
# The cracker takes the third place (5040, 3240); ">" steps to the only quick-list entry.
cracker_x=5040
cracker_y=3240
remember_window_place $cracker_x $cracker_y
click_twips 1400 $((2415 + 2 * 295 + 120))
wait_for 10 changed 300 || fail "the cracker did not open"
click_twips $((cracker_x + 3360 + 135)) $((cracker_y + 600 + 127))
sleep 0.3
shot 06-cracker-target
remember 24 456 145 25
click_twips $((cracker_x + 2160 + 675)) $((cracker_y + 960 + 187))
# 3000 MHz: 10 ms a letter. The password appears above the connect button.
wait_for 20 changed 20 || fail "no cracked password above the connect button"
sleep 0.5
shot 07-cracked

# ---- 6. Connect, log in, transfer ---------------------------------------------------------------
before_cash="$work/cash-before.png"
crop 776 704 200 27 "$before_cash"
# The connection window takes the fourth place (5520, 3720).
conn_x=5520
conn_y=3720
remember_window_place $conn_x $conn_y
click_twips 960 7470
wait_for 10 changed 300 || fail "the connection window did not open"
click_twips $((conn_x + 3240 + 135)) $((conn_y + 600 + 127))
sleep 0.3
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
sleep 0.5
shot 08-connected
xdotool type --delay 30 "$target_password"
xdotool key Return
sleep 0.5
shot 09-logged-in
# "Bank Balance", then the transfer controls, then the transfer to the code already filled in.
click_twips $((conn_x + 240 + 720 + 600)) $((conn_y + 1200 + 420 + 180))
sleep 0.3
click_twips $((conn_x + 240 + 120 + 705)) $((conn_y + 1200 + 1680 + 225))
sleep 0.3
shot 10-money
click_twips $((conn_x + 240 + 1680 + 705)) $((conn_y + 1200 + 2280 + 225))
wait_for 10 changed_from "$before_cash" 30 776 704 200 27 || fail "the cash did not rise on the control center"
sleep 1.5
shot 11-transferred

# ---- 7. Disconnect and leave --------------------------------------------------------------------
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
sleep 0.5
shot 12-disconnected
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
