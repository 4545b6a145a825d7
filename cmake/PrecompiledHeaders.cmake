# Precompiled headers: the standard library's, the toolkit's and the other
# third-party headers that most sources of a layer include, compiled once per
# layer and build (a set) and reused by every target of that layer. A set
# holds third-party headers only, so that a folder still sees no header of a
# folder above it, and nothing in it changes with the project's own code.
#
# Every compiled target of a directory that calls pw_folder_library,
# pw_test_folder or pw_fuzz_target takes, at the end of that directory, the
# set of its layer: the tests' set when it links GoogleTest, else the
# libraries' set. The libraries' sets serve the fuzz build alone: the test
# build compiles the programs' sources without them, as the program and
# benchmark builds do (PLATEWRIGHT_PCH off), so that a source that does not
# include what it uses fails the test build too, and with it CI.
#
# A target reuses its set's header only with the flags the set was compiled
# with (the compiler refuses it otherwise, which -Werror=invalid-pch makes
# an error instead of a silently slow build): a set is on exactly the
# third-party targets that every target of its layer links.

# pw_precompiled_set(<set> USES <target>... HEADERS <header>...): the set, an
# object library of an empty source whose precompiled header the targets of
# a layer reuse.
function(pw_precompiled_set set)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HEADERS")
  set(stub "${CMAKE_BINARY_DIR}/precompiled/${set}.cpp")
  file(CONFIGURE OUTPUT "${stub}" CONTENT "// The source of the precompiled headers ${set}.\n")
  add_library(${set} OBJECT "${stub}")
  target_link_libraries(${set} PRIVATE pw_options ${arg_USES})
  target_precompile_headers(${set} PRIVATE ${arg_HEADERS})
  # Without the time of its making in it, clang's header is the same from
  # build to build, as ccache needs it to find the sources compiled with it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${set} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# pw_precompile_at_end(): has every compiled target of the current directory
# take its layer's set once the directory is read, when its libraries and
# its sources' own options are known.
function(pw_precompile_at_end)
  if(NOT PLATEWRIGHT_PCH)
    return()
  endif()
  get_property(scheduled DIRECTORY PROPERTY PW_PRECOMPILE_SCHEDULED)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY PW_PRECOMPILE_SCHEDULED ON)
    cmake_language(DEFER CALL pw_precompile_directory)
  endif()
endfunction()

function(pw_precompile_directory)
  file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" layer "${relative}")
  string(TOLOWER "${layer}" layer)
  if(layer STREQUAL "dynapdfwrapper")
    set(layer mirel)
  endif()
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused)
      continue()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    set(set pw_pch_${layer})
    if(libraries MATCHES "GTest::")
      string(APPEND set _tests)
    endif()
    if(NOT TARGET ${set})
      continue()
    endif()
    # A source with options of its own for the language (an older standard
    # for a third-party header) cannot take the set's header.
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      get_source_file_property(options "${source}" COMPILE_OPTIONS)
      if(options MATCHES "-std=")
        set_source_files_properties("${source}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    target_precompile_headers(${target} REUSE_FROM ${set})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Werror=invalid-pch)
    endif()
  endforeach()
endfunction()

if(NOT PLATEWRIGHT_PCH)
  return()
endif()

# The standard library's headers that most sources of every layer include.
set(_pw_std_headers <algorithm> <array> <cmath> <cstddef> <cstdint> <functional> <iosfwd> <iterator> <list> <map>
  <memory> <optional> <set> <string> <string_view> <type_traits> <utility> <variant> <vector>)
# ... and those of most tests.
set(_pw_std_test_headers <chrono> <cstdio> <cstdlib> <filesystem> <fstream> <ostream> <system_error>)

# The panel and ordering layers: the toolkit's colours and logs, Boost's
# variant; the panel and ordering layers stand on the whole geometry library
# (Boost, OpenCASCADE's foundation classes) and on the toolkit with its GUI.
set(_pw_panel_headers ${_pw_std_headers} <compare> <deque> <span> <tuple> <boost/variant2/variant.hpp>
  <wx/arrstr.h> <wx/colour.h> <wx/datetime.h> <wx/log.h> <wx/string.h>)
set(_pw_panel_uses pw_wx_gui pw_wx_aui pw_boost pw_occt_math)
# The design program: windows, dialogs and their controls, the signals of
# the DXF import's pages.
set(_pw_designer_headers ${_pw_panel_headers} <atomic> <condition_variable> <mutex> <boost/any.hpp>
  <boost/signals2/signal.hpp> <wx/aui/aui.h> <wx/bitmap.h> <wx/checkbox.h> <wx/cursor.h> <wx/dialog.h> <wx/event.h>
  <wx/filename.h> <wx/frame.h> <wx/icon.h> <wx/intl.h> <wx/panel.h> <wx/scrolwin.h> <wx/sizer.h> <wx/stattext.h>
  <wx/textctrl.h> <wx/window.h>)

# The libraries' sets, which only a build without the tests (the fuzz
# build) gives the programs' sources: the geometry library and the PDF page
# renderer (strings of the toolkit's base), the panel and ordering layers
# and the design program.
if(NOT PLATEWRIGHT_TESTS)
  pw_precompiled_set(pw_pch_mirel USES pw_wx_base HEADERS ${_pw_std_headers} <wx/string.h>)
  pw_precompiled_set(pw_pch_panel USES ${_pw_panel_uses} HEADERS ${_pw_panel_headers})
  pw_precompiled_set(pw_pch_order USES ${_pw_panel_uses} HEADERS ${_pw_panel_headers} <wx/bitmap.h> <wx/frame.h>
    <wx/window.h>)
  pw_precompiled_set(pw_pch_designer USES ${_pw_panel_uses} HEADERS ${_pw_designer_headers})
endif()

if(PLATEWRIGHT_TESTS)
  set(_pw_gtest GTest::gmock GTest::gtest)
  pw_precompiled_set(pw_pch_mirel_tests USES pw_wx_base ${_pw_gtest}
    HEADERS ${_pw_std_headers} ${_pw_std_test_headers} <numbers> <wx/string.h> <gtest/gtest.h>)
  pw_precompiled_set(pw_pch_panel_tests USES ${_pw_panel_uses} ${_pw_gtest}
    HEADERS ${_pw_panel_headers} ${_pw_std_test_headers} <gtest/gtest.h>)
  # The window tests: the toolkit's application, images and device
  # contexts, GTK for its native dialogs.
  set(_pw_window_test_headers <unistd.h> <gtk/gtk.h> <wx/app.h> <wx/dcgraph.h> <wx/dcmemory.h> <wx/fileconf.h>
    <wx/image.h> <wx/imagpng.h> <wx/timer.h> <wx/weakref.h>)
  pw_precompiled_set(pw_pch_order_tests USES ${_pw_panel_uses} pw_gtk3 ${_pw_gtest}
    HEADERS ${_pw_panel_headers} ${_pw_std_test_headers} <wx/bitmap.h> <wx/frame.h> <wx/window.h>
      ${_pw_window_test_headers} <gtest/gtest.h>)
  pw_precompiled_set(pw_pch_designer_tests USES ${_pw_panel_uses} pw_gtk3 ${_pw_gtest}
    HEADERS ${_pw_designer_headers} ${_pw_std_test_headers} ${_pw_window_test_headers} <wx/dcmemory.h>
      <wx/gdicmn.h> <wx/modalhook.h> <wx/msgdlg.h> <wx/utils.h> <gtest/gtest.h>)
endif()
