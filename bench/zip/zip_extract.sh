#!/usr/bin/env bash
# Extraction of a large archive (about 50 MB in a few hundred members) by our
# reader natively and under Wine, against Info-ZIP `unzip -o -q` and
# `bsdtar -xf` on the same archive in the same run. Prints medians and the
# ratios to unzip. Needs a Wine session (bench/run.sh starts one) and the
# built zip_extract_wine.exe.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${MW_BUILD_DIR:-$root/build/x86_64}"
runs="${MW_BENCH_RUNS:-5}"
work=$(mktemp -d /tmp/mw-zip-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

python3 - "$work/big.zip" <<'PY'
import random, sys, zipfile
rng = random.Random(7)
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for i in range(120):  # title-bar pictures: gradients, deflate well
        row = bytes((x * 7 + i) % 256 for x in range(1200))
        z.writestr(f"pictures/set{i % 6}/top{i}.bmp", b"BM" + row * 300)
    for i in range(120):  # already compressed data
        z.writestr(f"sounds/click{i}.wav", rng.randbytes(60000))
    for i in range(120):  # descriptions and notes
        z.writestr(f"text/notes{i}.txt", ("line %d of the notes\r\n" % i).encode() * 1000)
PY

g++ -O2 -std=c++17 -I"$root" "$root/bench/zip/ZipExtractNative.cpp" "$root"/logic/zip/*.cpp -lz -o "$work/zip_extract_native"

# Median milliseconds of `runs` runs of a command, including its start.
median_ms() {
  local times=()
  for _ in $(seq "$runs"); do
    rm -rf "$work/out" && mkdir -p "$work/out"
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)]/1000}'
}

unzip_ms=$(median_ms unzip -o -q "$work/big.zip" -d "$work/out")
bsdtar_ms=$(median_ms bsdtar -xf "$work/big.zip" -C "$work/out")
native_ms=$("$work/zip_extract_native" "$work/big.zip" "$work/out" "$runs")
mkdir -p "$work/install"
wine_ms=$(/usr/lib/wine/wine64 "$build/bench/zip_extract_wine.exe" "Z:$work/big.zip" "Z:$work/install" "$runs" | tr -d '\r')

size=$(stat -c %s "$work/big.zip")
unpacked=$(unzip -l "$work/big.zip" | tail -n1 | awk '{print $1}')
echo "archive: $((size / 1048576)) MiB, $((unpacked / 1048576)) MiB unpacked, 360 members; medians of $runs runs"
awk -v u="$unzip_ms" -v b="$bsdtar_ms" -v n="$native_ms" -v w="$wine_ms" 'BEGIN {
  printf "  unzip -o -q (native)            %8.1f ms  1.00 x unzip\n", u
  printf "  bsdtar -xf (native)             %8.1f ms  %.2f x unzip\n", b, b / u
  printf "  our reader, native              %8.1f ms  %.2f x unzip\n", n, n / u
  printf "  our installer unpack, Wine      %8.1f ms  %.2f x unzip\n", w, w / u
}'
