#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The agent's career in the real program: corvexis-sim plays a week of an agent who robs a target a
# day; loaded, F4 opens the dossier, whose graph is drawn (the chart's regions show the cash line
# and the servers-owned line across the week) and whose CSV export, through the file dialog, writes
# the header and the seven rows. Then the agent logs in to a target and disconnects, and the debrief
# of that job appears and goes with Esc. Screenshots go to <build dir>/screenshots.
#   dossier.sh BIN_DIR BUILD_DIR
test_name=dossier
source "$(dirname "$0")/support.bash"

agent=ace
agent_file="$home/saved/$agent.mlk"
mkdir -p "$home/saved"
"$bin_dir/corvexis-sim" --home "$home" --codename "$agent" --days 7 --seed 5 --rob >"$work/sim.txt" \
  || fail "corvexis-sim failed: $(cat "$work/sim.txt")"
"$bin_dir/corvexis-save" check "$agent_file" >"$work/check.txt" || fail "the simulated week does not check"
grep -qx "ledger days: 7" "$work/check.txt" || fail "the ledger does not hold 7 days"

# A target the sim left with money, for the job at the end.
"$bin_dir/corvexis-save" decode "$agent_file" >"$work/plain.txt" || fail "cannot decode the agent file"
read -r target_ip target_password < <(awk -F: '
  /^serverip:/ { ip = $2 } /^serverpassword:/ { pw = $2 }
  /^servermoney:/ { money = $2 } /^servertracetime:/ { if (money > 0 && $2 >= 20 && !done) { print ip, pw; done = 1 } }
' "$work/plain.txt")
[ -n "$target_ip" ] || fail "no target with money in the simulated world"

start_xvfb
start_game
load_only_agent
shot dossier-01-loaded

# ---- 1. The dossier: 9900 x 8700 twips (660 x 580 pixels), centred on the play area -------------
dossier_x=$(((1024 - 660) / 2))
dossier_y=$(((768 - 580) / 2))
# The chart, from (240, 540) in the dossier, 628 x 244 pixels; it is compared in two halves, the
# first days and the last days, each against the control center it covers.
chart_x=$((dossier_x + 16))
chart_y=$((dossier_y + 36))
grab "$work/left-before.png" $chart_x $chart_y 314 244 || fail "cannot take a screenshot"
grab "$work/right-before.png" $((chart_x + 314)) $chart_y 314 244 || fail "cannot take a screenshot"
remember $chart_x $chart_y 628 244
xdotool key F4
wait_for 10 changed 5000 || fail "F4 opened no dossier"
wait_settled 10 $dossier_x $dossier_y 660 580 || fail "the dossier never finished drawing"
shot dossier-02-open

# Pixels of a box in a colour (10 % leeway).
pixels_of() {
  local file=$1 colour=$2
  convert "$file" -fuzz 10% -fill white -opaque "$colour" -fill black +opaque white -format '%[fx:round(mean*w*h)]' info:
}
for half in left right; do
  offset=0
  [ $half = right ] && offset=314
  grab "$work/$half.png" $((chart_x + offset)) $chart_y 314 244 || fail "cannot take a screenshot"
  differing=$(compare -metric AE -fuzz 10% "$work/$half-before.png" "$work/$half.png" null: 2>&1 || true)
  [ "${differing%%.*}" -gt 3000 ] || fail "the $half half of the chart barely differs from the screen behind it ($differing)"
  cash=$(pixels_of "$work/$half.png" '#33ff66')
  owned=$(pixels_of "$work/$half.png" '#8aa6ff')
  [ "$cash" -gt 150 ] || fail "no cash line in the $half half of the chart ($cash pixels)"
  [ "$owned" -gt 100 ] || fail "no servers-owned line in the $half half of the chart ($owned pixels)"
done

# ---- 2. CSV export through the file dialog -------------------------------------------------------
csv="$work/exported.csv"
click_at $(px $((dossier_x * 15 + 9900 - 2325 + 600)) $((dossier_y * 15 + 8700 - 465 + 150)))
wait_for 10 window_shown '^Export Ledger$' || fail "EXPORT CSV opened no file dialog"
focus_window '^Export Ledger$'
shot dossier-03-export-dialog
xdotool key ctrl+a
xdotool type --delay 10 "$csv"
xdotool key Return
csv_written() { [ -s "$csv" ]; }
wait_for 10 csv_written || fail "the export wrote no file"
wait_for 10 window_gone '^Export Ledger$' || fail "the file dialog stayed open"
[ "$(wc -l <"$csv")" -eq 8 ] || fail "the CSV holds $(wc -l <"$csv") lines, not a header and 7 rows"
head -n 1 "$csv" | grep -q '^day,cash,servers owned,' || fail "the CSV has no header: $(head -n 1 "$csv")"
awk -F, 'NR > 1 && $1 != NR - 1 { exit 1 }' "$csv" || fail "the CSV's days are not 1 to 7"
shot dossier-04-exported
focus_window '^Corvexis - Control$'
click_at $(px $((dossier_x * 15 + 2000)) $((dossier_y * 15 + 200)))
remember $dossier_x $dossier_y 660 580
xdotool key Escape
wait_for 10 changed 5000 || fail "Esc did not close the dossier"

# ---- 3. A job and its debrief -------------------------------------------------------------------
# The connection window takes the first cascade place (4080, 2280): target box (600, 600), CONNECT
# and DISCONNECT at (3720, 600).
conn_x=4080
conn_y=2280
remember_window_place $conn_x $conn_y
click_twips 960 7470
wait_for 10 changed 300 || fail "the connection window did not open"
click_twips $((conn_x + 600 + 600)) $((conn_y + 600 + 120))
xdotool type --delay 10 "$target_ip"
body() { remember $(((conn_x + 240) / 15)) $(((conn_y + 1200) / 15)) 217 185; }
body
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
wait_for 10 changed 100 || fail "connecting did not ask for the password"
xdotool type --delay 10 "$target_password"
body
xdotool key Return
wait_for 10 changed 300 || fail "the password did not log in"
# The debrief snaps to the bottom right of the work area, outside the cascade: 360 x 256 pixels
# from (390, 256).
debrief=(390 256 360 256)
remember "${debrief[@]}"
click_twips $((conn_x + 3720 + 675)) $((conn_y + 600 + 187))
wait_for 10 changed 5000 || fail "no debrief after the disconnect"
wait_settled 10 "${debrief[@]}" || fail "the debrief never finished drawing"
shot dossier-05-debrief
remember "${debrief[@]}"
click_at $(px $((390 * 15 + 2000)) $((256 * 15 + 200)))
xdotool key Escape
wait_for 10 changed 5000 || fail "Esc did not close the debrief"
game_running || fail "the game ended"
leave_control_center
quit_from_menu

"$bin_dir/corvexis-save" check "$agent_file" >"$work/check.txt" || fail "the saved agent does not check: $(cat "$work/check.txt")"
echo "dossier: ok (screenshots in $shots)"
