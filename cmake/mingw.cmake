# Cross-compiles Windows programs with MinGW-w64 (posix threads, for
# std::thread) and runs them through Wine, so ctest executes the Windows test
# programs. MW_ARCH selects the target: i686 is the product's target; x86_64
# is what runs here, because this machine's kernel refuses 32-bit code and
# with it the 32-bit Wine loader.
set(MW_ARCH "x86_64" CACHE STRING "i686 or x86_64")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${MW_ARCH})
set(MW_TRIPLE ${MW_ARCH}-w64-mingw32)
set(CMAKE_C_COMPILER ${MW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
if(MW_ARCH STREQUAL "x86_64")
  set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
# A compiler cache, when the machine has one, makes rebuilds in other
# checkouts of the same sources cheap; builds without it are unchanged.
find_program(MW_CCACHE ccache)
if(MW_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${MW_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${MW_CCACHE})
endif()
