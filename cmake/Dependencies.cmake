# Third-party libraries from Debian packages, wrapped as interface targets so
# that each layer links only what it needs.

function(pw_wx_target target)
  find_package(wxWidgets REQUIRED COMPONENTS ${ARGN})
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${target} INTERFACE ${wxWidgets_LIBRARIES})
  unset(wxWidgets_FOUND CACHE)
endfunction()

# wxWidgets without a GUI: strings, converters, regular expressions, streams, files.
pw_wx_target(pw_wx_base base)
# ... and its inter-process classes (the messaging of the programs).
pw_wx_target(pw_wx_net net base)
# ... and its XML document, which the exchange reader's tests compare with.
pw_wx_target(pw_wx_xml xml base)
# expat, whose events read the design program's exchange files.
find_package(EXPAT REQUIRED)
add_library(pw_expat INTERFACE)
target_link_libraries(pw_expat INTERFACE EXPAT::EXPAT)

# Boost, header-only parts (signals2 and the other header libraries).
find_package(Boost 1.74 REQUIRED)
add_library(pw_boost INTERFACE)
target_link_libraries(pw_boost INTERFACE Boost::headers)

# OpenCASCADE's foundation classes: the mathematics toolkit (math_BFGS,
# math_Vector) and the kernel it stands on. Found directly rather than through
# OpenCASCADE's own package file, which sets compile definitions on the whole
# directory and loads its targets only once per configuration.
find_path(PW_OCCT_INCLUDE_DIR math_BFGS.hxx PATH_SUFFIXES opencascade REQUIRED)
find_library(PW_OCCT_TKMATH TKMath REQUIRED)
find_library(PW_OCCT_TKERNEL TKernel REQUIRED)
add_library(pw_occt_math INTERFACE)
target_include_directories(pw_occt_math SYSTEM INTERFACE ${PW_OCCT_INCLUDE_DIR})
target_link_libraries(pw_occt_math INTERFACE ${PW_OCCT_TKMATH} ${PW_OCCT_TKERNEL})

# pw_occt_toolkits(<target> <toolkit>...): an interface target of OpenCASCADE
# toolkits, each found by its library name as the foundation classes are.
function(pw_occt_toolkits target)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE pw_occt_math)
  foreach(toolkit IN LISTS ARGN)
    string(TOUPPER "PW_OCCT_${toolkit}" variable)
    find_library(${variable} ${toolkit} REQUIRED)
    target_link_libraries(${target} INTERFACE ${${variable}})
  endforeach()
endfunction()

# OpenCASCADE's modelling: curves and surfaces, topology, prisms, Boolean
# operations, fillets and chamfers, planar offsets, shape healing, meshing
# (the 3D model of a panel).
pw_occt_toolkits(pw_occt_modeling TKG2d TKG3d TKGeomBase TKBRep TKGeomAlgo TKTopAlgo TKPrim TKBO TKBool TKFillet
  TKOffset TKShHealing TKMesh)
# ... and its presentations: textured and coloured shapes, materials, pixmaps.
pw_occt_toolkits(pw_occt_visualization TKService TKV3d)
target_link_libraries(pw_occt_visualization INTERFACE pw_occt_modeling)
# ... and its exchange: XCAF documents on the application framework (OCAF),
# the STEP writer and reader, the glTF (GLB) writer.
pw_occt_toolkits(pw_occt_exchange TKCDF TKLCAF TKCAF TKVCAF TKXSBase TKSTEPBase TKSTEPAttr TKSTEP209 TKSTEP TKXCAF
  TKRWMesh)
target_link_libraries(pw_occt_exchange INTERFACE pw_occt_visualization)
# ... and its OpenGL driver, which draws the 3D views into X11 windows.
pw_occt_toolkits(pw_occt_opengl TKOpenGl)
find_package(X11 REQUIRED)
target_link_libraries(pw_occt_opengl INTERFACE pw_occt_visualization X11::X11)

# wxWidgets with its GUI: windows, dialogs and controls.
pw_wx_target(pw_wx_gui core base)
# ... and its docking manager (window layouts).
pw_wx_target(pw_wx_aui aui core base)
# ... and its HTML window (the ordering program's article lists).
pw_wx_target(pw_wx_html html core base)
# ... and its debug reports (the design program's crash report).
pw_wx_target(pw_wx_qa qa core base)
# ... and its styled text control (the script manager's editor).
pw_wx_target(pw_wx_stc stc core base)
# ... and its property grid (the design program's property pane).
pw_wx_target(pw_wx_propgrid propgrid core base)

# GTK, which the GUI tests use to answer the toolkit's native dialogs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PW_GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
add_library(pw_gtk3 INTERFACE)
target_link_libraries(pw_gtk3 INTERFACE PkgConfig::PW_GTK3)

# SpiderMonkey (panel/Scripting) names its headers' folder with -isystem in
# its pkg-config file. CMake's pkg-config module makes that an include folder
# when it asks pkg-config, but keeps the raw flags in its cache and makes
# them a compile option when it reads them from there: the second
# configuration of a build folder changed the command of every source above
# the script engine, and all of them were compiled again. Looked up here
# first, with the cache holding the include folder, every look-up gives the
# same.
macro(pw_isystem_as_include_folder prefix)
  foreach(_kind "" STATIC_)
    if("${${prefix}_${_kind}CFLAGS_OTHER}" MATCHES "-isystem")
      set(_dirs ${${prefix}_${_kind}INCLUDE_DIRS})
      set(_other)
      set(_next_is_dir FALSE)
      foreach(_flag IN LISTS ${prefix}_${_kind}CFLAGS_OTHER)
        if(_next_is_dir)
          list(APPEND _dirs "${_flag}")
          set(_next_is_dir FALSE)
        elseif(_flag STREQUAL "-isystem")
          set(_next_is_dir TRUE)
        elseif(_flag MATCHES "^-isystem(.+)")
          list(APPEND _dirs "${CMAKE_MATCH_1}")
        else()
          list(APPEND _other "${_flag}")
        endif()
      endforeach()
      set(${prefix}_${_kind}INCLUDE_DIRS "${_dirs}" CACHE INTERNAL "")
      set(${prefix}_${_kind}CFLAGS_OTHER "${_other}" CACHE INTERNAL "")
    endif()
  endforeach()
endmacro()
# The cache of an earlier configuration before the look-up, what the look-up
# found after it.
pw_isystem_as_include_folder(PW_MOZJS)
pkg_check_modules(PW_MOZJS REQUIRED IMPORTED_TARGET mozjs-102)
pw_isystem_as_include_folder(PW_MOZJS)

# SQLite 3: the ordering program's SQLite article catalogues.
pkg_check_modules(PW_SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
add_library(pw_sqlite3 INTERFACE)
target_link_libraries(pw_sqlite3 INTERFACE PkgConfig::PW_SQLITE3)

# Clipper 6 (polyclipping): integer polygon Boolean operations and offsets.
# Only the surfaces' own sources include its header.
find_path(PW_CLIPPER_INCLUDE_DIR polyclipping/clipper.hpp REQUIRED)
find_library(PW_CLIPPER_LIBRARY polyclipping REQUIRED)
add_library(pw_clipper INTERFACE)
target_include_directories(pw_clipper SYSTEM INTERFACE ${PW_CLIPPER_INCLUDE_DIR})
target_link_libraries(pw_clipper INTERFACE ${PW_CLIPPER_LIBRARY})

# Poppler's C++ interface: the page sizes of PDF documents held as image
# items. Only the page sizer's own source includes its headers.
pkg_check_modules(PW_POPPLER_CPP REQUIRED IMPORTED_TARGET poppler-cpp)
add_library(pw_poppler INTERFACE)
target_link_libraries(pw_poppler INTERFACE PkgConfig::PW_POPPLER_CPP)
# Poppler's own interface (its raster output and streams): the page renderer
# spends every drawing step on a work budget. Its headers have plain names
# (Object.h, Stream.h), so only the renderer's sources see them.
pkg_check_modules(PW_POPPLER_CORE REQUIRED IMPORTED_TARGET poppler)
add_library(pw_poppler_core INTERFACE)
target_link_libraries(pw_poppler_core INTERFACE PkgConfig::PW_POPPLER_CORE)
