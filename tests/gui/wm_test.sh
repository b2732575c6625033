#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests that need a real window manager: an X server of their
# own (Xvfb, through xserver.sh) with openbox on it.  Skipped (77) where a
# tool is missing (tools/deps.sh installs them all: xvfb, xauth, openbox,
# x11-utils).
#   wm_test.sh TEST_PROGRAM
# The tests start only once openbox has taken the screen; when it never does
# (it is tried twice), the run fails saying so instead of running the tests
# without it.
set -u

if [ "${1:-}" != --on-display ]; then
  for tool in Xvfb xauth mcookie openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is missing"
      exit 77
    fi
  done
  exec "$(dirname "$0")/xserver.sh" "-screen 0 1280x1024x24" "$0" --on-display "$1"
fi
program=$2

# Seconds one start of the window manager may take to take the screen (a
# loaded machine can be slow).
wait_seconds=${WM_TEST_WAIT_SECONDS:-20}
wm=

# The window manager has taken the screen: the root names its check window,
# and that window names itself (a window manager that has gone away leaves
# at most a stale name on the root).
wm_ready() {
  local id
  id=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null |
       sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$id" ] &&
    xprop -id "$id" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $id\$"
}

# Ends the window manager if it still runs; one already gone is no error.
stop_wm() {
  if [ -n "$wm" ]; then
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
  fi
  wm=
  return 0
}

# Starts openbox and waits until it has taken the screen; otherwise says why
# (it exited, or the time ran out) and returns false.
start_wm() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  local deadline=$((SECONDS + wait_seconds))
  while ((SECONDS < deadline)); do
    wm_ready && return 0
    if ! kill -0 "$wm" 2>/dev/null; then
      echo "wm_test: openbox exited before it took the screen" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "wm_test: openbox did not take the screen within ${wait_seconds}s" >&2
  return 1
}

if ! start_wm; then
  stop_wm
  echo "wm_test: starting openbox once more" >&2
  if ! start_wm; then
    stop_wm
    echo "wm_test: FAILED: the window manager (openbox) never took the screen" \
         "(tried twice); the window tests did not run" >&2
    exit 1
  fi
fi

QT_QPA_PLATFORM=xcb "$program" --gtest_filter="UnderAWindowManager.*"
rc=$?
if [ "$rc" -ne 0 ] && ! kill -0 "$wm" 2>/dev/null; then
  echo "wm_test: the window manager (openbox) went away during the tests" >&2
fi
stop_wm
exit "$rc"
