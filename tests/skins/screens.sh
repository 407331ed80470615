#!/usr/bin/env bash
# Screenshots of the skin library's windows (see tests/tools/screens.sh).
exec "$(dirname "$0")/../tools/screens.sh" tests/skins/skins_screens.exe
