# One place that turns folders into targets, so that nobody keeps lists of sources by hand.

# bl_library(NAME DIR...): a static library of every .cpp below the given folders
# (app/main is left out: it holds the executable's entry point).
function(bl_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/app/main/")
  if(NOT sources)
    file(WRITE "${CMAKE_BINARY_DIR}/${name}_empty.cpp" "")
    set(sources "${CMAKE_BINARY_DIR}/${name}_empty.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# bl_tests(DIR): one GoogleTest program of every .cpp below DIR, each test registered with CTest.
function(bl_tests dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  add_executable(bl_tests ${sources})
  target_link_libraries(bl_tests PRIVATE blapp GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(bl_tests PRIVATE
    BL_TEST_DIR="${CMAKE_SOURCE_DIR}/${dir}"
    BL_BINARY="$<TARGET_FILE:bytelounge>")
  add_dependencies(bl_tests bytelounge)
  gtest_discover_tests(bl_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# bl_benchmarks(DIR): one Google Benchmark program per .cpp in DIR, named bench_<file>.
function(bl_benchmarks dir)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  foreach(src IN LISTS sources)
    get_filename_component(stem "${src}" NAME_WE)
    add_executable(bench_${stem} "${src}")
    target_link_libraries(bench_${stem} PRIVATE blapp benchmark::benchmark)
    target_compile_definitions(bench_${stem} PRIVATE BL_BINARY="$<TARGET_FILE:bytelounge>")
  endforeach()
endfunction()

# bl_generator_checks(SCRIPT...): each generator of shipped assets runs in its check mode under CTest
# (generators.<name>), failing when a checked-in file differs from what the generator would write.
function(bl_generator_checks)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  foreach(script IN LISTS ARGN)
    get_filename_component(stem "${script}" NAME_WE)
    add_test(NAME generators.${stem} COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/${script}" --check)
  endforeach()
endfunction()

# bl_program_generator_check(NAME TARGET ARG...): the same for a generator built here; its check runs
# as generators.NAME with the given arguments.
function(bl_program_generator_check name target)
  add_test(NAME generators.${name} COMMAND ${target} ${ARGN})
endfunction()
