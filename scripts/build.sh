# Sourced by ./run and ./test.
#   mw_build <build-dir> <arch> [cmake options...]: configures once, builds.
mw_build() {
  local dir="$1" arch="$2"
  # Cached objects are shared between checkouts of the repository.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw.cmake -DMW_ARCH="$arch" \
      -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  fi
  cmake --build "$dir" -j"$(nproc)" -- --no-print-directory -s
}
