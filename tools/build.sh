#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds one build folder: tools/build.sh DIR [cmake options...]
# Our own builds make warnings errors; later options (such as
# -DCMAKE_BUILD_TYPE=Release) override the defaults here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
launcher=()
# A compiler cache, where the machine has one, makes rebuilds of other
# checkouts cheap; CI has none and builds from scratch.
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/$dir" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRESSALO_WERROR=ON "$@" >/dev/null
cmake --build "$root/$dir" -j "$(nproc)"
