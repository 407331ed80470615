#!/usr/bin/env bash
# Builds logic/ and tests/logic natively with sanitizers and runs the tests,
# then runs each libFuzzer target (clang) for a few seconds over the readers
# of outside input. Called by ./test; MW_FUZZ_SECONDS=0 skips the fuzzing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="${MW_NATIVE_BUILD_DIR:-$root/build/native}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root/tests/native" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$build" -j"$(nproc)" -- --no-print-directory -s
"$build/logic_tests_native" --gtest_brief=1

# The corpus of outside files: beside the repository, else at /work/shared.
corpus="$root/../shared/corpus"
[ -d "$corpus" ] || corpus=/work/shared/corpus

seconds="${MW_FUZZ_SECONDS:-5}"
if [ "$seconds" = 0 ] || ! command -v clang++ >/dev/null; then exit 0; fi
logic_sources=$(find "$root/logic" -name '*.cpp' | sort)
for source in "$root"/tests/native/fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  binary="$build/$name"
  # Rebuilt only when it or the logic changed.
  if [ ! -x "$binary" ] || [ -n "$(find "$source" "$root/logic" -newer "$binary" -name '*.[ch]*' | head -n1)" ]; then
    # shellcheck disable=SC2086
    clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
      -I"$root" "$source" $logic_sources -lz -o "$binary"
  fi
  work="$build/$name-corpus"
  mkdir -p "$work"
  seeds=$(sed -n 's|^// seeds: ||p' "$source")
  seed_dirs=()
  for s in $seeds; do
    case "$s" in
      ../shared/corpus/*) s="$corpus/${s#../shared/corpus/}" ;;
      *) s="$root/$s" ;;
    esac
    [ -d "$s" ] && seed_dirs+=("$s")
  done
  "$binary" -max_total_time="$seconds" -print_final_stats=0 "$work" "${seed_dirs[@]}" >"$build/$name.log" 2>&1 ||
    { tail -n 40 "$build/$name.log"; echo "fuzzing $name found a fault (log: $build/$name.log)"; exit 1; }
  echo "fuzzed $name for ${seconds}s ($(find "$work" -type f | wc -l) inputs kept in $work)"
done
