#!/usr/bin/env bash
# Screenshots of the Backgrounds and Per Application pages and their
# dialogs (see tests/support/screens.sh).
exec "$(dirname "$0")/../support/screens.sh" tests/backgrounds/options_screens.exe
