# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window tests (sourced, not run; ctest runs only the *.sh scripts). A script
# sets `test_name`, sources this file with its two arguments BIN_DIR BUILD_DIR, and gets: a
# temporary game folder and settings, an Xvfb of its own, the game started at the main menu, and
# helpers that poll with deadlines. Everything started is ended on exit, pass or fail.
set -euo pipefail

bin_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
shots="$build_dir/screenshots"
mkdir -p "$shots"

for tool in Xvfb xdotool import xdpyinfo compare convert; do
  command -v "$tool" >/dev/null || { echo "$test_name: $tool is missing (run scripts/setup)"; exit 1; }
done

work=$(mktemp -d)
home="$work/home"
mkdir -p "$home"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
# The game in English whatever the machine's locale (it follows the system's language unless the
# options choose one); a script that plays in another language sets `game_language` (as the
# LANGUAGE variable takes it: "de") before sourcing.
export LC_ALL=C.UTF-8
if [ -n "${game_language:-}" ]; then export LANGUAGE=$game_language; else unset LANGUAGE; fi
unset CORVEXIS_HOME
# The play area at its actual 1024 x 768 pixels, where the scripts' coordinates lie; a script that
# tests the scaled play area sets `fit_screen=1` before sourcing this file.
if [ -n "${fit_screen:-}" ]; then unset QT_SCALE_FACTOR; else export QT_SCALE_FACTOR=1; fi

# The screen (a script may choose another size, or set `xvfb_screens` to Xvfb's own screen
# arguments, before sourcing this file or before start_xvfb), and where the
# 1024 x 768 play area of the menu and the control center lies on it (both cover the screen and
# centre their play area).
screen_w=${screen_w:-1280}
screen_h=${screen_h:-1024}
play_x=$(((screen_w - 1024) / 2))
play_y=$(((screen_h - 768) / 2))

xvfb_pid=""
game_pid=""
# Ends a process we started: TERM, and KILL when it is still there after five seconds.
stop() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return 0
}
cleanup() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  rm -rf "$work"
  return 0
}
trap cleanup EXIT

fail() {
  echo "$test_name: FAIL: $*"
  [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/$test_name-failure.png" 2>/dev/null || true
  [ -f "$work/game.log" ] && cat "$work/game.log"
  [ -f "$work/xvfb.log" ] && { echo "--- Xvfb:"; cat "$work/xvfb.log"; }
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

game_running() { [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; }
game_ended() { ! game_running; }
window_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window_gone() { ! window_shown "$1"; }
control_shown() { window_shown '^Corvexis - Control$'; }

# Gives the keyboard to the first visible window whose title matches.
focus_window() {
  local window
  window=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# True once the screen shows more than black (the window has painted).
screen_painted() {
  local mean
  mean=$(import -display "$DISPLAY" -window root -colorspace gray -format '%[fx:mean]' info: 2>/dev/null) || return 1
  awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }'
}

# ---- Pictures of the screen --------------------------------------------------------------------
# Boxes are given as x y w h in pixels of the play area.

# The box as it is on the screen now, into `file`.
grab() {
  local file=$1 x=$2 y=$3 w=$4 h=$5
  import -display "$DISPLAY" -window root -crop "${w}x${h}+$((play_x + x))+$((play_y + y))" +repage "$file" 2>/dev/null
}

# The whole screen, as <build dir>/screenshots/<name>.png.
shot() { import -display "$DISPLAY" -window root "$shots/$1.png" || fail "cannot take the screenshot $1"; }

# The normalised root-mean-square difference of two pictures of the same size, as a number
# (compare's own status says only whether they differ).
difference() {
  { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -n 's/.*(\(.*\)).*/\1/p'
}

# True when the box differs from the picture `before` in more than `least` pixels (each pixel
# compared with 10 % leeway for anti-aliased edges).
differs_from() {
  local before=$1 least=$2 differing
  grab "$work/now.png" "$3" "$4" "$5" "$6" || return 1
  differing=$(compare -metric AE -fuzz 10% "$before" "$work/now.png" null: 2>&1 || true)
  awk -v d="$differing" -v least="$least" 'BEGIN { exit !(d + 0 > least) }'
}

# remember x y w h: keeps the box as it looks now. changed least: true once it differs from that
# in more than `least` pixels.
remember() {
  watched=("$@")
  grab "$work/watched.png" "$@" || fail "cannot take a screenshot"
}
changed() { differs_from "$work/watched.png" "$1" "${watched[@]}"; }

# True when the box shows the same pixels as at the previous call: what is drawn there has stopped
# changing. wait_settled clears the previous picture first.
settled() {
  grab "$work/settle-now.png" "$@" || return 1
  if [ -f "$work/settle-last.png" ] \
     && compare -metric AE "$work/settle-last.png" "$work/settle-now.png" null: >/dev/null 2>&1; then
    return 0
  fi
  mv "$work/settle-now.png" "$work/settle-last.png"
  return 1
}
wait_settled() {
  local seconds=$1; shift
  rm -f "$work/settle-last.png"
  wait_for "$seconds" settled "$@"
}

# How far the box on the screen is from the same box of the control center's own picture (RMSE):
# where no floating window is, the screen shows exactly that picture's pixels. covered: something
# is drawn over the box; uncovered: the picture is there, painted and bare.
from_control_picture() {
  local x=$1 y=$2 w=$3 h=$4
  grab "$work/seen.png" "$x" "$y" "$w" "$h" || return 1
  convert "$bin_dir/id/m-05.imz" -crop "${w}x${h}+${x}+${y}" +repage -background black -flatten "$work/plain.png" || return 1
  difference "$work/seen.png" "$work/plain.png"
}
covered() {
  local d
  d=$(from_control_picture "$@") || return 1
  awk -v d="$d" 'BEGIN { exit !(d + 0 > 0.05) }'
}
uncovered() {
  local d
  d=$(from_control_picture "$@") || return 1
  awk -v d="$d" 'BEGIN { exit !(d != "" && d + 0 <= 0.05) }'
}

# Where the control center opens the welcome post: the first cascade place (4080, 2280 twips).
welcome_post_shown() { covered 280 160 230 200; }
welcome_post_gone() { uncovered 280 160 230 200; }

# The game's message box: 3765 x 2955 twips on the picture i-01.imz, centred on the screen. Its left
# margin holds no text above the footer caption (drawn by the game, not in the picture's file), so
# there the screen shows the picture's own pixels while a box is up.
box_w=251
box_h=197
box_x=$(((screen_w - box_w) / 2 - play_x))
box_y=$(((screen_h - box_h) / 2 - play_y))
message_box_shown() {
  grab "$work/box-seen.png" "$box_x" $((box_y + 40)) 20 130 || return 1
  convert "$bin_dir/id/i-01.imz" -crop "20x130+0+40" +repage -background black -flatten "$work/box-plain.png" || return 1
  awk -v d="$(difference "$work/box-seen.png" "$work/box-plain.png")" 'BEGIN { exit !(d != "" && d + 0 < 0.02) }'
}

# Enter on the message box that is up, or the one about to come; true once its text has changed
# (the next box, or the box gone).
close_message_box() {
  wait_for 30 message_box_shown || fail "no message box came up"
  remember $((box_x + 24)) $((box_y + 48)) 201 137
  xdotool key Return
  wait_for 10 changed 20 || fail "Enter did not close the message box"
}

# ---- Clicks on the play area ----------------------------------------------------------------------

# Play-area pixels of a point given in twips (15 twips a pixel).
px() { echo $((play_x + $1 / 15)) $((play_y + $2 / 15)); }

# Puts the pointer at x y in screen pixels and returns once it is there. It moves only when it is
# elsewhere: `mousemove --sync` waits for the pointer to move, and this xdotool answers for a
# pointer that is there already only after some 15 seconds.
pointer_to() {
  local X="" Y="" SCREEN="" WINDOW=""
  eval "$(xdotool getmouselocation --shell 2>/dev/null)" || true
  [ "$X" = "$1" ] && [ "$Y" = "$2" ] && return 0
  xdotool mousemove --sync "$1" "$2"
}

# A click or a double click at x y in screen pixels, once the pointer is there.
click_at() {
  pointer_to "$1" "$2"
  xdotool click 1
}
double_click_at() {
  pointer_to "$1" "$2"
  xdotool click --repeat 2 --delay 90 1
}
# A click on a point given in twips of the play area.
click_twips() { click_at $(px "$1" "$2"); }

# Remembers the heading strip of a tool window that is to open at the cascade place x,y (twips).
remember_window_place() { remember $(($1 / 15)) $(($2 / 15)) 240 30; }

# A click on a tool-menu image (advanced or basic) opens its column in place of the quick list.
open_menu() {
  if [ "$1" = advanced ]; then
    remember 40 125 100 20
    click_twips 1400 1620
  else
    remember 40 160 120 100
    click_twips 1400 2100
  fi
  wait_for 10 changed 100 || fail "the $1 menu did not open"
}

# A click on the open column's entry whose top is TOP twips; its window is to open at the cascade
# place X Y (twips), whose heading strip is watched.
open_menu_entry() {
  local top=$1 x=$2 y=$3
  remember_window_place "$x" "$y"
  click_twips 1400 $((top + 120))
  wait_for 10 changed 300 || fail "the menu entry at $top opened no window at $x,$y"
}

# With the automatic proxy and the Chat Server owned, the Advanced column reads "News Server",
# "Auto Proxy", "Chat Server" (top 2525): the Chat Server opens at the cascade place BROWSER_X
# BROWSER_Y (twips), and a double click on its first user a chat at CHAT_X CHAT_Y.
#   open_first_chat BROWSER_X BROWSER_Y CHAT_X CHAT_Y
open_first_chat() {
  local browser_x=$1 browser_y=$2 chat_x=$3 chat_y=$4
  open_menu advanced
  open_menu_entry 2525 "$browser_x" "$browser_y"
  wait_settled 10 $((browser_x / 15)) $((browser_y / 15)) 409 231 || fail "the Chat Server never finished drawing"
  remember_window_place "$chat_x" "$chat_y"
  double_click_at $(px $((browser_x + 120 + 900)) $((browser_y + 540 + 100)))
  wait_for 10 changed 300 || fail "no chat window opened"
  wait_settled 10 $((chat_x / 15)) $((chat_y / 15)) 251 231 || fail "the chat window never finished drawing"
}

# "<< Exit to Menu" saves the agent (save on exit is on) and brings the menu back.
leave_control_center() {
  click_twips 900 9000
  wait_for 20 window_gone '^Corvexis - Control$' || fail "the control center did not close"
  wait_for 20 window_shown '^Corvexis - Menu$' || fail "the main menu did not come back"
}

# From the main menu: item 2 opens the load box, in place of the welcome picture; its file list
# starts at (480, 1260) in the box at (7920, 3240). A double click on the only file loads it. A
# loaded agent gets no welcome post: the play area shows its own picture once painted. The control
# center then has the keyboard.
load_only_agent() {
  remember $(((7920 + 480) / 15)) $(((3240 + 1260) / 15)) 217 30
  xdotool key Down
  xdotool key Return
  wait_for 10 changed 100 || fail "the load box did not open with the agent's file"
  double_click_at $(px $((7920 + 480 + 600)) $((3240 + 1260 + 120)))
  wait_for 30 control_shown || fail "loading the agent did not open the control center"
  wait_for 20 uncovered 280 160 230 200 || fail "the control center never painted"
  local control_window
  control_window=$(xdotool search --onlyvisible --name '^Corvexis - Control$' | head -n 1)
  xdotool windowfocus --sync "$control_window" 2>/dev/null || true
}

# Starts an Xvfb of our own on a free display. Each test scans its own range of display numbers
# (from its name), so tests started together do not reach for the same one; a display that another
# server took meanwhile makes our Xvfb exit, and the scan goes on.
start_xvfb() {
  local first n
  first=$((100 + $(printf '%s' "$test_name" | cksum | cut -d' ' -f1) % 40 * 20))
  for n in $(seq "$first" $((first + 19))); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    # shellcheck disable=SC2086 # the screen arguments are words of their own
    Xvfb ":$n" ${xvfb_screens:--screen 0 ${screen_w}x${screen_h}x24} -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display=":$n"
    xvfb_answers() { ! kill -0 "$xvfb_pid" 2>/dev/null || xdpyinfo -display "$display" >/dev/null 2>&1; }
    wait_for 20 xvfb_answers || fail "Xvfb did not start"
    if kill -0 "$xvfb_pid" 2>/dev/null; then
      export DISPLAY=$display
      return 0
    fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  fail "no free X display"
}

# Starts the game with the temporary folder and presses Enter on the start screen.
# Now and then, with several X servers starting on a loaded machine, the first connection to a
# fresh server is refused and the program ends at once; it is started again once the server
# answers a new client.
start_game() {
  local attempt
  start_screen_or_ended() { window_shown '^Corvexis Hacker$' || game_ended; }
  for attempt in 1 2 3 4 5; do
    "$bin_dir/corvexis" --home "$home" >>"$work/game.log" 2>&1 &
    game_pid=$!
    wait_for 30 start_screen_or_ended || fail "no start screen"
    game_running && break
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    wait_for 20 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || fail "the X server stopped answering"
  done
  window_shown '^Corvexis Hacker$' || fail "no start screen"
  focus_window '^Corvexis Hacker$'
  xdotool key Return
  wait_for 30 window_shown '^Corvexis - Menu$' || fail "Enter on the start screen did not open the main menu"
  focus_window '^Corvexis - Menu$'
}

# Types a new agent into the new-agent box by keyboard: item 1 of the menu opens the box with the
# focus in the codename box, whose text is selected, so typing replaces it; Enter moves on.
type_sign_up() {
  xdotool key Return
  xdotool type --delay 20 "$1"
  xdotool key Return
  xdotool type --delay 20 "$2"
  xdotool key Return
  xdotool type --delay 20 "$3"
  xdotool key Return
}

# The submit plays a short animation (Enter meanwhile is ignored), then two modal welcome boxes;
# Enter closes each once it is up. The agent is then handed to the control center.
close_welcome_boxes() {
  close_message_box
  close_message_box
}

# A new agent from the main menu through to the control center, with its agent file written and
# the welcome post open over it.
sign_up_to_control_center() {
  type_sign_up "$1" "$2" "$3"
  close_welcome_boxes
  wait_for 30 control_shown || fail "the control center did not open after the sign-up"
  game_running || fail "the game ended during the sign-up"
  [ -e "$home/saved/$1.mlk" ] || fail "no agent file after the sign-up"
  wait_for 20 welcome_post_shown || fail "no welcome post over the control center"
}

# The plain lines of one server record, to append to a prepared agent file:
#   server_block IP HOST PASSWORD MONEY FILE1 FILE2 FILECOUNT TRACETIME
server_block() {
  printf '%s\n' "[server]" "serverip:$1" "serverhostname:$2" "serverpassword:$3" "servermoney:$4" \
    "serverfile1:$5" "serverfile2:$6" "serverfilecount:$7" "servertracetime:$8" "[endserver]"
}

# Rewrites a saved agent for a test: its cash, the file ripper's and the dark market's digits of the
# tools line (the sixth and seventh), and one target server added to its world table.
#   prepare_agent AGENT_FILE CASH RIPPER MARKET IP HOST PASSWORD FILE
prepare_agent() {
  local agent_file=$1 cash=$2 ripper=$3 market=$4
  "$bin_dir/corvexis-save" decode "$agent_file" >"$work/plain.txt" || fail "cannot decode the agent file"
  awk -v cash="$cash" -v tools="$ripper$market" '
    /^score:/ { print "score:" cash; next }
    /^tools:/ { t = substr($0, 7); print "tools:" substr(t, 1, 5) tools substr(t, 8); next }
    { print }
  ' "$work/plain.txt" >"$work/prepared.txt"
  server_block "$5" "$6" "$7" 100 "$8" "" 1 120 >>"$work/prepared.txt"
  "$bin_dir/corvexis-save" encode <"$work/prepared.txt" >"$work/prepared.mlk" || fail "cannot encode"
  mv "$work/prepared.mlk" "$agent_file"
  "$bin_dir/corvexis-save" check "$agent_file" >/dev/null || fail "the prepared agent file does not load"
}

# Esc on the main menu ends the program, which must exit with status 0.
quit_from_menu() {
  focus_window '^Corvexis - Menu$'
  xdotool key Escape
  wait_for 20 game_ended || fail "Esc on the menu did not end the program"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "exit status $status"
}

# Rewrites the saved agent file FILE so that its agent owns every tool.
own_every_tool() {
  "$bin_dir/corvexis-save" decode "$1" >"$work/plain.txt" || fail "cannot decode the agent file"
  awk '/^tools:/ { print "tools:1111111111" substr($0, 17); next } { print }' "$work/plain.txt" >"$work/prepared.txt"
  "$bin_dir/corvexis-save" encode <"$work/prepared.txt" >"$1" || fail "cannot encode"
}

# An option that starts the game again at the menu was chosen (the display size, the language): the
# game of OLD_PID ends and a new one, not this shell's child, shows the menu; game_pid follows it.
#   follow_restart OLD_PID WHAT
follow_restart() {
  wait_for 20 game_ended || fail "$2 did not restart the game"
  wait "$1" 2>/dev/null || true
  game_pid=$(pgrep -n -f -- "--menu --home $home" || true)
  [ -n "$game_pid" ] || fail "the game did not come back after $2"
  wait_for 20 window_shown '^Corvexis - Menu$' || fail "the restarted game shows no menu"
}

# Esc on the menu of a restarted game, which ends it (it is not this shell's child, so its exit
# status is not ours to see).
quit_restarted_game() {
  focus_window '^Corvexis - Menu$'
  xdotool key Escape
  wait_for 20 game_ended || fail "Esc on the restarted menu did not end the program"
  game_pid=""
}
