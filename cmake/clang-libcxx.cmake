# Builds with clang++ against LLVM's libc++ (Debian packages clang,
# libc++-14-dev and libc++abi-14-dev), the standard library of macOS and
# FreeBSD, instead of GCC's libstdc++.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
