# Fails unless PROGRAM, as FACTS (the build's program-facts.cmake) describes
# it, holds no build path and keeps the protections of cmake/hardening.cmake
# that can be read off it; each expect() below names one. LINK is dynamic,
# static-pie or static.
cmake_minimum_required(VERSION 3.25)
include(${FACTS})

set(failures "")
# Adds MESSAGE to the failures unless CONDITION holds: expect(MESSAGE CONDITION...)
function(expect message)
  if(NOT (${ARGN}))
    set(failures "${failures}\n  ${message}" PARENT_SCOPE)
  endif()
endfunction()

# The program's own code: what a dynamic program imports, whatever link-time
# optimisation made of its objects; for a static one, which holds the
# libraries' code too, its objects.
if(LINK STREQUAL "dynamic")
  execute_process(COMMAND ${NM} -C -D "${PROGRAM}" OUTPUT_VARIABLE symbols
                  COMMAND_ERROR_IS_FATAL ANY)
else()
  execute_process(COMMAND ${NM} -C ${OBJECTS} OUTPUT_VARIABLE symbols
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
expect("its own code checks no stack canary" symbols MATCHES "__stack_chk_fail")
if(STDLIB_NAMESPACE)
  string(FIND "${symbols}" "${STDLIB_NAMESPACE}" found)
  expect("its own code uses no ${STDLIB_NAMESPACE}" NOT found EQUAL -1)
endif()

# The sanitizers write the sources' paths into their checks, whatever
# -ffile-prefix-map says; a sanitized program ships nowhere. The source
# folder holds every preset's build tree; read as UTF-8, a path with letters
# beyond ASCII is not split.
if(NOT SANITIZED)
  file(STRINGS "${PROGRAM}" strings ENCODING UTF-8)
  string(FIND "${strings}" "${SOURCE_DIR}" found)
  expect("holds the build path ${SOURCE_DIR}" found EQUAL -1)
endif()

if(FORMAT STREQUAL "ELF")
  execute_process(COMMAND ${READELF} -hldW "${PROGRAM}" OUTPUT_VARIABLE headers
                  COMMAND_ERROR_IS_FATAL ANY)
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
  if(LINK STREQUAL "dynamic")
    expect("not a PIE (type DYN)" headers MATCHES "Type: +DYN ")
    expect("no interpreter: not dynamically linked" interpreter)
    expect("not bound at start (BIND_NOW)" bound_at_start)
  else()
    expect("a static program has an interpreter" NOT interpreter)
    if(LINK STREQUAL "static-pie")
      expect("not a static PIE (type DYN)" headers MATCHES "Type: +DYN ")
      expect("not bound at start (BIND_NOW)" bound_at_start)
    else()
      expect("not a plain static program (type EXEC)" headers MATCHES "Type: +EXEC ")
    endif()
  endif()
elseif(FORMAT STREQUAL "PE")
  execute_process(COMMAND ${OBJDUMP} -p "${PROGRAM}" OUTPUT_VARIABLE headers
                  COMMAND_ERROR_IS_FATAL ANY)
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
