#!/usr/bin/env bash
# Screenshots of the skin library's windows (see tests/support/screens.sh).
exec "$(dirname "$0")/../support/screens.sh" tests/skins/skins_screens.exe
