#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix puts the programs, the data, the
# launcher entry, the icons and the software-centre record where the Linux desktop looks for them;
# the entry and the record pass their validators; and the installed game, started from another
# folder, plays from its own share folder.
#   install.sh BIN_DIR BUILD_DIR
test_name=install
source "$(dirname "$0")/support.bash"

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

app_id=org.corvexis.Hacker
for file in bin/corvexis bin/corvexis-save share/corvexis/support.html share/corvexis/id/m-05.imz \
            share/corvexis/id/p-01.imz share/corvexis/id/files/diary.txt \
            share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
for side in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${side}x${side}/apps/$app_id.png"
  [ -e "$icon" ] || fail "no ${side}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "the ${side}px icon has the wrong size"
done
[ ! -e "$prefix/bin/corvexis-sim" ] || fail "the developer's simulator was installed"

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the launcher entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "the software-centre record does not validate"; }
grep -qx "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "the entry names another icon"

# The installed game, started from elsewhere, shows its start screen drawn from its own pictures.
start_xvfb
cd "$work"
bin_dir="$prefix/bin"
start_game
wait_for 20 screen_painted || fail "the installed game never painted"
shot install-01-menu
quit_from_menu
echo "install: ok"
