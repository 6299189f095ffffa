# Run-time protections for every program of the project, as distributions
# build theirs: given to lending_options, so that every target gets them, and
# each only where this compiler and linker accept it.
#
# A program links statically when its LENDING_STATIC_LINK property is true:
# as a static PIE where the toolchain can, else as a plain static program, and
# dynamically where it cannot link statically at all. Every other program is a
# PIE.

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# Adds each compiler flag that the compiler accepts to every target. A warning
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

# Adds each linker flag that the linker accepts to every program.
function(lending_link_flags_if_accepted)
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
if(NOT LENDING_SANITIZE)
  target_compile_options(lending_options INTERFACE
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
endif()

# Bounds checks in the C++ standard library: libstdc++'s assertions, and
# libc++'s hardening mode (libc++ 18 on) or its basic assertions (libc++ 14).
target_compile_definitions(lending_options INTERFACE _GLIBCXX_ASSERTIONS)
check_cxx_source_compiles([[
#include <cstddef>
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION < 180000
#error "not libc++ 18 or later"
#endif
int main() {}]] LENDING_LIBCXX_HAS_HARDENING_MODES)
check_cxx_source_compiles([[
#include <cstddef>
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 15000
#error "not libc++ 14 or earlier"
#endif
int main() {}]] LENDING_LIBCXX_HAS_DEBUG_LEVELS)
if(LENDING_LIBCXX_HAS_HARDENING_MODES)
  target_compile_definitions(lending_options INTERFACE
    _LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST)
elseif(LENDING_LIBCXX_HAS_DEBUG_LEVELS)
  target_compile_definitions(lending_options INTERFACE _LIBCPP_DEBUG=0)
endif()

# Canaries on the stack, probes for large stack frames, and control-flow
# protection where the processor has it (x86's CET, ARM's branch protection).
lending_compile_flags_if_accepted(
  -fstack-protector-strong -fstack-clash-protection -fcf-protection=full
  -mbranch-protection=standard)
# mingw-w64 links the canaries' runtime, libssp, only when the flag is also
# given to the link.
if(LENDING_CXX_ACCEPTS_fstack_protector_strong)
  target_link_options(lending_options INTERFACE -fstack-protector-strong)
endif()

# Relocations resolved at start and then made read-only, and a stack that
# cannot hold code. A linker warning counts as a refusal here: mingw-w64's ld
# rejects -z, and others may only warn.
set(CMAKE_REQUIRED_LINK_OPTIONS -Wl,--fatal-warnings)
lending_link_flags_if_accepted(-Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# Position-independent programs, so that their code, too, loads at a random
# address. Only ELF needs asking for it: a Windows program already is one.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  lending_compile_flags_if_accepted(-fPIE)
  check_linker_flag(CXX -pie LENDING_LINKER_ACCEPTS_pie)
  check_linker_flag(CXX -static-pie LENDING_LINKER_ACCEPTS_static_pie)
endif()
set(dynamic_link "")
if(LENDING_CXX_ACCEPTS_fPIE AND LENDING_LINKER_ACCEPTS_pie)
  set(dynamic_link -pie)
endif()
check_linker_flag(CXX -static LENDING_LINKER_ACCEPTS_static)
set(static_link ${dynamic_link})
if(LENDING_CXX_ACCEPTS_fPIE AND LENDING_LINKER_ACCEPTS_static_pie)
  set(static_link -static-pie)
elseif(LENDING_LINKER_ACCEPTS_static)
  set(static_link -static)
endif()
target_link_options(lending_options INTERFACE
  "$<IF:$<BOOL:$<TARGET_PROPERTY:LENDING_STATIC_LINK>>,${static_link},${dynamic_link}>")
