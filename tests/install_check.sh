#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, as a packager would, and checks
# what the desktop needs: the program, its help files, the manual pages, the
# desktop entry and the software centres' metainfo, the last two passing
# their validators (which are told not to use the network).
#   tests/install_check.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=$stage/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in bin/tressalo share/tressalo/Tressalo.hlp share/man/man6/tressalo.6 \
  share/tressalo/Tressalo.de.hlp share/tressalo/Tressalo.fr.hlp \
  share/man/de/man6/tressalo.6 share/man/fr/man6/tressalo.6 \
  share/applications/tressalo.desktop share/metainfo/com.example.tressalo.metainfo.xml \
  share/icons/hicolor/48x48/apps/tressalo.png share/icons/hicolor/256x256/apps/tressalo.png \
  lib/tressalo/libtressalo_audio.so; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done

desktop-file-validate "$prefix/share/applications/tressalo.desktop" || status=1
# The metainfo, its desktop entry and icon as one installed tree.
appstreamcli validate-tree --no-net "$stage" || status=1
# The manual pages read without a complaint from the formatter.
for page in "$prefix"/share/man/man6/tressalo.6 "$prefix"/share/man/*/man6/tressalo.6; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "${page#"$prefix"/}: $warnings"; status=1; }
done
# Nothing but programs goes into bin/.
for file in "$prefix"/bin/*; do
  [ -x "$file" ] && [ -f "$file" ] || { echo "not a program in bin/: ${file#"$prefix"/}"; status=1; }
done
exit $status
