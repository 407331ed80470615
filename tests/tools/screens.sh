#!/usr/bin/env bash
# Runs a screenshot program of a built tree and converts what it saved to
# PNG files in $MW_BUILD_DIR/screens (default build/x86_64/screens), in its
# own throw-away Wine prefix under Xvfb.
#   tests/tools/screens.sh <program, relative to the build tree>
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/wine-session.sh
build="${MW_BUILD_DIR:-build/x86_64}"
out="$build/screens"
mkdir -p "$out"
prefix=$(mktemp -d /tmp/mw-screens-prefix.XXXXXX)
trap 'wine_session_stop; rm -rf "$prefix"' EXIT
wine_session_start "$prefix"
mw_wine "$build/$1" "$(mw_wine winepath -w "$out" 2>/dev/null | tr -d '\r')" </dev/null
for bmp in "$out"/*.bmp; do convert "$bmp" "${bmp%.bmp}.png" && rm -f "$bmp"; done
ls "$out"/*.png
