#!/usr/bin/env bash
# run-setup-tests.sh <MantleworkSetup.exe> <setup_tests.exe> [gtest options]
# Installs silently into a fresh Wine prefix and checks that every help file
# the programs open is there and is a compiled help file whose pages chmls
# lists; then runs the setup tests in the same prefix. Uses the caller's X
# display when there is one.
set -euo pipefail
setup="$1" tests="$2"
shift 2
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine-session.sh"
prefix=$(mktemp -d /tmp/mw-setup-prefix.XXXXXX)
trap 'wine_session_stop; rm -rf "$prefix"' EXIT
wine_session_start "$prefix"

# /D= takes the rest of the command line unquoted: no blank in this folder.
mw_wine "$setup" /S '/D=C:\HelpCheck'
installed="$prefix/drive_c/HelpCheck"
status=0
for help in mw mwconfig mwconfig1 mwconfig2 mwconfig3 mwconfig4 mwconfig5; do
  listing=$(chmls list "$installed/$help.chm" 2>&1) || { echo "$help.chm: not a help file"; status=1; continue; }
  for page in /index.html /contents.hhc /help.css; do
    grep -q " $page\$" <<<"$listing" || { echo "$help.chm: no $page"; status=1; }
  done
done
[ "$status" = 0 ] && echo "help files: all seven present and valid"
[ -f "$installed/readme.txt" ] || { echo "readme.txt missing"; status=1; }

mw_wine "$tests" "$@" || status=1
exit "$status"
