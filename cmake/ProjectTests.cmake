# pw_test_folder(<name> <folder> <libraries>...): one GoogleTest executable of
# every .cpp in the folder, registered with CTest test by test.
set(PW_SANITIZER_SUPPRESSIONS "${CMAKE_SOURCE_DIR}/cmake/lsan.supp")

# An object library, so that the linker keeps the default-options functions
# that nothing in the test programs refers to.
add_library(pw_test_support OBJECT "${CMAKE_SOURCE_DIR}/cmake/SanitizerDefaults.cpp")
target_compile_definitions(pw_test_support PRIVATE PW_LSAN_SUPPRESSIONS="${PW_SANITIZER_SUPPRESSIONS}")
target_link_libraries(pw_test_support PUBLIC pw_options)

# pw_test_folder(... CLIPBOARD <gtest filter>): the tests the filter names use the test
# display's clipboard, which every test process shares: they run one at a
# time (the resource lock "display_clipboard"), the others as usual.
function(pw_test_folder name folder)
  cmake_parse_arguments(PW "" "CLIPBOARD" "" ${ARGN})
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
  pw_precompile_at_end()
  set(_discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  if(PW_CLIPBOARD)
    gtest_discover_tests(${name} ${_discovery} TEST_FILTER "-${PW_CLIPBOARD}" PROPERTIES TIMEOUT 120)
    gtest_discover_tests(${name} ${_discovery} TEST_FILTER "${PW_CLIPBOARD}"
      PROPERTIES TIMEOUT 120 RESOURCE_LOCK display_clipboard)
  else()
    gtest_discover_tests(${name} ${_discovery} PROPERTIES TIMEOUT 120)
  endif()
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
