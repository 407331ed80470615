#!/usr/bin/env bash
# Runs every benchmark of a built tree ($MW_BUILD_DIR, default
# build/x86_64) under Wine in a throw-away prefix and prints their figures.
# Ratios compare with a baseline measured in the same run; absolute times
# on shared machines are noise.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/wine-session.sh
build="${MW_BUILD_DIR:-build/x86_64}"
prefix=$(mktemp -d /tmp/mw-bench-prefix.XXXXXX)
trap 'wine_session_stop; rm -rf "$prefix"' EXIT
wine_session_start "$prefix"
for program in "$build"/bench/bench_*.exe; do
  echo "== $(basename "$program" .exe)"
  mw_wine "$program" </dev/null
done
echo "== zip_extract"
MW_BUILD_DIR="$build" bench/zip/zip_extract.sh
