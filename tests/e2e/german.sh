#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game in German, as a player on a German system gets it: German the language the system asks
# texts in (LANGUAGE=de) and no language chosen in the options. Read as a screen reader reads it
# (AT-SPI on a private bus) and photographed: the main menu and its options, top agents and
# sign-up boxes speak German; a new agent signs up and is welcomed in German; loaded again with
# every tool owned, he opens every tool window by keys. Each screen is also taken in English at the
# same place, and a text cut off at its control's edge in German (ink in the control's first or last
# column of pixels where English has none) fails the test. "English" in the options brings the game
# back to the menu in English. The menu is walked again on a 1920 x 1080 screen, fitted.
# Screenshots go to <build dir>/screenshots/german-*.png.
#   german.sh BIN_DIR BUILD_DIR
test_name=german
source "$(dirname "$0")/accessibility.bash"
run_on_own_bus "$0" "$@"
source "$(dirname "$0")/support.bash"

agent=deutsch_agent
tab=$'\t'

# The language the game is started in next: de or en.
speak() { if [ "$1" = de ]; then export LANGUAGE=de; else unset LANGUAGE; fi; }
declare -A minimise=([de]=Minimieren [en]=Minimise)
declare -A music=([de]="Hintergrundmusik an" [en]="Enable Background Music")
declare -A top_agents=([de]=Top-Agenten [en]="Top agents")
declare -A location=([de]=STANDORT [en]=LOCATION)

# Photographs the screen as german-<scale>-<step>-<language> and keeps what the tree shows in
# $work/<same name>.txt. The menu's lights blink and its feed scrolls, so nothing settles: a moment
# for the box just opened to paint.
#   keep LANGUAGE SCALE STEP
keep() {
  local name="german-$2-$3-$1"
  sleep 1
  shot "$name"
  tree_texts "$work/$name.txt" ${4:+"$4"}
}

# Every "role<TAB>name" given is in FILE:  shows FILE WHERE "role<TAB>name"...
shows() {
  local file=$1 where=$2 line
  shift 2
  for line in "$@"; do
    cut -f1,2 "$file" | grep -qxF -- "$line" || { cat "$file"; fail "$where: no \"$line\""; }
  done
}
# No name in FILE holds any of the English texts given:  shows_none FILE WHERE TEXT...
shows_none() {
  local file=$1 where=$2 text
  shift 2
  for text in "$@"; do
    ! cut -f2 "$file" | grep -qF -- "$text" || { cat "$file"; fail "$where: still English: \"$text\""; }
  done
}

# Fails when a text of the German picture is cut off at its control's right edge (where a text that
# runs too long ends, whatever its alignment): a bright pixel in the control's last column of pixels
# where the English picture, same place, has none.
#   no_clipped_text SCALE STEP
no_clipped_text() {
  local de="$shots/german-$1-$2-de.png" en="$shots/german-$1-$2-en.png" places="$work/german-$1-$2-de.txt"
  local size clipped scale=1
  # The tree gives places in Qt's pixels; fitted, the screen has 1080 / 768 of them to each.
  [ "$1" = fit ] && scale=$(awk -v h="$screen_h" 'BEGIN { print h / 768 }')
  size=$(identify -format '%w' "$de")
  convert "$de" -colorspace gray -depth 8 "gray:$work/de.gray"
  convert "$en" -colorspace gray -depth 8 "gray:$work/en.gray"
  clipped=$(python3 - "$work/de.gray" "$work/en.gray" "$size" "$places" "$scale" <<'PY'
import sys
german, english = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
width = int(sys.argv[3])
scale = float(sys.argv[5])
height = len(german) // width
ROLES = {"label", "check box", "radio button", "push button", "text"}
BRIGHT = 0.45 * 255

def bright(picture, column, top, rows):
    return any(picture[row * width + column] > BRIGHT for row in range(top, min(top + rows, height)))

for line in open(sys.argv[4], encoding="utf-8"):
    fields = line.rstrip("\n").split("\t")
    if len(fields) != 6 or fields[0] not in ROLES:
        continue
    role, name = fields[0], fields[1]
    x, y, w, h = (round(int(value) * scale) for value in fields[2:])
    if w <= 4 or h <= 2 or x < 0 or y < 0 or x + w > width:
        continue
    # The last column inside the control, a pixel in from a fitted edge that may fall between two.
    column = x + w - (1 if scale == 1 else 2)
    if bright(german, column, y, h) and not bright(english, column, y, h):
        print(f'{role} "{name}" at {x},{y} {w}x{h}')
PY
)
  [ -z "$clipped" ] || { echo "$clipped"; fail "$1 $2: German texts cut off at their controls' edges"; }
}

# The main menu and three of its boxes in one language:  menu_walk LANGUAGE SCALE
menu_walk() {
  local lang=$1 scale=$2
  speak "$lang"
  start_game
  tree_shows "push button" "${minimise[$lang]}" || fail "the menu is not in $lang"
  keep "$lang" "$scale" 1-menu
  xdotool key Down Down Return
  tree_shows "check box" "${music[$lang]}" || fail "the options box did not open in $lang"
  keep "$lang" "$scale" 2-options
  xdotool key Down Return
  tree_shows list "${top_agents[$lang]}" || fail "the top agents box did not open in $lang"
  keep "$lang" "$scale" 3-top-agents
  xdotool key Up Up Up Return
  tree_shows text "${location[$lang]}" || fail "the sign-up box did not open in $lang"
  keep "$lang" "$scale" 4-sign-up
}

# Loads the only agent and opens every tool window by keys, each kept:  tool_walk LANGUAGE
# Advanced: News Server, Auto Proxy, Chat Server, IP Lookup, Hacker Server; Basic: Basic Lookup,
# Dark Market, File Ripper, Hardware, Pass Cracker, Software; then the connection window. Each tool
# window has its close cross, named in whichever language the window speaks.
close_crosses() { echo $(($(tree_count "push button" Close) + $(tree_count "push button" "Schließen"))); }
windows_open() { [ "$(close_crosses)" -ge "$1" ]; }
windows_open_at_most() { [ "$(close_crosses)" -le "$1" ]; }
tool_walk() {
  local lang=$1 menu downs i before step=0
  speak "$lang"
  start_game
  load_only_agent
  keep "$lang" actual 6-control-center
  for entry in a0 a1 a2 a3 a4 b0 b1 b2 b3 b4 b5 c; do
    menu=${entry:0:1} downs=${entry:1}
    before=$(close_crosses)
    xdotool key "alt+$menu"
    for ((i = 0; i < ${downs:-0}; i++)); do xdotool key Down; done
    [ "$menu" = c ] || xdotool key Return
    wait_for 10 windows_open $((before + 1)) || fail "no window opened from menu $menu, entry $((${downs:-0} + 1))"
    step=$((step + 1))
    # Only the window just opened, and each alone: a window beneath another is partly covered.
    keep "$lang" actual "7-tool-$(printf '%02d' $step)" active
    /usr/bin/python3 "$tree_tool" press-every "$game_pid" Close >/dev/null || true
    /usr/bin/python3 "$tree_tool" press-every "$game_pid" "Schließen" >/dev/null || true
    wait_for 10 windows_open_at_most 0 || fail "the tool windows did not close"
  done
  leave_control_center
}

start_xvfb
start_accessibility_bus

# ---- The main menu at actual size, in English and then in German -------------------------------
menu_walk en actual
quit_from_menu
menu_walk de actual
grep -q 'language: Deutsch (System in the options, the system asks for de,' "$XDG_STATE_HOME/corvexis/corvexis.log" \
  || { cat "$XDG_STATE_HOME/corvexis/corvexis.log"; fail "the log does not say the game chose German from the system"; }
for step in 1-menu 2-options 3-top-agents 4-sign-up; do no_clipped_text actual $step; done
shows "$work/german-actual-1-menu-de.txt" "main menu" "push button${tab}Beenden" "push button${tab}Minimieren"
shows "$work/german-actual-2-options-de.txt" "options box" "check box${tab}Hintergrundgeräusche an" \
  "check box${tab}Beim Beenden speichern" "check box${tab}Bericht nach jedem Job" "radio button${tab}Bildschirm füllen" \
  "radio button${tab}Originalgröße" "label${tab}SPRACHE" "radio button${tab}System" "radio button${tab}English" \
  "radio button${tab}Deutsch"
shows_none "$work/german-actual-2-options-de.txt" "options box" "Enable Background" "Save Game on Exit" "Fit screen" "Actual size"
shows "$work/german-actual-3-top-agents-de.txt" "top agents box" "radio button${tab}FREIES SPIEL" "radio button${tab}TAGESAUFTRÄGE"
shows "$work/german-actual-4-sign-up-de.txt" "sign-up box" "text${tab}CODENAME" "text${tab}E-MAIL-KONTAKT" \
  "check box${tab}Tagesauftrag"
shows_none "$work/german-actual-4-sign-up-de.txt" "sign-up box" "LOCATION" "Daily contract"

# ---- A new agent, welcomed in German ------------------------------------------------------------
xdotool type --delay 20 "$agent"
xdotool key Return
xdotool type --delay 20 "Hamburg"
xdotool key Return
xdotool type --delay 20 "agent@corvexis.de"
xdotool key Return
wait_for 30 message_box_shown || fail "no welcome box after the sign-up"
shot german-actual-5-welcome-de
tree_texts "$work/welcome.txt"
grep -qF "Glückwunsch, $agent!" "$work/welcome.txt" || { cat "$work/welcome.txt"; fail "the welcome box is not in German"; }
close_welcome_boxes
wait_for 30 control_shown || fail "the control center did not open after the sign-up"
[ -e "$home/saved/$agent.mlk" ] || fail "no agent file after the sign-up"
wait_for 20 welcome_post_shown || fail "no welcome post over the control center"
leave_control_center
quit_from_menu

# ---- Every tool window, in English and then in German --------------------------------------------
agent_file="$home/saved/$agent.mlk"
own_every_tool "$agent_file"
tool_walk en
quit_from_menu
tool_walk de
no_clipped_text actual 6-control-center
for step in $(seq -f '%02g' 1 12); do no_clipped_text actual "7-tool-$step"; done
# German shows: the control center's status line, and in every tool window a text the English lacks.
grep -qF "Willkommen in deiner Corvexis-Zentrale" "$work/german-actual-6-control-center-de.txt" \
  || { cat "$work/german-actual-6-control-center-de.txt"; fail "the control center's status line is not in German"; }
for step in $(seq -f '%02g' 1 12); do
  names() { cut -f1,2 "$work/german-actual-7-tool-$step-$1.txt" | sort -u; }
  [ -n "$(comm -23 <(names de) <(names en))" ] || fail "tool window $step shows no German"
done

# ---- "English" in the options: back at the menu, in English ---------------------------------------
# The menu comes back with Load Agent highlighted: the next item is Options.
focus_window '^Corvexis - Menu$'
xdotool key Down Return
tree_shows "radio button" "English" || fail "the options box did not open"
old_pid=$game_pid
click_twips $((7920 + 3540 + 300)) $((3240 + 1080 + 165))
follow_restart "$old_pid" "choosing English"
tree_shows "push button" "Minimise" 20 || fail "after choosing English the menu is not in English"
shot german-actual-8-english-chosen
quit_restarted_game

# ---- The menu fitted to a 1920 x 1080 screen ---------------------------------------------------------
stop "$xvfb_pid"
xvfb_pid=""
rm -rf "$XDG_CONFIG_HOME"
unset QT_SCALE_FACTOR
screen_w=1920 screen_h=1080
start_xvfb
menu_walk en fit
quit_from_menu
menu_walk de fit
for step in 1-menu 2-options 3-top-agents 4-sign-up; do no_clipped_text fit $step; done
quit_from_menu
echo "german: ok (screenshots in $shots)"
