# Shared build rules. Folders list their sources by globbing so that adding a class
# file needs no edit of a central list.

set(AERODUX_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter)

# Applies the project's warnings (as errors) to a target of our own code.
function(aerodux_warnings target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE ${AERODUX_WARNINGS})
endfunction()

# aerodux_platform_library(<name> STATIC|SHARED [DEPS ...])
# Builds platform/<name> from the .cpp files in its folder; a folder with no sources yet
# becomes an interface library so that dependants can name it already.
function(aerodux_platform_library name kind)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target platform_${name})
  if(sources)
    add_library(${target} ${kind} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    aerodux_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  add_library(platform::${name} ALIAS ${target})
endfunction()
