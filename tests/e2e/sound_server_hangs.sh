#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with a sound server that takes the connection and never answers (SDL's
# PulseAudio driver then waits half a minute): the menu and the sign-up answer at once, the game
# plays on in silence, the status line says that sound is unavailable, and the program ends at once
# when asked.
# Screenshots of every step go to <build dir>/screenshots. Every wait polls with a deadline.
#   sound_server_hangs.sh BIN_DIR BUILD_DIR
test_name=sound_server_hangs
source "$(dirname "$0")/support.bash"

# A sound server that accepts every connection and says nothing.
socket="$work/pulse.sock"
perl -MIO::Socket::UNIX -e '
  my $server = IO::Socket::UNIX->new(Type => SOCK_STREAM(), Local => $ARGV[0], Listen => 5) or die "$!";
  my @clients;
  while (my $client = $server->accept) { push @clients, $client; }
' "$socket" &
listener_pid=$!
trap 'stop "$listener_pid"; cleanup' EXIT
wait_for 10 test -S "$socket" || fail "the silent sound server did not start"
export SDL_AUDIODRIVER=pulseaudio PULSE_SERVER="unix:$socket"

start_xvfb
start_game
# Music is on: the menu's music waits for a device that never comes, the menu does not.
type_sign_up hush_agent "Quietville" "hush@corvexis.net"
wait_for 10 message_box_shown || fail "the sign-up's welcome box waited for the sound"
close_welcome_boxes
wait_for 10 control_shown || fail "the control center did not open"
wait_for 20 welcome_post_shown || fail "no welcome post over the control center"
shot sound-server-hangs-01-control-center

# The status line (7200, 960; 7815 x 255 twips) gives way to the notice once the welcome has stood.
remember 480 64 521 17
wait_for 40 changed 40 || fail "the status line never said that sound is unavailable"
shot sound-server-hangs-02-sound-unavailable
game_running || fail "the game ended"
leave_control_center
quit_from_menu
echo "sound_server_hangs: ok (screenshots in $shots)"
