# Shared build rules. Folders list their sources by globbing so that adding a class
# file needs no edit of a central list.

# Warnings are errors in our own scripts and CI (AERODUX_WERROR, set by scripts/build.sh),
# but not in a plain configure: a newer compiler's new or false warning must not stop a
# user's build.
set(AERODUX_WARNINGS -Wall -Wextra -Wpedantic)
if(AERODUX_WERROR)
  list(APPEND AERODUX_WARNINGS -Werror)
endif()
list(APPEND AERODUX_WARNINGS -Wno-unused-parameter)
# GCC 12 at -O3 (and -Os) reports a false -Wrestrict inside std::string wherever a
# literal is put before a temporary string ("S" + FormatNumber(...)): it takes the
# inlined prepend for a copy between overlapping ranges, which it never is. Silenced for
# those optimisation levels of that compiler only, so every other build keeps the check.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND AERODUX_WARNINGS $<$<CONFIG:Release,MinSizeRel>:-Wno-restrict>)
endif()

# Applies the project's warnings (as errors when AERODUX_WERROR is on) to a target of our
# own code.
function(aerodux_warnings target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE ${AERODUX_WARNINGS})
endfunction()

# Code that ends up in the module, which must stay unloadable: no symbol of it may be
# bound process-wide unique, since such a symbol pins the library in the process and
# freeing it would then not unmake its load-time objects.
function(aerodux_unloadable target)
  target_compile_options(${target} PRIVATE -fno-gnu-unique)
endfunction()

# aerodux_platform_library(<name> STATIC|SHARED [DEPS ...])
# Builds platform/<name> from the .cpp files in its folder; a folder with no sources yet
# becomes an interface library so that dependants can name it already. Static stand-ins
# are linked into the module, so they are built unloadable.
function(aerodux_platform_library name kind)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target platform_${name})
  if(sources)
    add_library(${target} ${kind} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    aerodux_warnings(${target})
    if(kind STREQUAL "STATIC")
      aerodux_unloadable(${target})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  add_library(platform::${name} ALIAS ${target})
endfunction()
