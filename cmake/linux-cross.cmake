# Cross-builds for another Linux architecture with Debian's g++-TRIPLE and
# runs what it builds under qemu-user. The preset sets LENDING_CROSS_TRIPLE,
# such as aarch64-linux-gnu: its first word is CMake's and qemu's processor.
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${LENDING_CROSS_TRIPLE})
# Checks run in projects of their own, which read this file again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LENDING_CROSS_TRIPLE)

set(CMAKE_C_COMPILER ${LENDING_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${LENDING_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${LENDING_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests and test discovery run under qemu, with the cross compiler's
# libraries as the target's.
set(CMAKE_CROSSCOMPILING_EMULATOR
    /usr/bin/qemu-${CMAKE_SYSTEM_PROCESSOR} -L /usr/${LENDING_CROSS_TRIPLE})
