#!/usr/bin/env bash
# Screenshots of the Backgrounds and Per Application pages and their
# dialogs (see tests/tools/screens.sh).
exec "$(dirname "$0")/../tools/screens.sh" tests/backgrounds/backgrounds_screens.exe
