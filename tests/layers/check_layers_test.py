#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/check_layers.py on small trees made in a temporary folder: each
breaks the layers in one way, or not at all."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                       "check_layers.py")

TABLE = """# A project

## Layout

| folder | what lives there |
|---|---|
| `app/` | the program |
| `games/<game>/window/` | each game's window |
| `games/framework/window/` | the windows' frame |
| `games/<game>/` | each game's rules |
| `games/framework/` | the rules' frame |
| `sound/`, `audio/` | one layer of two folders |
| `base/` | the bottom |
| `tests/` | tests |
| `tools/` | tools |

## Next section

| `ignored/` | a table elsewhere |
"""

# A tree that keeps every rule: each folder uses only folders below it, a game
# uses the frame, a game's window its own rules, tests and tools anything.
CLEAN = {
    "app/main.cpp": ['games/squares/window/squareswindow.h', 'sound/sound.h'],
    "games/squares/window/squareswindow.h": ['games/framework/window/frame.h',
                                             'games/squares/squares.h'],
    "games/framework/window/frame.h": ['games/framework/rules.h'],
    "games/framework/window/frame.cpp": ['games/framework/window/frame.h'],
    "games/squares/squares.h": ['games/framework/rules.h'],
    "games/framework/rules.h": ['base/card.h', '<vector>'],
    "sound/sound.h": ['base/card.h'],
    "audio/audio.h": ['base/card.h'],
    "base/card.h": [],
    "base/card.cpp": ['base/card.h', 'base/generated_by_the_build.h'],
    "tests/logic/squares_test.cpp": ['games/squares/squares.h', 'tests/logic/helper.h',
                                     'tools/stub.h'],
    "tests/logic/helper.h": [],
    "tools/stub.h": ['app/main.cpp'],
    "build/CMakeCache.txt": None,
    "build/app/moc_main.cpp": ['tests/logic/helper.h'],  # a build tree is not read
}


def with_changes(changes):
    tree = dict(CLEAN)
    tree.update(changes)
    return tree


def make_tree(folder, tree, table=TABLE):
    with open(os.path.join(folder, "README.md"), "w", encoding="utf-8") as f:
        f.write(table)
    for path, includes in tree.items():
        full = os.path.join(folder, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("// SPDX-License-Identifier: GPL-3.0-or-later\n")
            for included in includes or []:
                quoted = included if included.startswith("<") else f'"{included}"'
                f.write(f"#include {quoted}\n")


def run_checker(tree, table=TABLE):
    with tempfile.TemporaryDirectory() as folder:
        make_tree(folder, tree, table)
        done = subprocess.run([sys.executable, CHECKER, folder], capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckLayers(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        status, errors = run_checker(CLEAN)
        self.assertEqual((status, errors), (0, ""))

    def test_each_fault_is_named_by_file_line_include_and_folders(self):
        cases = [
            ("an include up the layers",
             {"base/card.cpp": ['base/card.h', 'sound/sound.h']},
             ['base/card.cpp:3: #include "sound/sound.h"', "base/", "sound/", "above"]),
            ("a game's rules using a window",
             {"games/squares/squares.h": ['games/framework/window/frame.h']},
             ['games/squares/squares.h:2: #include "games/framework/window/frame.h"',
              "games/squares/", "games/framework/window/", "above"]),
            ("the frame using a game: the named row wins over the placeholder",
             {"games/framework/rules.h": ['games/squares/squares.h']},
             ['games/framework/rules.h:2: #include "games/squares/squares.h"',
              "games/framework/", "games/squares/", "above"]),
            ("a game using another game, on the same row",
             {"games/squares/squares.h": ['games/columns/columns.h'],
              "games/columns/columns.h": []},
             ['games/squares/squares.h:2: #include "games/columns/columns.h"',
              "games/squares/", "games/columns/", "one row"]),
            ("two folders of one row",
             {"audio/audio.h": ['sound/sound.h']},
             ['audio/audio.h:2: #include "sound/sound.h"', "audio/", "sound/", "one row"]),
            ("a folder the table does not list",
             {"sound/sound.h": ['widgets/button.h']},
             ['sound/sound.h:2: #include "widgets/button.h"', "sound/", "widgets/",
              "does not list"]),
            ("a file in a folder the table does not list",
             {"widgets/button.cpp": ['base/card.h']},
             ['widgets/button.cpp:2: #include "base/card.h"', "widgets/", "not listed"]),
            ("a layer using the tests",
             {"app/main.cpp": ['tests/logic/helper.h']},
             ['app/main.cpp:2: #include "tests/logic/helper.h"', "app/", "tests/",
              "outside"]),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                status, errors = run_checker(with_changes(changes))
                self.assertEqual(status, 1, errors)
                faults = [line for line in errors.splitlines() if "#include" in line]
                self.assertEqual(len(faults), 1, errors)
                for part in expected:
                    self.assertIn(part, faults[0])

    def test_files_that_include_each_other_are_a_circle(self):
        cases = [
            ("two files",
             {"base/a.h": ['base/b.h'], "base/b.h": ['base/a.h']},
             "base/a.h:2 -> base/b.h:2 -> base/a.h"),
            ("three files, across layers that allow each step but the last",
             {"games/framework/rules.h": ['base/card.h'],
              "base/card.h": ['base/deck.h'],
              "base/deck.h": ['games/framework/rules.h']},
             "base/card.h:2 -> base/deck.h:2 -> games/framework/rules.h:2 -> base/card.h"),
            ("three files of one folder, with a file outside the circle",
             {"base/x.h": ['base/y.h'], "base/y.h": ['base/z.h'], "base/z.h": ['base/x.h'],
              "base/w.h": ['base/x.h']},
             "base/x.h:2 -> base/y.h:2 -> base/z.h:2 -> base/x.h"),
        ]
        for name, changes, circle in cases:
            with self.subTest(name):
                status, errors = run_checker(with_changes(changes))
                self.assertEqual(status, 1, errors)
                self.assertEqual([line for line in errors.splitlines() if "circle" in line],
                                 [f"{circle.split(':')[0]}: files include each other in "
                                  f"a circle: {circle}"])

    def test_a_new_row_is_read_from_the_table(self):
        # games/advice/ is a game until a row of its own, below the games,
        # lets the games use it.
        tree = with_changes({"games/squares/squares.h": ['games/advice/advice.h'],
                             "games/advice/advice.h": ['games/framework/rules.h']})
        status, errors = run_checker(tree)
        self.assertEqual(status, 1)
        self.assertIn("one row", errors)
        table = TABLE.replace("| `games/framework/` |",
                              "| `games/advice/` | advice |\n| `games/framework/` |")
        self.assertEqual(run_checker(tree, table), (0, ""))

    def test_a_folder_without_a_row_belongs_to_the_nearest_named_folder(self):
        # Without its row, games/framework/window/ is part of games/framework/,
        # never a game's window: the games' windows may still use it.
        table = TABLE.replace("| `games/framework/window/` | the windows' frame |\n", "")
        self.assertEqual(run_checker(CLEAN, table), (0, ""))

    def test_a_readme_without_the_table_is_an_error(self):
        status, errors = run_checker(CLEAN, "# A project\n\n## Layout\n\nNo table.\n")
        self.assertEqual(status, 2)
        self.assertIn("no table", errors)


if __name__ == "__main__":
    unittest.main()
