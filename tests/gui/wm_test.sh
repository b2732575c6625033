#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window tests that need a real window manager: an X server of their
# own (Xvfb) with openbox on it.  Skipped (77) where either is missing.
#   wm_test.sh TEST_PROGRAM
set -u
if ! command -v xvfb-run >/dev/null || ! command -v openbox >/dev/null; then
  echo "xvfb-run or openbox is missing"
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Until the window manager has taken the screen.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$0" --gtest_filter="UnderAWindowManager.*"
  rc=$?
  kill "$wm"
  exit $rc' "$1"
