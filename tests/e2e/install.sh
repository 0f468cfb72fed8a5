#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game: `cmake --install` into a fresh prefix puts the programs, the data, the
# launcher entry, the icons, the software-centre record with its screenshots, the manual pages, the
# licence and the dossier graph's module where the Linux desktop and a packager look for them (the
# program itself links no Qt Charts); the entry and the record pass their validators. Without a
# display, --help and --version answer and anything else says in one line that there is no display;
# a copy of the program without its data says where it looked. The installed game, started from
# another folder, plays from its own share folder, shows the launcher's icon, names the launcher's
# window class and writes its log. The translations are installed with the data, where the game
# loads them from.
#   install.sh BIN_DIR BUILD_DIR
test_name=install
source "$(dirname "$0")/support.bash"

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }

app_id=org.corvexis.Hacker
entry="$prefix/share/applications/$app_id.desktop"
record="$prefix/share/metainfo/$app_id.metainfo.xml"
for file in bin/corvexis bin/corvexis-save share/corvexis/support.html share/corvexis/support.de.html \
            share/corvexis/support.css \
            share/corvexis/id/m-05.imz share/corvexis/id/de/x-10.imz share/corvexis/id/de/files/diary.txt \
            share/corvexis/id/p-01.imz share/corvexis/id/files/diary.txt \
            share/corvexis/id/i18n/corvexis_de.qm share/corvexis/id/i18n/corvexis_en.qm \
            share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/man/man6/corvexis.6 share/man/man1/corvexis-save.1 share/doc/corvexis/LICENSE \
            lib/corvexis/corvexis-ledger-chart.so; do
  [ -e "$prefix/$file" ] || fail "not installed: $file"
done
for side in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${side}x${side}/apps/$app_id.png"
  [ -e "$icon" ] || fail "no ${side}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${side}x${side}" ] || fail "the ${side}px icon has the wrong size"
done
# Qt Charts and the OpenGL widgets it brings are the dossier graph's module's, loaded when a dossier
# first opens, not the program's: every start would load them.
readelf -d "$prefix/bin/corvexis" | grep -E 'NEEDED.*libQt6(Charts|OpenGL)' && fail "the game links Qt Charts or Qt's OpenGL"
readelf -d "$prefix/lib/corvexis/corvexis-ledger-chart.so" | grep -q 'NEEDED.*Qt6Charts' || fail "the graph module does not link Qt Charts"
[ ! -e "$prefix/bin/corvexis-sim" ] || fail "the developer's simulator was installed"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$prefix/share/doc/corvexis/LICENSE" || fail "the licence is not the GPL"

# ---- The launcher entry and the software-centre record --------------------------------------------
desktop-file-validate "$entry" || fail "the launcher entry does not validate"
grep -qx "Icon=$app_id" "$entry" || fail "the entry names another icon"
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$window_class" ] || fail "the entry names no window class"
# Pedantic, the validator also asks for a component id in small letters; ours is the app id the
# desktop and Wayland know the game by, capital H and all. Anything else it says is a failure.
appstreamcli validate --pedantic --no-net "$record" >"$work/appstream.log" 2>&1 \
  || { cat "$work/appstream.log"; fail "the software-centre record does not validate"; }
if grep -E '^[EWIP]: ' "$work/appstream.log" | grep -v "^P: $app_id:[0-9]*: cid-contains-uppercase-letter" | grep -q .; then
  cat "$work/appstream.log"
  fail "the software-centre record has issues"
fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$record" || fail "the record names another licence"
# Every screenshot of the record is one of ours, installed, of the size the record says, with a caption.
shots_seen=0
while read -r width height name; do
  picture="$prefix/share/corvexis/screenshots/$name"
  [ -e "$picture" ] || fail "the record's screenshot $name is not installed"
  [ "$(identify -format '%wx%h' "$picture")" = "${width}x${height}" ] || fail "the screenshot $name is not ${width}x${height}"
  shots_seen=$((shots_seen + 1))
done < <(sed -n 's#.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*#\1 \2 \3#p' "$record")
[ "$shots_seen" -gt 0 ] || fail "the record shows no screenshot"
[ "$(grep -c '<caption>' "$record")" -eq "$shots_seen" ] || fail "a screenshot has no caption"

# ---- Without a display ---------------------------------------------------------------------------
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
version=$(no_display "$prefix/bin/corvexis" --version) || fail "--version failed without a display"
newest_release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$record" | head -n 1)
[ "$version" = "corvexis $newest_release" ] || fail "--version says '$version'; the record's newest release is $newest_release"
[ "$(no_display "$prefix/bin/corvexis-save" --version)" = "corvexis-save $newest_release" ] || fail "corvexis-save --version"
no_display "$prefix/bin/corvexis" --help >"$work/help.txt" || fail "--help failed without a display"
no_display "$prefix/bin/corvexis-save" --help >"$work/save-help.txt" || fail "corvexis-save --help failed"
grep -q 'corvexis-save check FILE' "$work/save-help.txt" || fail "corvexis-save --help shows no usage"
status=0
no_display "$prefix/bin/corvexis" --home "$home" >"$work/out.txt" 2>"$work/err.txt" || status=$?
[ "$status" -eq 1 ] || fail "without a display the game ended with status $status"
[ "$(wc -l <"$work/err.txt")" -eq 1 ] && grep -q 'cannot open a window: no display' "$work/err.txt" \
  || { cat "$work/err.txt"; fail "without a display the game does not say so in one line"; }

# ---- The manual pages ------------------------------------------------------------------------------
for page in man6/corvexis.6 man1/corvexis-save.1; do
  MANWIDTH=80 man --warnings -l "$prefix/share/man/$page" >"$work/page.txt" 2>"$work/page-warnings.txt" \
    || fail "man cannot show $page"
  [ ! -s "$work/page-warnings.txt" ] || { cat "$work/page-warnings.txt"; fail "$page has formatting warnings"; }
  grep -q '^NAME' "$work/page.txt" || fail "$page has no NAME section"
  grep -q "$newest_release" "$work/page.txt" || fail "$page does not carry the version"
done
# Every option --help lists is in the game's page.
MANWIDTH=80 man -l "$prefix/share/man/man6/corvexis.6" >"$work/page.txt" 2>/dev/null
for option in $(grep -o -- '--[a-z]*' "$work/help.txt" | sort -u); do
  grep -q -- "$option" "$work/page.txt" || fail "the manual page does not describe $option"
done

# ---- A copy of the program without its data -----------------------------------------------------------
configured_data=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt")/share/corvexis
if [ -d "$configured_data/id" ]; then
  echo "install: $configured_data holds an installed game: a copied program finds it, not checked"
else
  mkdir -p "$work/copy/games"
  cp "$prefix/bin/corvexis" "$work/copy/games/"
  status=0
  no_display "$work/copy/games/corvexis" >"$work/out.txt" 2>"$work/err.txt" || status=$?
  [ "$status" -eq 1 ] || fail "a copy without data ended with status $status"
  expected="corvexis: game data not found in: $work/copy/games, $work/copy/share/corvexis, $configured_data"
  [ "$(cat "$work/err.txt")" = "$expected" ] || { cat "$work/err.txt"; fail "a copy without data does not say where it looked"; }
fi

# ---- The installed game, started from elsewhere ------------------------------------------------------
start_xvfb
cd "$work"
bin_dir="$prefix/bin"
export LANGUAGE=de  # the installed game finds its German beside its data
start_game
wait_for 20 screen_painted || fail "the installed game never painted"
shot install-01-menu
window=$(xdotool search --onlyvisible --name '^Corvexis - Menu$' | head -n 1)
xprop -id "$window" WM_CLASS >"$work/class.txt"
grep -q "= \"corvexis\", \"$window_class\"$" "$work/class.txt" \
  || { cat "$work/class.txt"; fail "the window's class is not the entry's StartupWMClass $window_class"; }
xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' >"$work/icons.txt" || true
for size in 16 32 48; do
  grep -qx "Icon ($size x $size)" "$work/icons.txt" || { cat "$work/icons.txt"; fail "the window has no ${size}px icon"; }
done
quit_from_menu

log="$XDG_STATE_HOME/corvexis/corvexis.log"
[ -f "$log" ] || fail "the game wrote no log in \$XDG_STATE_HOME/corvexis"
for line in "start: Corvexis Hacker $newest_release" "folders: data $prefix/share/corvexis/id" "display: " \
            "language: Deutsch (System in the options, the system asks for de" "sound: " "end: exit status 0"; do
  grep -qF -- "$line" "$log" || { cat "$log"; fail "the log has no line '$line'"; }
done
! grep -q 'no translation file' "$log" || { cat "$log"; fail "the installed game did not find its translations"; }
echo "install: ok"
