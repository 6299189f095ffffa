# Builds with clang++ against LLVM's libc++ (Debian packages clang,
# libc++-dev and libc++abi-dev), the standard library of macOS and FreeBSD,
# instead of GCC's libstdc++.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)

# libc++'s names live in std::__1; the check of the program looks for them in
# its own code.
set(LENDING_STDLIB_NAMESPACE "std::__1::")
