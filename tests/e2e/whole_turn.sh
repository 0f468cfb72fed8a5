#!/usr/bin/env bash
# A whole turn in the real program, played through the screen with xdotool: a new agent signs up
# and leaves; his agent file gets a fast CPU and a news post naming a known target (written back
# with corvexis-save encode); the agent is loaded, opens the News Server and the post,
# double-clicks the address, cracks it in the password cracker, connects with the password,
# transfers the balance to 482690, sees the cash rise and disconnects. The saved files then hold
# the higher cash, the logged-in address and the robbed server.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   whole_turn.sh BIN_DIR BUILD_DIR
set -euo pipefail

bin_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
shots="$build_dir/screenshots"
mkdir -p "$shots"

for tool in Xvfb xdotool import xdpyinfo compare convert; do
  command -v "$tool" >/dev/null || { echo "whole_turn: $tool is missing (run scripts/setup)"; exit 1; }
done

work=$(mktemp -d)
home="$work/home"
mkdir -p "$home"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
unset CORVEXIS_HOME

agent=turn_agent
agent_file="$home/saved/$agent.mlk"
mask_file="$home/saved/$agent.msk"
# The target the prepared post names.
target_ip=10.20.30.40
target_password=badgecab
target_money=800

xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
  return 0
}
trap cleanup EXIT

fail() {
  echo "whole_turn: FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/whole-turn-failure.png" 2>/dev/null || true
  [ -f "$work/game.log" ] && cat "$work/game.log"
  exit 1
}

# Polls `condition` (a command) every 0.2 s until it succeeds or `seconds` have passed.
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }
game_ended() { ! game_running; }
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }

# The screen, and where the 1024 x 768 play area of the menu and the control center lies on it
# (both cover the screen and centre their play area).
screen_w=1280
screen_h=1024
play_x=$(((screen_w - 1024) / 2))
play_y=$(((screen_h - 768) / 2))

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

start_game() {
  "$bin_dir/corvexis" --home "$home" >>"$work/game.log" 2>&1 &
  game_pid=$!
  wait_for 30 window_shown '^Corvexis Hacker$' || fail "no start screen"
  local start_window
  start_window=$(xdotool search --onlyvisible --name '^Corvexis Hacker$' | head -n 1)
  xdotool windowfocus --sync "$start_window" 2>/dev/null || true
  xdotool key Return
  wait_for 30 window_shown '^Corvexis - Menu$' || fail "no main menu"
  menu_window=$(xdotool search --onlyvisible --name '^Corvexis - Menu$' | head -n 1)
  xdotool windowfocus --sync "$menu_window" 2>/dev/null || true
}

control_shown() { window_shown '^Corvexis - Control$'; }

leave_control_center() {
  # "<< Exit to Menu" saves the agent (save on exit is on) and brings the menu back.
  click_twips 900 9000
  wait_for 20 window_gone '^Corvexis - Control$' || fail "the control center did not close"
  wait_for 20 window_shown '^Corvexis - Menu$' || fail "the main menu did not come back"
}

quit_from_menu() {
  menu_window=$(xdotool search --onlyvisible --name '^Corvexis - Menu$' | head -n 1)
  xdotool windowfocus --sync "$menu_window" 2>/dev/null || true
  xdotool key Escape
  wait_for 20 game_ended || fail "Esc on the menu did not end the program"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status"
}

# Xvfb picks a free display itself and writes its number: no race with other runs.
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display_known() { [ -s "$work/display" ]; }
wait_for 20 display_known || fail "Xvfb did not start"
display=":$(head -n 1 "$work/display")"
export DISPLAY=$display
wait_for 20 xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"

# ---- 1. Sign up -------------------------------------------------------------------------------
start_game
xdotool key Return
xdotool type --delay 20 "$agent"
xdotool key Return
xdotool type --delay 20 "Testville"
xdotool key Return
xdotool type --delay 20 "turn@corvexis.net"
xdotool key Return
press_until_control() {
  control_shown && return 0
  game_running || return 0
  xdotool key Return
  sleep 0.3
  control_shown
}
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
