# pw_test_folder(<name> <folder> <libraries>...): one GoogleTest executable of
# every .cpp in the folder, registered with CTest suite by suite.
set(PW_SANITIZER_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/cmake/lsan.supp")

# An object library, so that the linker keeps the default-options functions
# that nothing in the test programs refers to.
add_library(pw_test_support OBJECT "${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp")
target_compile_definitions(pw_test_support PRIVATE PW_LSAN_SUPPRESSIONS="${PW_SANITIZER_SUPPRESSIONS}")
target_link_libraries(pw_test_support PUBLIC pw_options)

# How CTest runs the tests: each test suite of a program is one CTest test,
# whose tests scripts/run-test-group runs in one process, each within
# PW_TEST_TIMEOUT seconds, and once more, after the tests that ran before it,
# each one that failed; the
# tests that passed only at their second run are added to PW_SECOND_RUNS,
# which scripts/list-second-runs shows after the run.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PW_TEST_TIMEOUT 120)
# A suite of fewer tests shares its process with the suites after it, until
# the group has as many: each process loads the program's libraries anew.
set(PW_TEST_GROUP_LEAST 8)
set(PW_TEST_RUNNER "${CMAKE_SOURCE_DIR}/scripts/run-test-group")
set(PW_TEST_LISTER "${CMAKE_SOURCE_DIR}/scripts/list-test-groups")
set(PW_SECOND_RUNS "${CMAKE_BINARY_DIR}/Testing/Temporary/SecondRuns.log")

# pw_test_folder(<name> <folder> <libraries>... [ALONE <gtest filter>]): the
# program's tests, registered as one CTest test per test suite. The tests
# that ALONE names are a CTest test each, in a process of their own.
function(pw_test_folder name folder)
  cmake_parse_arguments(PW "" "ALONE" "" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  get_property(_helpers GLOBAL PROPERTY PW_TEST_HELPER_SOURCES)
  if(_sources AND _helpers)
    list(REMOVE_ITEM _sources ${_helpers})
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${PW_UNPARSED_ARGUMENTS} pw_test_support GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  target_compile_definitions(${name} PRIVATE PW_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data"
    PW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  # The PDF renderer's worker, which the tests' renders start.
  if(TARGET platewright-pdf-worker)
    add_dependencies(${name} platewright-pdf-worker)
  endif()
  pw_precompile_at_end()
  pw_test_groups(${name} ALONE "${PW_ALONE}")
endfunction()

# pw_test_groups(<program> [ALONE <gtest filter>]): registers the GoogleTest program's tests a group per test suite,
# named "<program>/<suite>", small suites together with the next
# ("<program>/<suite>+<suite>", PW_TEST_GROUP_LEAST), an ALONE test on its
# own ("<program>/<suite>.<test>"). The
# groups are listed when CTest starts, from the program itself
# (scripts/list-test-groups), whenever the program is newer than the list.
function(pw_test_groups program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "ALONE" "")
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${program}_groups.cmake")
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${program}_include.cmake")
  file(GENERATE OUTPUT "${_include}" CONTENT "# The test groups of ${program} (cmake/ProjectTests.cmake).
set(_program [==[$<TARGET_FILE:${program}>]==])
set(_list [==[${_list}]==])
if(NOT EXISTS \"\${_program}\")
  add_test([==[${program}_NOT_BUILT]==] [==[${CMAKE_COMMAND}]==] -E echo [==[${program} is not built]==])
  set_tests_properties([==[${program}_NOT_BUILT]==] PROPERTIES WILL_FAIL TRUE)
  return()
endif()
if(NOT EXISTS \"\${_list}\" OR \"\${_program}\" IS_NEWER_THAN \"\${_list}\"
   OR \"\${CMAKE_CURRENT_LIST_FILE}\" IS_NEWER_THAN \"\${_list}\"
   OR [==[${PW_TEST_LISTER}]==] IS_NEWER_THAN \"\${_list}\")
  execute_process(COMMAND [==[${Python3_EXECUTABLE}]==] [==[${PW_TEST_LISTER}]==] --program \"\${_program}\"
      --output \"\${_list}\" --runner [==[${PW_TEST_RUNNER}]==]
      --timeout ${PW_TEST_TIMEOUT} --second-runs [==[${PW_SECOND_RUNS}]==] --prefix [==[${program}/]==]
      --least ${PW_TEST_GROUP_LEAST}
      [==[--alone=${arg_ALONE}]==]
      --working-directory [==[${CMAKE_CURRENT_BINARY_DIR}]==]
    RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    file(REMOVE \"\${_list}\")
    add_test([==[${program}_NOT_LISTED]==] [==[${CMAKE_COMMAND}]==] -E echo [==[${program}: its tests could not be listed]==])
    set_tests_properties([==[${program}_NOT_LISTED]==] PROPERTIES WILL_FAIL TRUE)
    return()
  endif()
endif()
include(\"\${_list}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()

# pw_add_test(NAME <name> COMMAND <command>... [TIMEOUT <seconds>]): a test
# that is not a group of GoogleTest tests (a script, a program run in a
# session of its own): run once more when it fails, each run within the
# timeout (PW_TEST_TIMEOUT by default), a pass at the second run recorded
# like a group's.
function(pw_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TIMEOUT" "COMMAND")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${PW_TEST_TIMEOUT})
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${Python3_EXECUTABLE} "${PW_TEST_RUNNER}" --once-more ${arg_NAME}
    --timeout ${arg_TIMEOUT} --second-runs "${PW_SECOND_RUNS}" -- ${arg_COMMAND})
  # Both runs, and the time to end the first.
  math(EXPR _limit "2 * ${arg_TIMEOUT} + 30")
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${_limit})
endfunction()

# pw_test_helpers(<name> <source>... LIBRARIES <target>... [OBJECTS]): the
# helpers of several test programs compiled once, into a library that the
# programs link (an object library with OBJECTS, for helpers that only
# register themselves, which a static library's member would not keep).
# pw_test_folder leaves their sources out of the folder they lie in.
function(pw_test_helpers name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OBJECTS" "" "LIBRARIES")
  set(_sources)
  foreach(_source IN LISTS arg_UNPARSED_ARGUMENTS)
    get_filename_component(_source "${_source}" ABSOLUTE)
    list(APPEND _sources "${_source}")
  endforeach()
  if(arg_OBJECTS)
    add_library(${name} OBJECT ${_sources})
  else()
    add_library(${name} STATIC ${_sources})
  endif()
  target_link_libraries(${name} PUBLIC ${arg_LIBRARIES} pw_options GTest::gmock GTest::gtest)
  set_property(GLOBAL APPEND PROPERTY PW_TEST_HELPER_SOURCES ${_sources})
  pw_precompile_at_end()
endfunction()
