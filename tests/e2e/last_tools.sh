#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lookups, the mask viewer and the chat in the real program, played through the screen with
# xdotool: a new agent signs up and leaves; his agent file gets a known target in the server table
# and the quick list and owns the proxy and the Chat Server, his mask file thirty robbed servers (written with
# corvexis-save encode). Loaded again, he opens "Basic Lookup" from the Basic menu, steps to the
# quick-list address and looks it up; opens the mask viewer with the control center's mask-file
# button and holds its down arrow; opens the Chat Server, a chat with its first user, sends "hi"
# and gets the reply three seconds later; opens the automatic proxy and closes it with Esc.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   last_tools.sh BIN_DIR BUILD_DIR
test_name=last_tools
source "$(dirname "$0")/support.bash"

agent=tools_agent
agent_file="$home/saved/$agent.mlk"
mask_file="$home/saved/$agent.msk"
target_ip=10.20.30.40

# Remembers a box given in twips of the play area.
remember_twips() { remember $(($1 / 15)) $(($2 / 15)) $(($3 / 15)) $(($4 / 15)); }
now() { date +%s.%N; }

start_xvfb

# ---- 1. Sign up and leave ------------------------------------------------------------------------
start_game
sign_up_to_control_center "$agent" "Testville" "tools@corvexis.net"
leave_control_center
quit_from_menu

# ---- 2. The prepared files -----------------------------------------------------------------------
"$bin_dir/corvexis-save" decode "$agent_file" >"$work/plain.txt" || fail "cannot decode the agent file"
# The fifth digit of the tools line is the automatic proxy, the eighth the Chat Server. The quick
# list holds the target alone.
awk -v ip="$target_ip" '
  /^tools:/ { print substr($0, 1, 6 + 4) "1" substr($0, 6 + 6, 2) "1" substr($0, 6 + 9); next }
  /^datalist:/ { next }
  { print }
  END { print "datalist:" ip " *" }
' "$work/plain.txt" >"$work/prepared.txt"
server_block "$target_ip" lookup.me.net abcdefgh 900 "" "" 0 44 >>"$work/prepared.txt"
"$bin_dir/corvexis-save" encode <"$work/prepared.txt" >"$work/prepared.mlk" || fail "cannot encode"
grep -q '^tools:....1..1' <("$bin_dir/corvexis-save" decode "$work/prepared.mlk") \
  || fail "the proxy and the Chat Server are not owned"
mv "$work/prepared.mlk" "$agent_file"
# The mask file carries the agent file's save number, as a save writes the two together.
save_count=$(sed -n 's/^savecount://p' "$work/plain.txt")
awk -v count="$save_count" 'BEGIN {
  for (i = 1; i <= 30; i++) {
    print "[cracked]"
    print "crackedip:10.66." i ".1"
    print "crackedhostname:robbed" i ".org"
    print "crackedpassword:secret" i
    print "crackedmoney:0"
    print "crackedfile1:"
    print "crackedfile2:"
    print "crackedfilecount:1"
    print "crackedtracetime:30"
    print "[endcracked]"
  }
  if (count != "") print "savecount:" count
}' | "$bin_dir/corvexis-save" encode >"$mask_file" || fail "cannot write the mask file"
"$bin_dir/corvexis-save" check "$agent_file" >/dev/null || fail "the prepared agent file does not load"

# ---- 3. Load the agent ------------------------------------------------------------------------
start_game
load_only_agent

# ---- 4. Basic Lookup ------------------------------------------------------------------------------
# The Basic menu image (360,1920); "Basic Lookup" is the first entry of its column (top 2415).
open_menu basic
look_x=4080
look_y=2280
open_menu_entry 2415 $look_x $look_y
wait_settled 10 $((look_x / 15)) $((look_y / 15)) 251 231 || fail "the lookup never finished drawing"
shot last-tools-01-lookup-open
# ">" (3360,600) puts the quick list's only address into the target box (360,600).
remember_twips $((look_x + 360)) $((look_y + 600)) 3015 285
click_twips $((look_x + 3360 + 135)) $((look_y + 600 + 127))
wait_for 10 changed 20 || fail "the target box did not take the quick-list address"
# LOOKUP (2280,960) shows the result box (260,1440).
remember_twips $((look_x + 260)) $((look_y + 1440)) 3375 1335
click_twips $((look_x + 2280 + 675)) $((look_y + 960 + 187))
wait_for 10 changed 300 || fail "the lookup showed no result"
wait_settled 10 $(((look_x + 260) / 15)) $(((look_y + 1440) / 15)) 225 89 || fail "the result never came to rest"
shot last-tools-02-looked-up

# ---- 5. The mask viewer ---------------------------------------------------------------------------
# The mask-file button (360,7800) opens the viewer at the next cascade place.
mask_x=4560
mask_y=2760
remember_window_place $mask_x $mask_y
click_twips 960 7950
wait_for 10 changed 300 || fail "the mask viewer did not open"
wait_settled 10 $((mask_x / 15)) $((mask_y / 15)) 251 231 || fail "the mask viewer never finished drawing"
shot last-tools-03-mask-viewer
# Holding the down arrow (3375, 2790) scrolls the report (240,600) until it is let go.
remember_twips $((mask_x + 240)) $((mask_y + 600)) 3075 2295
xdotool mousemove --sync $(px $((mask_x + 3375 + 112)) $((mask_y + 2790 + 90)))
xdotool mousedown 1
wait_for 10 changed 300 || { xdotool mouseup 1; fail "holding the down arrow did not scroll the report"; }
sleep 0.5
xdotool mouseup 1
wait_settled 10 $(((mask_x + 240) / 15)) $(((mask_y + 600) / 15)) 205 153 || fail "the report kept scrolling after the arrow was let go"
shot last-tools-04-mask-scrolled

# ---- 6. The Chat Server and a chat -----------------------------------------------------------------
chat_x=5520
chat_y=3720
open_first_chat 5040 3240 $chat_x $chat_y
shot last-tools-06-chat-open
# The send box has the keyboard with its text selected: typing replaces it, Enter sends.
remember_twips $((chat_x + 120)) $((chat_y + 600)) 3495 1785
xdotool type --delay 30 "hi"
xdotool key Return
sent_at=$(now)
wait_for 10 changed 20 || fail "the sent line did not appear in the conversation"
shot last-tools-07-chat-sent
remember_twips $((chat_x + 120)) $((chat_y + 600)) 3495 1785
wait_for 10 changed 20 || fail "no reply came"
replied_at=$(now)
awk -v a="$sent_at" -v b="$replied_at" 'BEGIN { exit !(b - a >= 2.5 && b - a <= 6) }' \
  || fail "the reply came $(awk -v a="$sent_at" -v b="$replied_at" 'BEGIN { print b - a }') s after the send, not 3"
shot last-tools-08-chat-reply

# ---- 7. The automatic proxy ------------------------------------------------------------------------
# "Auto Proxy" (top 2230) opens its small window in the middle of the screen; Esc closes it.
open_menu advanced
proxy_x=$(((screen_w - 251) / 2 - play_x))
proxy_y=$(((screen_h - 82) / 2 - play_y))
remember $proxy_x $proxy_y 251 82
click_twips 1400 $((2230 + 120))
wait_for 10 changed 300 || fail "the automatic proxy did not open in the middle of the screen"
wait_settled 10 $proxy_x $proxy_y 251 82 || fail "the proxy window never finished drawing"
shot last-tools-09-auto-proxy
remember $proxy_x $proxy_y 251 82
xdotool key Escape
wait_for 10 changed 300 || fail "Esc did not close the automatic proxy"

game_running || fail "the game ended"
leave_control_center
quit_from_menu
echo "last_tools: ok (screenshots in $shots)"
