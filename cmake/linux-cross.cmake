# Cross-builds for another Linux architecture with Debian's cross compiler
# (package g++-<triple>) and runs what it builds under qemu-user (package
# qemu-user). The preset names the target in two cache variables:
# LENDING_CROSS_TRIPLE, the compiler's prefix such as aarch64-linux-gnu, and
# CMAKE_SYSTEM_PROCESSOR, as `uname -m` says it there, such as aarch64.
set(CMAKE_SYSTEM_NAME Linux)
# Checks run in projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LENDING_CROSS_TRIPLE)

set(CMAKE_C_COMPILER ${LENDING_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LENDING_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${LENDING_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and test discovery run under qemu, named after the triple's processor,
# but for 32-bit x86 and ARM, named after their family, and POWER, which qemu
# calls ppc. It starts static programs with no library path, so the presets
# link the tests statically too.
string(REGEX REPLACE "-.*" "" qemu_target ${LENDING_CROSS_TRIPLE})
string(REGEX REPLACE "^i.86$" "i386" qemu_target ${qemu_target})
string(REGEX REPLACE "^arm(v.*)?$" "arm" qemu_target ${qemu_target})
string(REGEX REPLACE "^powerpc" "ppc" qemu_target ${qemu_target})
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-${qemu_target})
