#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The play area fitted to a 1920 x 1080 screen: the main menu is drawn 1440 x 1080, centred on
# black, filling the height. "Actual size" in the Options box brings the 1024 x 768 play area back
# at once (the game starts again at the menu). With two monitors, the play area fits the one the
# game opens on, not the X screen that holds both.
#   fit_screen.sh BIN_DIR BUILD_DIR
test_name=fit_screen
screen_w=1920
screen_h=1080
fit_screen=1
source "$(dirname "$0")/support.bash"

start_xvfb
start_game
wait_for 20 screen_painted || fail "the menu never painted"
sleep 1
shot fit-screen-01-menu
# Black left and right of a 1440-wide play area; the play area's own pixels at its top and bottom rows.
picture="$shots/fit-screen-01-menu.png"
luma() { convert "$picture" -crop "1x1+$1+$2" -colorspace gray -format '%[fx:mean]' info:; }
lit() { awk -v l="$(luma "$1" "$2")" 'BEGIN { exit !(l > 0.02) }'; }
dark() { awk -v l="$(luma "$1" "$2")" 'BEGIN { exit !(l <= 0.02) }'; }
dark 100 540 || fail "the left border is not black"
dark 1820 540 || fail "the right border is not black"
band_lit() {
  local y=$1 x
  for x in $(seq 260 40 1660); do lit "$x" "$y" && return 0; done
  return 1
}
band_lit 3 || fail "the play area does not reach the top of the screen"
band_lit 1076 || fail "the play area does not reach the bottom of the screen"
for x in $(seq 0 20 239); do dark "$x" 3 || fail "something is drawn left of the play area at x $x"; done

# Options (the third item), then "Actual size": the game starts again at the menu, unscaled.
focus_window '^Corvexis - Menu$'
xdotool key Down Down Return
sleep 1
shot fit-screen-02-options
old_pid=$game_pid
xdotool mousemove --sync 1413 759  # (7920 + 4590, 3240 + 4680 + 180) twips, scaled
xdotool click 1
follow_restart "$old_pid" "choosing Actual size"
wait_for 20 screen_painted || fail "the restarted menu never painted"
sleep 1
shot fit-screen-03-actual-size
picture="$shots/fit-screen-03-actual-size.png"
# 1024 x 768 in the middle of 1920 x 1080: from x 448 to 1471 and y 156 to 923.
dark 400 540 || fail "at actual size the play area is still scaled"
dark 960 100 || fail "at actual size the play area still reaches the top"
lit 960 500 || fail "at actual size the play area is not drawn"
quit_restarted_game

# Two monitors: a 1600 x 900 one, where the game opens, and a 1920 x 1200 one, so the X screen is
# 1920 x 1200. The play area fits the first: 1200 x 900, from x 200 to 1399, on a menu of 1600 x 900.
stop "$xvfb_pid"
xvfb_pid=""
rm -rf "$XDG_CONFIG_HOME"
xvfb_screens="+xinerama -screen 0 1600x900x24 -screen 1 1920x1200x24"
start_xvfb
start_game
wait_for 20 screen_painted || fail "the menu never painted on two monitors"
sleep 1
shot fit-screen-04-two-monitors
picture="$shots/fit-screen-04-two-monitors.png"
menu_window=$(xdotool search --onlyvisible --name '^Corvexis - Menu$' | head -n 1)
geometry=$(xdotool getwindowgeometry "$menu_window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1600x900 ] || fail "on two monitors the menu is $geometry, not the 1600x900 of its monitor"
# All black: the brightest pixel of the box x y w h.
box_dark() {
  local brightest
  brightest=$(convert "$picture" -crop "$3x$4+$1+$2" -colorspace gray -format '%[fx:maxima]' info:)
  awk -v b="$brightest" 'BEGIN { exit !(b <= 0.02) }'
}
box_dark 0 0 195 900 || fail "on two monitors something is drawn left of the 1200-wide play area"
box_dark 1405 0 195 900 || fail "on two monitors something is drawn right of the 1200-wide play area"
box_dark 0 905 1920 295 || fail "on two monitors the play area reaches below its monitor"
band_lit 3 || fail "on two monitors the play area does not reach the top of its monitor"
band_lit 896 || fail "on two monitors the play area does not reach the bottom of its monitor"
grep -q 'display: fit screen on .* (1600 x 900): factor 1.171875' "$XDG_STATE_HOME/corvexis/corvexis.log" \
  || { cat "$XDG_STATE_HOME/corvexis/corvexis.log"; fail "the log does not tell the display scale chosen"; }
quit_from_menu
echo "fit_screen: ok (screenshots in $shots)"
