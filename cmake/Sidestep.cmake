# Shared build rules: warnings, sanitizers, and the helpers that every module and test folder uses.

set(SIDESTEP_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor)

if(SIDESTEP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Combined sources: a folder's files share one parse of their common headers and one copy of each
# template they use, which roughly halves a clean build. GCC's check that a header's class has no
# member of a file-local type misfires there: each .cpp is included once, by one combined source.
if(SIDESTEP_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${SIDESTEP_UNITY_BATCH})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND SIDESTEP_WARNINGS -Wno-subobject-linkage)
  endif()
endif()

# lld links the large test programs several times faster than the default linker.
if(NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld SIDESTEP_HAS_LLD)
  if(SIDESTEP_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Fuzzing builds every library with coverage instrumentation and the sanitizers, so the fuzz
# targets in fuzz/ find faults deep inside the engine too. Only clang has libFuzzer.
set(SIDESTEP_FUZZ_ENABLED OFF)
if(SIDESTEP_FUZZ)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(SIDESTEP_FUZZ_ENABLED ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  else()
    message(WARNING "SIDESTEP_FUZZ needs clang (CC=clang CXX=clang++); the fuzz targets are left out")
  endif()
endif()

# Precompiled headers: the standard library, the JSON library and GoogleTest are parsed once per
# build instead of once per file (most of a clean build's time otherwise).
set(SIDESTEP_PCH_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view>
  <unordered_map> <utility> <variant> <vector> <nlohmann/json.hpp>)
add_library(sidestep_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_compile_options(sidestep_pch PRIVATE ${SIDESTEP_WARNINGS})
target_precompile_headers(sidestep_pch PRIVATE ${SIDESTEP_PCH_HEADERS})

# Every module folder holds one library named sidestep_<folder>, built from its .cpp files.
# Header-only modules get an INTERFACE library.
function(sidestep_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(sidestep_${name} STATIC ${sources})
    target_include_directories(sidestep_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(sidestep_${name} PRIVATE ${SIDESTEP_WARNINGS})
    target_link_libraries(sidestep_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    if(SIDESTEP_PCH)
      target_precompile_headers(sidestep_${name} REUSE_FROM sidestep_pch)
    endif()
  else()
    add_library(sidestep_${name} INTERFACE)
    target_include_directories(sidestep_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(sidestep_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Extra flags for the test programs' own sources (and their precompiled header): the test bodies
# cost most of a clean build and little of a run, which the libraries under test spend. The release
# tree compiles them at -O1; the sanitizer tree at -O0 and uninstrumented, the game's libraries and
# programs that the tests drive being the code the sanitizers watch.
set(SIDESTEP_TEST_FLAGS "" CACHE STRING "Extra compile flags for the test programs' own sources (a list)")

# Every test folder becomes one test program, sidestep_<name>_tests, registered with CTest.
function(sidestep_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(sidestep_${name}_tests ${sources})
  target_compile_options(sidestep_${name}_tests PRIVATE ${SIDESTEP_WARNINGS} ${SIDESTEP_TEST_FLAGS})
  target_include_directories(sidestep_${name}_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(sidestep_${name}_tests PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  if(SIDESTEP_PCH)
    target_precompile_headers(sidestep_${name}_tests REUSE_FROM sidestep_test_pch)
  endif()
  add_test(NAME ${name} COMMAND sidestep_${name}_tests --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "SIDESTEP_SOURCE_DIR=${PROJECT_SOURCE_DIR};SIDESTEP_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# The test programs' precompiled header adds GoogleTest; it is made with the test programs' flags.
if(SIDESTEP_TESTS)
  add_library(sidestep_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
  target_compile_options(sidestep_test_pch PRIVATE ${SIDESTEP_WARNINGS} ${SIDESTEP_TEST_FLAGS})
  target_link_libraries(sidestep_test_pch PRIVATE GTest::gmock)
  target_precompile_headers(sidestep_test_pch PRIVATE ${SIDESTEP_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
endif()

# Every benchmark source becomes one program, sidestep_bench_<file stem>.
function(sidestep_benchmark source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  get_filename_component(stem ${source} NAME_WE)
  add_executable(sidestep_bench_${stem} ${source})
  target_compile_options(sidestep_bench_${stem} PRIVATE ${SIDESTEP_WARNINGS})
  target_include_directories(sidestep_bench_${stem} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(sidestep_bench_${stem} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
endfunction()

# Adds each listed sub-folder that already holds a CMakeLists.txt, so modules land one at a time.
function(sidestep_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
