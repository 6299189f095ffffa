# Fails unless PROGRAM, as FACTS (the build's program-facts.cmake) describes
# it, keeps these protections of cmake/hardening.cmake:
#
# - Its own code checks its stack canaries: it calls the stack protector's
#   failure handler.
# - ELF: relocations read-only after start (GNU_RELRO) and a stack that cannot
#   hold code (GNU_STACK without E). A dynamic program is a PIE (type DYN with
#   an interpreter) bound at start (BIND_NOW). A static one is a static PIE
#   (type DYN, no interpreter, BIND_NOW) wherever the C library has the start
#   file for one, rcrt1.o, else a plain static program (type EXEC).
# - PE: a random base with high entropy and a stack that cannot hold code
#   (DllCharacteristics HIGH_ENTROPY_VA, DYNAMIC_BASE and NX_COMPAT), and,
#   linked statically, no DLL beside Windows's own.
# - A program built against libc++ holds libc++'s names.
cmake_minimum_required(VERSION 3.25)
include(${FACTS})

set(failures "")
# Adds MESSAGE to the failures unless CONDITION holds: expect(MESSAGE CONDITION...)
function(expect message)
  if(NOT (${ARGN}))
    set(failures "${failures}\n  ${message}" PARENT_SCOPE)
  endif()
endfunction()

# Sets VARIABLE to what COMMAND prints on standard output; fails if it fails.
function(output_of variable)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot run ${ARGN}: ${failed}")
  endif()
  set(${variable} "${out}" PARENT_SCOPE)
endfunction()

# The program's own code: in a dynamic program, what it imports from the
# libraries, whatever link-time optimisation made of its object files; in a
# static one, which holds the libraries' code too, its object files.
if(LINK STREQUAL "dynamic")
  output_of(symbols ${NM} -C -D "${PROGRAM}")
else()
  output_of(symbols ${NM} -C ${OBJECTS})
endif()
expect("its own code checks no stack canary" symbols MATCHES "__stack_chk_fail")
if(STDLIB_NAMESPACE)
  string(FIND "${symbols}" "${STDLIB_NAMESPACE}" found)
  expect("its own code uses no ${STDLIB_NAMESPACE}" NOT found EQUAL -1)
endif()

if(FORMAT STREQUAL "ELF")
  output_of(headers ${READELF} -hldW "${PROGRAM}")
  expect("relocations stay writable (no GNU_RELRO)" headers MATCHES " GNU_RELRO ")
  expect("the stack can hold code" headers MATCHES " GNU_STACK [^\n]* RW  ")
  set(interpreter OFF)
  if(headers MATCHES " INTERP ")
    set(interpreter ON)
  endif()
  set(bound_at_start OFF)
  if(headers MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW")
    set(bound_at_start ON)
  endif()
  if(LINK STREQUAL "static")
    output_of(start_file ${COMPILER} -print-file-name=rcrt1.o)
    string(STRIP "${start_file}" start_file)
    expect("a static program has an interpreter" NOT interpreter)
    if(IS_ABSOLUTE "${start_file}")
      expect("not a static PIE (type DYN)" headers MATCHES "Type: +DYN ")
      expect("not bound at start (BIND_NOW)" bound_at_start)
    else()
      expect("not a plain static program (type EXEC)" headers MATCHES "Type: +EXEC ")
    endif()
  else()
    expect("not a PIE (type DYN)" headers MATCHES "Type: +DYN ")
    expect("no interpreter: not dynamically linked" interpreter)
    expect("not bound at start (BIND_NOW)" bound_at_start)
  endif()
elseif(FORMAT STREQUAL "PE")
  output_of(headers ${OBJDUMP} -p "${PROGRAM}")
  string(REGEX MATCH "\nDllCharacteristics[ \t]+([0-9a-fA-F]+)" ignored "${headers}")
  # HIGH_ENTROPY_VA, DYNAMIC_BASE and NX_COMPAT: 0x20 + 0x40 + 0x100.
  math(EXPR missing "(0x0${CMAKE_MATCH_1} & 0x160) ^ 0x160")
  expect("DllCharacteristics lack HIGH_ENTROPY_VA, DYNAMIC_BASE or NX_COMPAT"
         missing EQUAL 0)
  if(LINK STREQUAL "static")
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    list(SORT imports)
    # ADVAPI32 gives the stack protector its random canary.
    set(windows_own
        "DLL Name: ADVAPI32.dll;DLL Name: KERNEL32.dll;DLL Name: msvcrt.dll")
    expect("imports ${imports}, not only Windows's own DLLs"
           imports STREQUAL windows_own)
  endif()
else()
  string(APPEND failures "\n  no checks for programs of the format '${FORMAT}'")
endif()

if(failures)
  message(FATAL_ERROR "${PROGRAM} fails its checks:${failures}")
endif()
message(STATUS "${PROGRAM} keeps its protections")
