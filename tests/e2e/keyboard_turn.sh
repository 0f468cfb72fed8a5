#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole turn played with the keyboard alone in the real program: sign up, load the agent, open
# the News Server and a post and add its target, crack it, connect, transfer the balance, pick the
# server's file and rip it, disconnect, sell the file, buy a tool, save and leave. Not one click:
# Tab, Space, Enter, the arrows, Alt+A / Alt+B / Alt+C and Ctrl+S. The accessibility tree says
# where the focus is (as a screen reader would), so each Tab lands where a player means it to, and
# the logged-in connection window and the file browser are checked for unnamed controls on the way.
# The saved files then hold what the turn did.
#   keyboard_turn.sh BIN_DIR BUILD_DIR
test_name=keyboard_turn
source "$(dirname "$0")/accessibility.bash"
run_on_own_bus "$0" "$@"
source "$(dirname "$0")/support.bash"

agent=keys_agent
agent_file="$home/saved/$agent.mlk"
mask_file="$home/saved/$agent.msk"
target_ip=10.20.30.44
target_password=keyboard
target_money=900
file=diary.txt
start_cash=20000

start_xvfb
start_accessibility_bus

# ---- 1. Sign up by keys, then give the agent a fast CPU, the ripper, the market and a post --------
start_game
sign_up_to_control_center "$agent" "Keyville" "keys@corvexis.net"
# The welcome post has the keyboard: Esc closes it, and Esc again leaves to the menu (saving).
xdotool key Escape
wait_for 10 welcome_post_gone || fail "Esc did not close the welcome post"
xdotool key Escape
wait_for 20 window_gone '^Corvexis - Control$' || fail "Esc did not leave the control center"
quit_from_menu

"$bin_dir/corvexis-save" decode "$agent_file" >"$work/plain.txt" || fail "cannot decode the agent file"
awk -v post="Day 1 (12 PM) Open box%%$target_ip%%Crack it fast." -v cash="$start_cash" '
  /^cpuspeed:/ { print "cpuspeed:3000"; next }
  /^score:/ { print "score:" cash; next }
  /^tools:/ { t = substr($0, 7); print "tools:" substr(t, 1, 5) "11" substr(t, 8); next }
  /^newsserver:/ { news++; print (news == 1 ? "newsserver:" post : "newsserver:"); next }
  { print }
' "$work/plain.txt" >"$work/prepared.txt"
server_block "$target_ip" keyboard.org "$target_password" "$target_money" "$file" "" 1 120 >>"$work/prepared.txt"
"$bin_dir/corvexis-save" encode <"$work/prepared.txt" >"$agent_file" || fail "cannot encode"

# ---- 2. Load Agent by keys: Down and Enter open the box, Tab reaches the list and LOAD AGENT -----
start_game
xdotool key Down Return
tree_shows list "Saved agents" || fail "the load box did not open"
tab_to list "Saved agents"
tree_shows label "$agent" || fail "the list's first agent is not previewed"
tab_to "push button" "Load Agent"
xdotool key space
wait_for 30 control_shown || fail "Space on LOAD AGENT did not open the control center"
focus_window '^Corvexis - Control$'
shot keyboard-turn-01-loaded

# ---- 3. The News Server (Alt+A, its first entry), the post (Enter), its address (Enter) ----------
xdotool key alt+a
tree_shows "push button" "News Server" || fail "Alt+A did not open the Advanced column"
xdotool key Return
tree_shows list "News Server" || fail "Enter on News Server opened no News Server"
tab_to list "News Server"
xdotool key Return
tree_shows text "Open box" 10 || fail "Enter on the post's row opened no post"
tab_to text "*Open box*"
check_tree "post viewer"
# The caret starts on the heading line; the address is the third line.
xdotool key Down Down Return
tree_shows list "Quick list" || fail "no quick list"
quick_list_has() { /usr/bin/python3 - "$game_pid" "$1" <<'EOF'
import sys, pyatspi
pid, text = int(sys.argv[1]), sys.argv[2]
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        stack = [app]
        while stack:
            node = stack.pop()
            if node.getRoleName() in ("list item", "table cell") and text in (node.name or ""):
                sys.exit(0)
            stack.extend(c for c in node if c is not None)
sys.exit(1)
EOF
}
wait_for 10 quick_list_has "$target_ip *" || fail "Enter on the address did not add it to the quick list"
shot keyboard-turn-02-address-added

# ---- 4. Crack it: Alt+B, Pass Cracker (fifth entry), Next address, Enter -------------------------
xdotool key alt+b
tree_shows "push button" "Pass Cracker" || fail "Alt+B did not open the Basic column"
xdotool key Down Down Down Down Return
tree_shows "push button" "CRACK" || fail "no password cracker"
tab_to "push button" "Next address"
xdotool key space
tab_to text "Target"
xdotool key Return
# A fast CPU may have cracked it already: the alert then says the trace is lost again.
tree_shows alert "Trace" 10 || fail "the crack started no announced trace"
tree_shows label "$target_password" 30 || fail "the password was not cracked"
shot keyboard-turn-03-cracked

# ---- 5. Connect (Alt+C), log in, transfer to 482690 --------------------------------------------
xdotool key alt+c
tree_shows "push button" "CONNECT" || fail "Alt+C did not open the connection window"
tab_to text "Target"
xdotool key ctrl+a
xdotool type --delay 20 "$target_ip"
xdotool key Return
tree_shows text "Enter Password" || fail "connecting did not ask for the password"
xdotool type --delay 20 "$target_password"
xdotool key Return
tree_shows "push button" "Bank Balance" || fail "the password did not log in"
check_tree "connection window, logged in"
tab_to "push button" "Bank Balance"
xdotool key Return
tree_shows "push button" "TRANSFER" || fail "Bank Balance showed no balance"
tab_to "push button" "TRANSFER"
xdotool key space
tab_to "push button" "SEND"
xdotool key space
tree_shows label "Transfer Complete" 10 || fail "the transfer did not complete"
shot keyboard-turn-04-transferred

# ---- 6. Files: pick the file, rip it with the File Ripper (third Basic entry) ----------------------
# The money panel closes once the transfer is complete; the connection's menu is there again.
tab_to "push button" "Files"
xdotool key Return
tree_shows "push button" "$file" || fail "Files opened no file browser with $file"
check_tree "file browser"
tab_to "push button" "$file"
xdotool key space
xdotool key alt+b
xdotool key Down Down Return
tree_shows "push button" "COPY FILE" || fail "no file ripper"
tab_to "push button" "COPY FILE"
xdotool key space
shot keyboard-turn-05-ripped

# ---- 7. Disconnect: F6 goes round the open windows to the connection window, Tab to DISCONNECT ---
reached=""
for _ in $(seq 8); do
  xdotool key F6
  if /usr/bin/python3 "$tree_tool" tab-to "$game_pid" "push button" DISCONNECT 14 >/dev/null; then
    reached=1
    break
  fi
done
[ -n "$reached" ] || fail "F6 and Tab never reached DISCONNECT"
xdotool key space
tree_shows alert "Trace lost" 10 || fail "disconnecting did not end the trace"

# ---- 8. Sell the file on the Dark Market (second Basic entry) ---------------------------------------
xdotool key alt+b
xdotool key Down Return
tree_shows "push button" "SELL FILE" || fail "no dark market"
tab_to "push button" "SELL FILE"
xdotool key space
shot keyboard-turn-06-sold

# ---- 9. Buy a tool in the Software shop (sixth Basic entry): Enter on its list ----------------------
xdotool key alt+b
xdotool key Down Down Down Down Down Return
tree_shows list "Software" || fail "no software shop"
tab_to list "Software"
xdotool key Home Return
wait_for 10 message_box_shown || true
shot keyboard-turn-07-bought
xdotool key Return

# ---- 10. Save (Ctrl+S) and leave (Esc) -----------------------------------------------------------
focus_window '^Corvexis - Control$'
xdotool key ctrl+s
tree_shows label "Game Saved" 10 || fail "Ctrl+S did not save"
xdotool key alt+l Escape
wait_for 20 window_gone '^Corvexis - Control$' || fail "Esc did not leave the control center"
quit_from_menu

# ---- 11. What the saved files say ----------------------------------------------------------------
"$bin_dir/corvexis-save" decode "$agent_file" >"$work/after.txt" || fail "cannot decode the agent file"
end_cash=$(sed -n 's/^score://p' "$work/after.txt")
file_price=$(head -n 1 "$bin_dir/id/files/$file" | tr -d '\r')
expected=$((start_cash + target_money + file_price - 10000))
[ "$end_cash" = "$expected" ] || fail "cash $end_cash, expected $expected (transfer, sale, Automatic Proxy)"
grep -q '^tools:....1' "$work/after.txt" || fail "the Automatic Proxy was not bought"
"$bin_dir/corvexis-save" decode "$mask_file" | grep -q "$target_ip" || fail "the robbed server is not in the mask file"
echo "keyboard_turn: passed"
