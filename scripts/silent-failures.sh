#!/usr/bin/env bash
# When every test that failed in the last ctest run of <build-dir> printed
# nothing at all, prints their names (space-separated); when any failed
# test printed something, prints nothing. Fails when the run left no log.
#   scripts/silent-failures.sh <build-dir>
set -euo pipefail
temp="$1/Testing/Temporary"
[ -f "$temp/LastTestsFailed.log" ] && [ -f "$temp/LastTest.log" ] || exit 1
failed=$(cut -d: -f2- "$temp/LastTestsFailed.log")
# LastTest.log holds each test's output between a dashed line after
# "Output:" and "<end of output>".
awk -v failed="$failed" '
  BEGIN { n = split(failed, list, "\n"); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
  /^Output:$/ { getline; reading = 1; printed = 0; next }
  reading && /^<end of output>$/ {
    reading = 0
    if (name in wanted) {
      if (printed) loud = 1
      else silent = silent (silent == "" ? "" : " ") name
    }
    next
  }
  reading && /[^[:space:]]/ { printed = 1 }
  END { if (!loud) print silent }
' "$temp/LastTest.log"
