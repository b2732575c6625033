#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server (Xvfb) of its own, and ends the server after.
# The server picks a free display itself (-displayfd) and names it once it
# takes connections, so tests run side by side never share or race for a
# display number, as a guess at a free number from outside can.
#   xserver.sh "SERVER ARGS" COMMAND [ARGS...]
# Exits with the command's status; 1 when no server could be started.
set -u
server_args=$1
shift

dir=$(mktemp -d)
server=
clean_up() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap clean_up EXIT

# Only a client with the cookie may connect: the server reads it at start
# under any display name, the command finds it under the display's own.
cookie=$(mcookie)
auth=$dir/Xauthority
touch "$auth"
xauth -q -f "$auth" add :0 . "$cookie"

mkfifo "$dir/display"
# shellcheck disable=SC2086  # the server's arguments are words
Xvfb -displayfd 3 $server_args -nolisten tcp -auth "$auth" 3>"$dir/display" \
  >"$dir/server.log" 2>&1 &
server=$!
display=
read -r -t 30 display <"$dir/display"
if ! [[ $display =~ ^[0-9]+$ ]]; then
  echo "xserver: Xvfb did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
xauth -q -f "$auth" add ":$display" . "$cookie"

DISPLAY=:$display XAUTHORITY=$auth "$@"
