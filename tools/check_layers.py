#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the sources keep the layers of README.md's Layout table.

    tools/check_layers.py [ROOT]

The table lists the folders from the top layer down; a folder uses only
folders listed below it.  Several folders on one row are one layer: neither
may include the other.  A row's folder may hold a placeholder such as
`games/<game>/`, which stands for any folder there that no row names itself;
the most specific row a folder matches is its layer (`games/framework/window/`
before `games/<game>/window/`), and a folder without a row of its own belongs
to the row of the nearest folder above it that has one (`resources/cardart/`
to `resources/`).  tests/, bench/ and tools/ stand outside the layers: they
may include anything, and only they may include their own files.

Fails, naming file:line, the include and the two folders, when an include
runs up the layers, reaches across one row, names a folder the table does not
list, or when files include each other, directly or through a longer circle.
"""
import os
import re
import sys
from collections import namedtuple

# Outside the layers: they use any layer, and no layer uses them.
OUTSIDE = ("tests", "bench", "tools")
SOURCE_ENDINGS = (".h", ".hpp", ".hh", ".cpp", ".cc", ".cxx", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
PLACEHOLDER = re.compile(r"^<[^<>/]+>$")

Row = namedtuple("Row", "index patterns")
Layer = namedtuple("Layer", "row unit")  # unit: the row's folder, placeholder filled in


class TableError(Exception):
    pass


def read_table(readme_path):
    """The Layout table's rows, top first: each a list of folder patterns
    (tuples of path segments)."""
    with open(readme_path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    try:
        start = next(i for i, line in enumerate(lines) if re.match(r"^##\s+Layout\s*$", line))
    except StopIteration:
        raise TableError(f"{readme_path}: no '## Layout' section") from None
    rows = []
    in_table = False
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        if not line.startswith("|"):
            if in_table:
                break
            continue
        in_table = True
        first_cell = line.strip().strip("|").split("|")[0]
        folders = re.findall(r"`([^`]+)`", first_cell)
        if not folders:
            continue  # the heading and the separator row
        patterns = [tuple(part for part in folder.strip().split("/") if part)
                    for folder in folders]
        if any(p and p[0] in OUTSIDE for p in patterns):
            continue
        rows.append(patterns)
    if not rows:
        raise TableError(f"{readme_path}: the Layout section has no table of folders")
    return rows


class Layers:
    def __init__(self, rows):
        self.rows = [Row(i, patterns) for i, patterns in enumerate(rows)]
        # Every folder a row names literally: a placeholder never stands for one.
        self.named = set()
        for row in self.rows:
            for pattern in row.patterns:
                for depth in range(1, len(pattern) + 1):
                    prefix = pattern[:depth]
                    if any(PLACEHOLDER.match(part) for part in prefix):
                        break
                    self.named.add(prefix)

    def _matches(self, pattern, folder):
        if len(pattern) > len(folder):
            return False
        for depth, part in enumerate(pattern):
            if PLACEHOLDER.match(part):
                if folder[:depth + 1] in self.named:
                    return False
            elif part != folder[depth]:
                return False
        return True

    def layer_of(self, folder):
        """The layer of a folder (a tuple of segments), or None when no row
        covers it."""
        best = None
        for row in self.rows:
            for pattern in row.patterns:
                if not self._matches(pattern, folder):
                    continue
                literal = sum(1 for part in pattern if not PLACEHOLDER.match(part))
                rank = (len(pattern), literal)
                if best is None or rank > best[0]:
                    best = (rank, Layer(row.index, folder[:len(pattern)]))
        return best[1] if best else None


def show(folder):
    return "/".join(folder) + "/" if folder else "(the project's root)"


def source_files(root):
    """Every source file under root, as paths relative to it, leaving out
    hidden folders and build trees."""
    found = []
    for here, folders, files in os.walk(root):
        folders[:] = sorted(f for f in folders if not f.startswith(".")
                            and not os.path.exists(os.path.join(here, f, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                found.append(os.path.relpath(os.path.join(here, name), root).replace(os.sep, "/"))
    return found


def includes_of(root, path):
    """(line number, included path) of each quoted include in a file."""
    result = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                result.append((number, match.group(1)))
    return result


def folder_of(path):
    return tuple(path.split("/")[:-1])


def layer_faults(layers, path, number, included):
    """What is wrong with one include, or None."""
    where = f"{path}:{number}: #include \"{included}\""
    source, target = folder_of(path), folder_of(included)
    source_outside = bool(source) and source[0] in OUTSIDE
    target_outside = bool(target) and target[0] in OUTSIDE
    if target_outside:
        if source_outside:
            return None
        return (f"{where}: {show(source)} uses {show(target[:1])}, which stands outside "
                "the layers (only tests/, bench/ and tools/ may include it)")
    target_layer = layers.layer_of(target)
    if target_layer is None:
        return (f"{where}: {show(source)} names {show(target)}, a folder README.md's "
                "Layout table does not list")
    if source_outside:
        return None
    source_layer = layers.layer_of(source)
    if source_layer is None:
        return (f"{where}: the including file's folder {show(source)} is not listed in "
                "README.md's Layout table")
    if source_layer.unit == target_layer.unit:
        return None
    if source_layer.row == target_layer.row:
        return (f"{where}: {show(source)} uses {show(target)}, and the Layout table lists "
                f"{show(source_layer.unit)} and {show(target_layer.unit)} on one row: "
                "neither may include the other")
    if target_layer.row < source_layer.row:
        return (f"{where}: {show(source)} uses {show(target)}, which the Layout table lists "
                f"above it ({show(target_layer.unit)} above {show(source_layer.unit)}): "
                "a folder uses only folders listed below it")
    return None


def circles(graph):
    """One circle of files per group of files that include each other
    (strongly connected components, Tarjan's algorithm, without recursion)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.add(member)
                    if member == node:
                        break
                if len(group) > 1 or node in graph[node]:
                    groups.append(group)
    return [shortest_circle(graph, group) for group in groups]


def shortest_circle(graph, group):
    """The shortest way from the group's first file back to itself within the group."""
    start = min(group)
    came_from = {start: None}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for child in sorted(graph[node]):
                if child == start:
                    path = [node]
                    while came_from[path[-1]] is not None:
                        path.append(came_from[path[-1]])
                    return list(reversed(path)) + [start]
                if child in group and child not in came_from:
                    came_from[child] = node
                    following.append(child)
        frontier = following
    return [start, start]


def check(root):
    """Every fault in the tree at root, as lines to print."""
    layers = Layers(read_table(os.path.join(root, "README.md")))
    files = source_files(root)
    known = set(files)
    faults = []
    graph = {path: set() for path in files}
    line_of = {}
    for path in files:
        for number, included in includes_of(root, path):
            fault = layer_faults(layers, path, number, included)
            if fault:
                faults.append(fault)
            if included in known:
                graph[path].add(included)
                line_of.setdefault((path, included), number)
    for circle in circles(graph):
        steps = " -> ".join(f"{a}:{line_of[(a, b)]}" for a, b in zip(circle, circle[1:]))
        faults.append(f"{circle[0]}: files include each other in a circle: "
                      f"{steps} -> {circle[-1]}")
    return faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    try:
        faults = check(root)
    except TableError as error:
        print(error, file=sys.stderr)
        return 2
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) break the layers of README.md's Layout table",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
