# One shared library per folder of engine/ and game/, so that a folder builds and is tested on its
# own. Components register themselves from static initialisers; a shared library runs all of its
# initialisers when it loads, where a static archive would let the linker drop them.
function(fleetline_module name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    # A folder with headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} SHARED ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  # Nothing reads <name>_EXPORTS (every symbol is visible), and a define of its own per module
  # would keep the modules from sharing one precompiled header.
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  fleetline_precompile(${name} ${ARGN})
endfunction()

# Precompiled headers: the library headers most files read are parsed once per build, not once per
# file. engine_core builds them for the modules without SDL, engine_input for those with it (SDL's
# flags define _REENTRANT, and a header precompiled without a define serves no file with it),
# test_support for the tests, engine_physics its own with Bullet's; every other target reuses the
# one whose flags it shares. FLEETLINE_PCH=OFF (the fuzz
# build) compiles without them, so a file that forgets an include still shows it there. Under
# ccache they are off by default: the cache already skips unchanged files, and it would refuse to
# cache (and share between checkouts) files compiled against a precompiled header.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(fleetline_pch_default OFF)
else()
  set(fleetline_pch_default ON)
endif()
option(FLEETLINE_PCH "Precompile the heavy library headers" ${fleetline_pch_default})
set(fleetline_common_headers <algorithm> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <utility> <variant> <vector> <glm/mat4x4.hpp> <glm/gtc/quaternion.hpp>)
set(fleetline_pch_host_engine_core ${fleetline_common_headers})
set(fleetline_pch_host_engine_input ${fleetline_common_headers})
set(fleetline_pch_host_engine_physics ${fleetline_common_headers} <btBulletDynamicsCommon.h>)
set(fleetline_pch_host_test_support ${fleetline_common_headers} <gtest/gtest.h> <gmock/gmock.h>)

# fleetline_precompile(target [what it links...])
function(fleetline_precompile target)
  if(NOT FLEETLINE_PCH OR target STREQUAL "engine_math")
    return()
  endif()
  if(DEFINED fleetline_pch_host_${target})
    target_precompile_headers(${target} PRIVATE ${fleetline_pch_host_${target}})
    return()
  endif()
  set(with_sdl engine PkgConfig::SDL2 engine_input engine_audio engine_render engine_ui engine_app)
  foreach(dependency IN LISTS ARGN)
    if(dependency IN_LIST with_sdl OR dependency MATCHES "^game_")
      target_precompile_headers(${target} REUSE_FROM engine_input)
      return()
    endif()
  endforeach()
  target_precompile_headers(${target} REUSE_FROM engine_core)
endfunction()

# A library of libraries (engine, game).
function(fleetline_bundle name)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

# Modules may hold nothing but registrations that the target never calls by name: keep them all.
function(fleetline_link_modules target)
  target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# A test executable for one folder of tests/, registered with ctest test by test.
function(fleetline_test name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE test_support GTest::gmock)
  fleetline_link_modules(${name} ${ARGN})
  if(FLEETLINE_PCH)
    target_precompile_headers(${name} REUSE_FROM test_support)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "FLEETLINE_CONTENT=${PROJECT_SOURCE_DIR}/data")
endfunction()
