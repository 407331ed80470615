# Sourced by ./run and ./test.
#   mw_build <build-dir> <arch> [cmake options...]: configures once, builds all.
#   mw_build_targets <build-dir> <arch> <log> <target>...: configures once
#     with the defaults, builds only the targets named, output to <log>.
mw_configure() {
  local dir="$1" arch="$2"
  # Cached objects are shared between checkouts of the repository.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake -DMW_ARCH="$arch" \
      -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  fi
}

mw_build() {
  local dir="$1" arch="$2"
  shift 2
  mw_configure "$dir" "$arch" "$@"
  cmake --build "$dir" -j"$(nproc)" -- --no-print-directory -s
}

mw_build_targets() {
  local dir="$1" arch="$2" log="$3"
  shift 3
  mkdir -p "$(dirname "$log")"
  if ! { mw_configure "$dir" "$arch" && cmake --build "$dir" -j"$(nproc)" --target "$@"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "The build failed; its whole output is in $log" >&2
    return 1
  fi
}
