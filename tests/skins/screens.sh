#!/usr/bin/env bash
# Screenshots of the skin library's windows as PNG files in
# $MW_BUILD_DIR/screens (default build/x86_64/screens). Needs a built tree.
exec "$(dirname "$0")/../tools/screens.sh" tests/skins/skins_screens.exe
