#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the game's accessibility tree as a screen reader does (AT-SPI over D-Bus) for the
# real-window tests. Sourced by no one: the scripts call it.
#
#   accessibility_tree.py check PID LABEL
#       Walks every control shown by the program PID and fails (status 1) on a control that can be
#       clicked or typed into, or a list, without a name or without a role; prints what it saw.
#   accessibility_tree.py wait PID ROLE NAME SECONDS
#       Waits until a shown control with that role (as AT-SPI names it: "alert", "progress bar")
#       has a name or value text containing NAME.
#   accessibility_tree.py count PID ROLE NAME
#       Prints how many shown controls of that role have exactly that name.
#   accessibility_tree.py focused PID
#       Prints the role and name of the control that has the keyboard focus.
#   accessibility_tree.py tab-to PID ROLE PATTERN [TIMES]
#       Presses Tab (xdotool) until the focused control has that role and a name matching the
#       shell-style PATTERN; at most TIMES (30) times.
#   accessibility_tree.py press PID NAME
#       Runs the press action of the shown button named NAME.
#   accessibility_tree.py press-every PID NAME
#       Runs the press action of every shown button named NAME.
#   accessibility_tree.py texts PID [active]
#       Prints every shown control with a name, one a line: role, name, and its rectangle on the
#       screen (x, y, width, height), separated by tabs.
import fnmatch
import subprocess
import sys
import time

import pyatspi

# Roles a player clicks or types into, and containers that must say what they hold.
CLICKABLE = {"push button", "toggle button", "check box", "radio button", "menu item", "link",
             "page tab", "combo box"}
FIELDS = {"text", "password text", "entry", "spin button"}
LISTS = {"list", "list box", "table", "tree", "tree table"}
LEAVES = {"paragraph", "progress bar", "alert", "separator", "static"}


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def shown(node):
    try:
        states = node.getState()
    except Exception:
        return False
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def walk(node, depth=0):
    """Yields every shown node under `node` (the node first), with its depth."""
    if depth > 0 and not shown(node):
        return
    yield node, depth
    # A list's rows and a text's lines are no controls of their own, and buttons hold nothing: the
    # walk stays out of them (every question is a round trip over the bus). Labels may hold
    # controls: the control center's play area is a picture label.
    if depth > 0 and node.getRoleName() in LISTS | FIELDS | CLICKABLE | LEAVES:
        return
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        if child is not None:
            yield from walk(child, depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except Exception:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def place(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return f"{box.x},{box.y} {box.width}x{box.height}"
    except Exception:
        return "?"


def value_text(node):
    try:
        value = node.queryValue()
        return str(value.currentValue)
    except Exception:
        return ""


def check(pid, label):
    app = application(pid)
    if app is None:
        print(f"{label}: no application with process {pid} on the accessibility bus")
        return 1
    problems = []
    counts = {"buttons": 0, "fields": 0, "lists": 0}
    for node, depth in walk(app):
        role = node.getRoleName()
        name = (node.name or "").strip()
        clickable = role in CLICKABLE or any(a in ("press", "click", "Press") for a in actions(node))
        what = None
        if clickable:
            counts["buttons"] += 1
            what = "clickable control"
        elif role in FIELDS and node.getState().contains(pyatspi.STATE_EDITABLE):
            counts["fields"] += 1
            what = "field"
        elif role in LISTS:
            counts["lists"] += 1
            what = "list"
        if what is None:
            continue
        if not name:
            problems.append(f"{what} without a name: role {role!r}, description {node.description!r}, at {place(node)}")
        if role in ("unknown", "invalid", "filler", "panel", "label", "image", "icon") and clickable:
            problems.append(f"{what} {name!r} without a role: it says {role!r}")
    print(f"{label}: {counts['buttons']} buttons, {counts['fields']} fields, {counts['lists']} lists")
    for problem in problems:
        print(f"{label}: {problem}")
    return 1 if problems else 0


def find(pid, role, text):
    app = application(pid)
    if app is None:
        return None
    for node, _ in walk(app):
        if node.getRoleName() != role:
            continue
        if text in (node.name or "") or text in (node.description or "") or text in value_text(node):
            return node
    return None


def wait(pid, role, text, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if find(pid, role, text) is not None:
            return 0
        time.sleep(0.3)
    print(f"no {role!r} saying {text!r} within {seconds} s")
    return 1


def count(pid, role, name):
    app = application(pid)
    if app is None:
        print(0)
        return 1
    print(sum(1 for node, _ in walk(app) if node.getRoleName() == role and (node.name or "") == name))
    return 0


def focus_of(app):
    """The role and name of the focused control, or None."""
    # A list's current item keeps saying it is focused after the focus has moved on: a control
    # that is focused itself wins over an item.
    found = []
    for node, _ in walk(app):
        if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() not in ("frame", "window"):
            found.append(node)
    controls = [n for n in found if n.getRoleName() not in ("list item", "table cell")]
    if not (controls or found):
        return None
    node = (controls or found)[0]
    return node.getRoleName(), node.name or ""


def tab_to(pid, role, pattern, times=30):
    app = application(pid)
    if app is None:
        print(f"no application with process {pid}")
        return 1
    now = None
    for _ in range(times):
        now = focus_of(app)
        if now and now[0] == role and fnmatch.fnmatchcase(now[1], pattern):
            return 0
        subprocess.run(["xdotool", "key", "Tab"], check=False)
        time.sleep(0.05)
    print(f"Tab never reached {role} {pattern!r} (the focus is on {now})")
    return 1


def focused(pid):
    app = application(pid)
    found = []
    if app is not None:
        for node, _ in walk(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED) and node.getRoleName() not in ("frame", "window"):
                found.append(node)
    controls = [n for n in found if n.getRoleName() not in ("list item", "table cell")]
    if controls or found:
        node = (controls or found)[0]
        print(f"{node.getRoleName()}: {node.name or ''}")
    else:
        print("none")
    return 0


def press(pid, name, every=False):
    """Presses the first shown button named `name`; with every, each of them."""
    app = application(pid)
    if app is None:
        return 1
    pressed = 0
    for node, _ in walk(app):
        if node.getRoleName() == "push button" and (node.name or "") == name:
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("press", "Press", "click"):
                    action.doAction(i)
                    pressed += 1
                    break
            if pressed and not every:
                return 0
    if pressed:
        return 0
    print(f"no button {name!r} to press")
    return 1


def texts(pid, active_only=False):
    """Prints every named, shown node with its place; with active_only, only those of the active
    window (the one on top), whose controls no other window covers."""
    app = application(pid)
    if app is None:
        print(f"no application with process {pid}")
        return 1
    roots = [app]
    if active_only:
        roots = [window for window in app if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE)]
    for node, _ in (found for root in roots for found in walk(root)):
        name = (node.name or "").replace("\n", " ")
        if not name:
            continue
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except Exception:
            continue
        print(f"{node.getRoleName()}\t{name}\t{box.x}\t{box.y}\t{box.width}\t{box.height}")
    return 0


def main(argv):
    command, pid = argv[1], int(argv[2])
    if command == "check":
        return check(pid, argv[3])
    if command == "wait":
        return wait(pid, argv[3], argv[4], float(argv[5]))
    if command == "count":
        return count(pid, argv[3], argv[4])
    if command == "tab-to":
        return tab_to(pid, argv[3], argv[4], int(argv[5]) if len(argv) > 5 else 30)
    if command == "focused":
        return focused(pid)
    if command == "press":
        return press(pid, argv[3])
    if command == "press-every":
        return press(pid, argv[3], every=True)
    if command == "texts":
        return texts(pid, len(argv) > 3 and argv[3] == "active")
    print(f"unknown command {command}")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
