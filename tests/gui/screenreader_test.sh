#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads and plays the program as a screen reader does: through AT-SPI, on an
# X server (Xvfb, through xserver.sh) and a session bus of the test's own,
# with the accessibility bus started as a desktop starts it.  Skipped (77)
# where a tool is missing (tools/deps.sh installs them all: xvfb, xauth, dbus,
# at-spi2-core, python3-pyatspi).
#   screenreader_test.sh PROGRAM
set -u
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" != --on-display ]; then
  for tool in Xvfb xauth mcookie dbus-run-session "$launcher" "$python"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is missing"
      exit 77
    fi
  done
  if ! "$python" -c 'import pyatspi' 2>/dev/null; then
    echo "python3-pyatspi is missing"
    exit 77
  fi
  exec "$here/xserver.sh" "-screen 0 1280x1024x24" dbus-run-session -- "$0" --on-display "$1"
fi

"$launcher" --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null' EXIT
config=$(mktemp -d)
trap 'kill "$bus" 2>/dev/null; rm -rf "$config"' EXIT
# The program is read as a desktop with a screen reader on reads it, in
# English whatever the machine's language.
XDG_CONFIG_HOME=$config QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb \
  LANGUAGE= LC_ALL=C.UTF-8 LANG=C.UTF-8 \
  "$python" "$here/screenreader_test.py" "$2"
