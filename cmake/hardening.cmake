# Run-time protections, given to lending_options, and so to every target that
# links it (not GoogleTest built from its sources), after the flags of the one
# who builds: the flags below that the compiler or linker may refuse only
# where it accepts them.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
include(CheckPIESupported)

# Adds each compiler flag that the compiler accepts to lending_options. A warning
# counts as a refusal: clang only warns of a flag for another processor.
function(lending_compile_flags_if_accepted)
  set(CMAKE_REQUIRED_FLAGS -Werror)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "LENDING_CXX_ACCEPTS${flag}" accepted)
    check_cxx_compiler_flag(${flag} ${accepted})
    if(${accepted})
      target_compile_options(lending_options INTERFACE ${flag})
    endif()
  endforeach()
endfunction()

# Adds each linker flag that the linker accepts to lending_options. A linker
# warning counts as a refusal: mingw-w64's ld rejects -z, and others may only
# warn.
function(lending_link_flags_if_accepted)
  set(CMAKE_REQUIRED_LINK_OPTIONS -Wl,--fatal-warnings)
  foreach(flag IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "LENDING_LINKER_ACCEPTS${flag}" accepted)
    check_linker_flag(CXX ${flag} ${accepted})
    if(${accepted})
      target_link_options(lending_options INTERFACE ${flag})
    endif()
  endforeach()
endfunction()

# Optimised builds check the sizes of buffers handed to the C library; the
# sanitizers check more themselves, and unoptimised code cannot be checked.
# Flags that already choose a level (a distribution's) keep theirs; -U first,
# as a compiler may define the macro itself (Ubuntu's does) and a second
# definition warns.
if(NOT LENDING_SANITIZE AND NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  target_compile_options(lending_options INTERFACE
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()

# Bounds checks in libstdc++. libc++'s are left off: the libcxx preset ships
# nothing, and the asan preset catches reads out of bounds.
target_compile_definitions(lending_options INTERFACE _GLIBCXX_ASSERTIONS)

# Canaries on the stack, probes for large stack frames, and control-flow
# protection, which Debian 13's blhc requires on each compile line of a .deb.
lending_compile_flags_if_accepted(
  -fstack-protector-strong -fstack-clash-protection -fcf-protection
  -mbranch-protection=standard)
# mingw-w64 links the canaries' runtime, libssp, only when the flag is also
# given to the link.
if(LENDING_CXX_ACCEPTS_fstack_protector_strong)
  target_link_options(lending_options INTERFACE -fstack-protector-strong)
endif()

# Relocations resolved at start and then made read-only, and a stack that
# cannot hold code.
lending_link_flags_if_accepted(-Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)

# Position-independent programs, so that their code, too, loads at a random
# address: CMake adds the compiler's and the linker's flags for it to every
# target made after this. A Windows program already is one.
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Links TARGET statically, for a start-up without the dynamic loader's work:
# as a static PIE where the toolchain can, else as a plain static program
# (-static, which a toolchain without it refuses at the link).
# The flag goes with the libraries, after the -pie that CMake adds, since
# the compiler driver takes the last of -pie and -static-pie.
# cmake/check-program.cmake asks the C library itself which a program must be.
check_linker_flag(CXX -static-pie LENDING_LINKER_ACCEPTS_static_pie)
function(lending_link_statically target)
  if(LENDING_LINKER_ACCEPTS_static_pie AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    target_link_libraries(${target} PRIVATE -static-pie)
  else()
    target_link_libraries(${target} PRIVATE -static)
  endif()
endfunction()
