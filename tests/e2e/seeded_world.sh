#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X window: a new agent signs up with a world seed typed into the
# new-agent box; the control center's player panel shows the seed, and the first posts and their
# targets in the saved agent file are those that corvexis-sim writes for the same seed.
# Screenshots go to <build dir>/screenshots. Every wait polls with a deadline.
#   seeded_world.sh BIN_DIR BUILD_DIR
test_name=seeded_world
source "$(dirname "$0")/support.bash"

seed=18446744073709551615  # the longest seed there is

start_xvfb
start_game
wait_for 30 screen_painted || fail "the main menu never painted"

# The first three fields by Enter, then Tab to the seed field; Enter there submits.
xdotool key Return
xdotool type --delay 20 "seeder"
xdotool key Return
xdotool type --delay 20 "Oslo"
xdotool key Return
xdotool type --delay 20 "seed@cda.net"
xdotool key Tab
xdotool type --delay 20 "$seed"
shot seeded-sign-up
xdotool key Return
close_welcome_boxes
wait_for 30 control_shown || fail "the control center did not open after the sign-up"
wait_for 20 welcome_post_shown || fail "no welcome post over the control center"

# The first posts reach the agent file with the save that follows them.
agent_file="$home/saved/seeder.mlk"
posts() { "$bin_dir/corvexis-save" decode "$1" | grep -E '^(hackerserver|newsserver):.' || true; }
first_posts_saved() { [ -e "$agent_file" ] && [ "$(posts "$agent_file" | wc -l)" -ge 3 ]; }
wait_for 20 first_posts_saved || fail "the first posts never reached the agent file"
"$bin_dir/corvexis-save" decode "$agent_file" | grep -qx "seed:$seed" || fail "the seed line is not in the agent file"
xdotool key Escape
wait_for 10 welcome_post_gone || fail "Esc did not close the welcome post"
shot seeded-control-center

sim_home="$work/sim"
"$bin_dir/corvexis-sim" --home "$sim_home" --codename seeder --minutes 0 --seed "$seed" >"$work/sim.txt" ||
  fail "corvexis-sim failed: $(cat "$work/sim.txt")"
world() { "$bin_dir/corvexis-save" decode "$1" | grep -E '^(hackerserver|newsserver|server[a-z0-9]*):' || true; }
world "$agent_file" >"$work/game-world.txt"
world "$sim_home/saved/seeder.mlk" >"$work/sim-world.txt"
[ -s "$work/game-world.txt" ] || fail "the game's agent file holds no world"
diff "$work/sim-world.txt" "$work/game-world.txt" >"$work/world.diff" ||
  fail "the game's first posts differ from corvexis-sim's for seed $seed: $(head -20 "$work/world.diff")"

quit_from_menu() { :; }
xdotool key Escape
wait_for 20 window_gone '^Corvexis - Control$' || fail "Esc did not leave the control center"
xdotool key Escape
wait_for 20 game_ended || fail "Esc did not end the program"
game_pid=""
echo "seeded_world: ok (screenshots in $shots)"
