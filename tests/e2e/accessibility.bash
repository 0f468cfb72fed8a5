# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the real-window tests that read the game as a screen reader does: an accessibility bus
# of our own on the script's private D-Bus session, and the calls of accessibility_tree.py. A
# script sources this first and calls run_on_own_bus, then sources support.bash.

# Runs the script again under a D-Bus session of its own (once), so nothing reaches the desktop's
# buses; with a runtime folder of its own too: the accessibility bus puts its socket there, and two
# tests at once must not share one.  run_on_own_bus "$0" "$@"
run_on_own_bus() {
  [ -n "${CORVEXIS_OWN_BUS:-}" ] && return 0
  command -v dbus-run-session >/dev/null || { echo "$test_name: dbus-run-session is missing (run scripts/setup)"; exit 1; }
  XDG_RUNTIME_DIR=$(mktemp -d) CORVEXIS_OWN_BUS=1 exec dbus-run-session -- bash "$@"
}

tree_tool="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/accessibility_tree.py"

# Starts the accessibility bus (D-Bus starts at-spi2-core's launcher on the first call; it ends with
# the private session) and makes the game speak AT-SPI whatever the desktop says.
start_accessibility_bus() {
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (run scripts/setup)"
  bus_up() { gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null 2>&1; }
  wait_for 20 bus_up || fail "the accessibility bus did not start (is at-spi2-core installed?)"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  trap 'cleanup; rm -rf "$XDG_RUNTIME_DIR"' EXIT
}

# Fails the test when the tree of the running game holds a control without a name or a role.
check_tree() {
  /usr/bin/python3 "$tree_tool" check "$game_pid" "$1" >"$work/tree.txt" 2>&1 || {
    cat "$work/tree.txt"
    fail "$1: controls without a name or a role"
  }
  cat "$work/tree.txt"
}

# Waits until a shown control of ROLE names or says TEXT:  tree_shows ROLE TEXT [SECONDS]
tree_shows() {
  /usr/bin/python3 "$tree_tool" wait "$game_pid" "$1" "$2" "${3:-10}"
}

# How many shown controls of ROLE are named NAME:  tree_count ROLE NAME
tree_count() {
  /usr/bin/python3 "$tree_tool" count "$game_pid" "$1" "$2"
}

# The control with the keyboard focus, as "role: name".
tree_focus() {
  /usr/bin/python3 "$tree_tool" focused "$game_pid"
}

# Presses Tab until the focus is on the control "ROLE: NAME" (at most 30 times); NAME may be a
# pattern ("*Open box*"):  tab_to ROLE NAME
tab_to() {
  /usr/bin/python3 "$tree_tool" tab-to "$game_pid" "$1" "$2" || fail "Tab never reached $1 \"$2\""
}

# Every shown control with a name, "role<TAB>name<TAB>x<TAB>y<TAB>width<TAB>height", into FILE:
#   tree_texts FILE
tree_texts() {
  /usr/bin/python3 "$tree_tool" texts "$game_pid" ${2:+"$2"} >"$1" 2>&1 || { cat "$1"; fail "cannot read the tree's texts"; }
}
