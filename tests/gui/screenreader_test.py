# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader meets in Tressalo, read through AT-SPI as Orca reads
it: the launcher's list, pictures and figures; the statistics and options
windows; a whole hand of Poker Squares played by the reader's press alone,
each step announced and the score sheet read as a table; the keyboard's mark
followed as the focus.

    screenreader_test.py PROGRAM       (run by screenreader_test.sh)
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

PROGRAM = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def wait_for(find, what, seconds=20):
    """The first non-empty answer of find(), tried until it comes."""
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("never came: " + what)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def of_role(node, role):
    return [n for n in walk(node) if n.getRoleName() == role]


def named(node, role, name):
    found = [n for n in of_role(node, role) if n.name == name]
    return found[0] if found else None


def shown(node):
    return node if node is not None and node.getState().contains(pyatspi.STATE_SHOWING) else None


def press(node):
    node.queryAction().doAction(0)


def press_opening_a_window(node):
    """A button that opens a modal window answers only once it closes: the
    press is sent without waiting for the answer."""
    Atspi.set_timeout(1000, 1000)
    try:
        press(node)
    except GLib.Error:
        pass
    finally:
        Atspi.set_timeout(25000, 25000)


class Program:
    def __init__(self, *arguments):
        self.process = subprocess.Popen([PROGRAM, *arguments])

    def __enter__(self):
        pid = self.process.pid

        def find():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            return None

        self.app = wait_for(find, "the program on the accessibility bus")
        return self.app

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()


def test_launcher_and_its_windows():
    with Program() as app:
        games = wait_for(lambda: named(app, "list", "Games"), "the list named Games")
        names = [item.name for item in games]
        check(names == ["Poker Squares", "Poker Shuffle", "Poker Elimination", "Poker Puzzle",
                        "Poker Columns", "Poker Holdem", "Poker Yacht"], "the list of games: %s" % names)
        check(named(app, "image", "Tressalo: seven poker solitaires") is not None, "the title picture")
        check(named(app, "image", "A game of Poker Squares in play") is not None, "the game's picture")
        for figure in ("Games Played: 0", "Average Score: 0", "Best Score: 0"):
            check(named(app, "label", figure) is not None, "the launcher's figure " + figure)
        check(any(l.name.startswith("Deal cards from the deck") for l in of_role(app, "label")),
              "the game's description")

        press_opening_a_window(named(app, "menu item", "Statistics..."))
        stats = wait_for(lambda: shown(named(app, "dialog", "Tressalo - Statistics")), "the statistics")
        table = of_role(stats, "table")[0].queryTable()
        check((table.nRows, table.nColumns) == (7, 4), "the statistics table's size")
        check([table.getColumnDescription(c) for c in range(4)] == ["Game", "Games", "Average", "Best"],
              "the statistics table's headers")
        check([table.getAccessibleAt(r, 0).name for r in range(7)] == names,
              "the statistics table's games")
        check(table.getAccessibleAt(0, 1).name == "0", "a game's count read in its cell")
        press(named(stats, "push button", "OK"))
        wait_for(lambda: not stats.getState().contains(pyatspi.STATE_SHOWING),
                 "the statistics closing")

        press_opening_a_window(named(app, "menu item", "Options..."))
        options = wait_for(lambda: shown(named(app, "dialog", "Options")), "the options")
        for role, name in [("radio button", "Large Cards (72 x 100)"), ("radio button", "Wild"),
                           ("check box", "Sound Enabled"), ("image", "Play the Shuffle sound"),
                           ("list", "Wallpaper"), ("push button", "OK"), ("push button", "Cancel")]:
            found = named(options, role, name)
            check(found is not None, "the options' %s %r" % (role, name))
        preview = named(options, "image", "Play the Undo sound")
        check(preview is not None and preview.getState().contains(pyatspi.STATE_FOCUSABLE),
              "a sound's preview is reached by keys")
        check(named(options, "push button", "OK").getState().contains(pyatspi.STATE_IS_DEFAULT),
              "OK is the options' default button")
        press(named(options, "push button", "Cancel"))


def places(window):
    return [b for b in of_role(window, "push button") if re.match(r"Row \d, column \d: ", b.name)]


def announcement(window):
    said = of_role(window, "notification")
    return said[0].name if said else ""


def test_a_hand_of_poker_squares_played_by_the_readers_press():
    with Program("--game", "Poker Squares", "--deal", "9") as app:
        window = wait_for(lambda: named(app, "dialog", "Poker Squares [Hand Number 9]"),
                          "the game window")
        grid = wait_for(lambda: places(window) if len(places(window)) == 25 else None, "25 places")
        check([p.name for p in grid] ==
              ["Row %d, column %d: empty" % (r, c) for r in range(1, 6) for c in range(1, 6)],
              "the places' names on a new deal")
        check(all(p.queryAction().getName(0) == "Press" for p in grid), "every place can be pressed")
        for hint in ("Deal a new hand", "Undo", "View statistics", "Set game options",
                     "Exit this game", "Help"):
            check(named(window, "push button", hint) is not None, "the toolbar's " + hint)
        sheet = of_role(window, "table")[0].queryTable()
        check((sheet.nRows, sheet.nColumns) == (11, 3), "the score sheet's size")
        check([sheet.getColumnDescription(c) for c in (1, 2)] == ["Hand", "Score"],
              "the score sheet's headers")
        check(announcement(window) == "Hand number 9", "the deal announced")

        for step in range(25):
            deck = [b for b in of_role(window, "push button") if b.name.startswith("Deck: ")][0]
            offered = re.match(r"Deck: \d+ cards?, (.*) showing", deck.name)
            check(offered is not None, "the deck shows its card: " + deck.name)
            place = [p for p in places(window) if p.name.endswith(": empty")][0]
            name = place.name.split(":")[0]
            press(place)
            said = wait_for(lambda: announcement(window) if announcement(window).startswith(name)
                            else None, "the move announced")
            check(place.name == "%s: %s" % (name, offered.group(1)),
                  "the place reads the card put there: " + place.name)
            total = re.search(r"Total score (\d+)", said)
            check(total is not None and sheet.getAccessibleAt(10, 2).name == total.group(1),
                  "the sheet's total is the one announced: " + said)
        check(re.search(r"Hand over, final score \d+$", said) is not None,
              "the end of the hand announced: " + said)
        row1 = [sheet.getAccessibleAt(0, c).name for c in range(3)]
        check(row1[0] == "Row 1" and row1[1] != "" and row1[2].isdigit(), "row 1 on the sheet: %s" % row1)


def test_the_keyboards_mark_is_the_readers_focus():
    with Program("--game", "0", "--deal", "9") as app:
        window = wait_for(lambda: named(app, "dialog", "Poker Squares [Hand Number 9]"),
                          "the game window")
        wait_for(lambda: len(places(window)) == 25, "25 places")

        def focused():
            found = [n for n in walk(window) if n.getState().contains(pyatspi.STATE_FOCUSED)
                     and n.getRoleName() == "push button"]
            return found[0].name if found else None

        for key, where in [(0xff50, "Row 1, column 1: empty"),  # Home
                           (0xff53, "Row 1, column 2: empty"),  # Right
                           (0xff54, "Row 2, column 2: empty")]:  # Down
            pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
            check(wait_for(lambda: focused() if focused() == where else None, where, 5) == where,
                  "the mark's place focused: " + where)
        pyatspi.Registry.generateKeyboardEvent(0xff0d, None, pyatspi.KEY_SYM)  # Enter
        wait_for(lambda: announcement(window).startswith("Row 2, column 2: ") or None,
                 "Enter on the mark announced", 5)


for test in (test_launcher_and_its_windows, test_a_hand_of_poker_squares_played_by_the_readers_press,
             test_the_keyboards_mark_is_the_readers_focus):
    try:
        test()
        print("ran", test.__name__)
    except AssertionError as error:
        failures.append("%s: %s" % (test.__name__, error))
        print("FAILED:", test.__name__, error)

print("%d failure(s)" % len(failures))
sys.exit(1 if failures else 0)
