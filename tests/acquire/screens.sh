#!/usr/bin/env bash
# Screenshots of the install-from-web and download dialogs as PNG files in
# $MW_BUILD_DIR/screens (default build/x86_64/screens). Needs a built tree;
# runs in its own throw-away Wine prefix under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/wine-session.sh
build="${MW_BUILD_DIR:-build/x86_64}"
out="$build/screens"
mkdir -p "$out"
prefix=$(mktemp -d /tmp/mw-screens-prefix.XXXXXX)
trap 'wine_session_stop; rm -rf "$prefix"' EXIT
wine_session_start "$prefix"
mw_wine "$build/tests/acquire/acquire_screens.exe" "$(mw_wine winepath -w "$out" 2>/dev/null | tr -d '\r')" </dev/null
for bmp in "$out"/*.bmp; do convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"; done
ls "$out"/*.png
