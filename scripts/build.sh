# Sourced by ./run and ./test.
#   mw_build <build-dir> <arch> [cmake options...]: configures once, builds.
mw_build() {
  local dir="$1" arch="$2"
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake -DMW_ARCH="$arch" \
      -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  fi
  cmake --build "$dir" -j"$(nproc)" -- --no-print-directory -s
}
