#!/usr/bin/python3
"""Reads the running program's pictures as a screen reader does, over the accessibility bus: finds
the program by its process id, its main window's push buttons by name, presses "Frequency
Analyses", and prints and checks the table that the opened view's picture is; then a period button
changes the picture, the table is read again. Then with keys alone, the focused object printed
after each step: Tab and Return open the data-entry views, a new draw is typed and entered with
Return, Escape closes the view; the conjunction view's tested number is changed with the arrow
keys and the view closed with Escape. "Exit Program" ends the program.

    read_picture_table.py PID
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

MAIN_BUTTONS = [
    "Frequency Analyses", "Regression Analyses", "Conjunction Analyses", "'OVERDUE' Chart",
    "Frequency Chart", "Patterns", "Skipping Habit Table", "Archives and Trend Analyses",
    "Enter New or Change Old Data", "Random Generator", "Exit Program",
]
HIGHEST = 50  # the built-in history is of the six-of-50 game
SHOWN_ROWS = 5


def fail(why):
    sys.exit(f"read_picture_table: {why}")


def children(accessible):
    found = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            found.append(child)
    return found


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.GError:
            # An object went away while the tree was read, as a closing window's do: look again.
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {seconds} s")


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    return next((a for a in children(desktop) if a.get_process_id() == pid), None)


def frame(app, title):
    return next((f for f in children(app)
                 if f.getRole() == pyatspi.ROLE_FRAME and f.name == title), None)


def picture_of(window):
    return next((o for o in descendants(window) if o.getRole() == pyatspi.ROLE_TABLE), None)


def push_buttons(accessible):
    return [o for o in descendants(accessible) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"button {button.name!r} has no Press action, only {names}")
    action.doAction(names.index("Press"))


def read(picture):
    """The picture's name, description, column names and rows, as the bus gives them."""
    table = picture.queryTable()
    columns = [table.getColumnDescription(c) for c in range(table.nColumns)]
    rows = []
    for r in range(table.nRows):
        cells = [table.getAccessibleAt(r, c) for c in range(table.nColumns)]
        rows.append([cell.name if cell is not None else None for cell in cells])
    return picture.name, picture.description, columns, rows


def show(read_picture):
    name, description, columns, rows = read_picture
    print(f"name: {name}")
    print(f"description: {description}")
    print(f"columns: {columns}")
    for r, row in enumerate(rows[:SHOWN_ROWS]):
        print(f"row {r}: {row}")
    print(f"({len(rows)} rows)")


def check_counts(read_picture):
    """A row per number with the times it was drawn, which add up to six a draw."""
    name, description, columns, rows = read_picture
    if name != "Frequency Analyzer":
        fail(f"the view's picture is named {name!r}")
    if not description:
        fail("the picture has no description")
    if len(columns) < 2 or not all(columns):
        fail(f"the columns are {columns}")
    if any(cell is None or cell == "" for row in rows for cell in row):
        fail("a cell of the table is missing or empty")
    numbers = sorted(int(row[0]) for row in rows)
    if numbers != list(range(1, HIGHEST + 1)):
        fail(f"the rows are not the numbers 1 to {HIGHEST}: {numbers}")
    draws = re.search(r"(\d+) [Dd]raws", description)
    if draws is None:
        fail(f"the description names no number of draws: {description!r}")
    total = sum(int(row[1]) for row in rows)
    if total != 6 * int(draws.group(1)):
        fail(f"the counts add up to {total}, not six times {draws.group(1)} draws")


def focused(accessible):
    """The object that holds the keyboard focus; menus and table cells are not looked into."""
    for child in children(accessible):
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            return child
        if child.getRole() not in (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_MENU_BAR):
            found = focused(child)
            if found is not None:
                return found
    return None


def keys(*names):
    """Key presses on the display, as the keyboard gives them to the window with the focus."""
    for key in names:
        subprocess.run(["xdotool", "key", key], check=True)
        time.sleep(0.15)


def print_focus(app, step, expect=None):
    """Prints what has the focus after a step, and waits until it is what the step gives."""
    def wanted():
        window = next((f for f in children(app) if f.getState().contains(pyatspi.STATE_ACTIVE)),
                      None)
        found = focused(window) if window is not None else None
        if found is None or (expect is not None and not expect(found, window)):
            return None
        return found, window
    found, window = wait_for(f"focus after {step}", wanted, seconds=10)
    print(f"{step}: focus on [{found.getRoleName()}] {found.name!r} in {window.name!r}")
    return found


def tab_to(app, name):
    """Tab through the main window until its button of that name has the focus."""
    seen = []
    for _ in range(30):
        found = focused(frame(app, "Numerant"))
        if found is not None and found.name == name:
            return
        seen.append(None if found is None else found.name)
        keys("Tab")
    fail(f"Tab never reached the button {name!r}; the focus was on {seen}")


def by_keys(app):
    """The data-entry views and the conjunction view, with keys alone."""
    tab_to(app, "Enter New or Change Old Data")
    print_focus(app, "Tab to \"Enter New or Change Old Data\"")
    keys("Return")
    print_focus(app, "Return", lambda o, w: w.name.endswith("Select Date"))
    # The newest draw, then one ahead: the new draw after it.
    keys("End", "Right", "Return")
    entry = print_focus(app, "End, Right, Return", lambda o, w: w.name == "Enter New Data")
    keys("0", "7", "1", "3", "2", "2", "3", "1", "4", "0", "4", "4")
    typed = read(entry)
    if "7 13 22 31 40 44, 6 of 6" not in typed[1]:
        fail(f"the typed draw does not show in the entry's picture: {typed[1]!r}")
    print(f"typed 07 13 22 31 40 44: {typed[1]}")
    keys("Return")
    select = print_focus(app, "Return (saved)", lambda o, w: w.name.endswith("Select Date"))
    panel = read(select)
    if not panel[1].endswith(": 7 13 22 31 40 44"):
        fail(f"the select view does not show the entered draw: {panel[1]!r}")
    print(f"the select view shows: {panel[1]}")
    keys("Escape")
    print_focus(app, "Escape", lambda o, w: w.name == "Numerant")

    tab_to(app, "Conjunction Analyses")
    keys("Return")
    conjunction = print_focus(app, "Return on \"Conjunction Analyses\"",
                              lambda o, w: w.name == "Conjunction Analyzer")
    before = conjunction.description
    keys("Right", "Right")
    after = wait_for("changed tested number", lambda: conjunction.description
                     if conjunction.description != before else None, seconds=10)
    if "number 3," not in after:
        fail(f"two Right keys from number 1 did not test number 3: {after!r}")
    print_focus(app, "Right, Right", lambda o, w: w.name == "Conjunction Analyzer")
    print(f"the picture now says: {after}")
    keys("Escape")
    print_focus(app, "Escape", lambda o, w: w.name == "Numerant")


def main():
    pid = int(sys.argv[1])
    app = wait_for("program on the accessibility bus", lambda: program(pid))
    main_window = wait_for("main window", lambda: frame(app, "Numerant"))
    buttons = {b.name: b for b in wait_for(
        "main window's buttons",
        lambda: push_buttons(main_window) if len(push_buttons(main_window)) >= 11 else None)}
    missing = [b for b in MAIN_BUTTONS if b not in buttons]
    if missing:
        fail(f"the main window has no buttons {missing}; it has {sorted(buttons)}")
    print(f"main window buttons: {[b for b in MAIN_BUTTONS]}")
    main_picture = picture_of(main_window)
    if main_picture is None or main_picture.name != "Numerant" or not main_picture.description:
        fail("the main window's picture is no named, described table")
    print(f"main window picture: {main_picture.description}")

    press(buttons["Frequency Analyses"])
    view = wait_for("window \"Frequency Analyzer\"", lambda: frame(app, "Frequency Analyzer"))
    picture = wait_for("table in the view", lambda: picture_of(view))
    first = read(picture)
    show(first)
    check_counts(first)

    # The view's second period button: the picture counts fewer draws, and the reader hears it.
    periods = [b for b in push_buttons(picture) if b.name != "Exit"]
    if len(periods) < 2:
        fail(f"the view has no period buttons: {[b.name for b in push_buttons(picture)]}")
    print(f"pressed: {periods[1].name}")
    press(periods[1])
    changed = wait_for("changed description", lambda: read(picture) if
                       picture.description != first[1] else None, seconds=10)
    show(changed)
    check_counts(changed)
    if changed[3] == first[3]:
        fail("the period changed the description but not the table")

    exit_view = next((b for b in push_buttons(picture) if b.name == "Exit"), None)
    if exit_view is None:
        fail("the view has no Exit button")
    press(exit_view)
    wait_for("view closed", lambda: None if frame(app, "Frequency Analyzer") else True)
    by_keys(app)
    press(buttons["Exit Program"])


if __name__ == "__main__":
    main()
