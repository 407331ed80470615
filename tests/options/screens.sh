#!/usr/bin/env bash
# Screenshots of the engine options' windows (see tests/tools/screens.sh).
exec "$(dirname "$0")/../tools/screens.sh" tests/options/options_screens.exe
