#!/usr/bin/env bash
# Screenshots of the install-from-web and download dialogs as PNG files in
# $MW_BUILD_DIR/screens (default build/x86_64/screens). Needs a built tree.
exec "$(dirname "$0")/../tools/screens.sh" tests/acquire/acquire_screens.exe
