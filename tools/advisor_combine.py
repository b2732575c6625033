#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Combines the output of advisor_bench runs over parts of a deal range.

    tools/advisor_combine.py PART1.txt PART2.txt ...

Reads every "deal N score S [ms a,b,...]" line (a deal met twice counts once)
and prints the summary over all of them as the bench itself would:
    games N mean M sd S min A max B median-ms-per-move T max-ms-per-move U
"""
import math
import sys


def main(paths):
    scores = {}
    times = {}
    for path in paths:
        with open(path) as f:
            for line in f:
                words = line.split()
                if len(words) >= 4 and words[0] == "deal" and words[2] == "score":
                    deal = int(words[1])
                    scores[deal] = float(words[3])
                    times[deal] = ([float(t) for t in words[5].split(",")]
                                   if len(words) >= 6 and words[4] == "ms" else [])
    if not scores:
        sys.exit("no deal lines found")
    values = list(scores.values())
    n = len(values)
    mean = sum(values) / n
    sd = math.sqrt(sum((v - mean) ** 2 for v in values) / (n - 1)) if n > 1 else 0.0
    moves = sorted(t for deal in times.values() for t in deal)
    median = moves[len(moves) // 2] if moves else 0.0
    longest = moves[-1] if moves else 0.0
    first, last = min(scores), max(scores)
    missing = (last - first + 1) - n
    print(f"deals {first}-{last}" + (f" ({missing} missing)" if missing else ""))
    print(f"games {n} mean {mean:.2f} sd {sd:.2f} min {min(values):.0f} max {max(values):.0f} "
          f"median-ms-per-move {median:.1f} max-ms-per-move {longest:.1f}")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv[1:])
