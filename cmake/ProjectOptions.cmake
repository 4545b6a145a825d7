# Compile options shared by every target of the project's own code.

add_library(pw_options INTERFACE)
target_compile_options(pw_options INTERFACE -Wall -Wextra -Wno-unused-parameter)

if(PLATEWRIGHT_SANITIZE)
  set(_pw_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${_pw_san})
  target_link_options(pw_options INTERFACE ${_pw_san})
endif()

# The fuzz build: every library instrumented for libFuzzer's coverage, the
# targets themselves link the fuzzer (fuzz/CMakeLists.txt).
if(PLATEWRIGHT_FUZZ)
  set(_pw_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${_pw_fuzz})
  target_link_options(pw_options INTERFACE -fsanitize=address,undefined)
endif()

# pw_library(<name> <folder>...): a static library of every .cpp below the
# given folders of the current source directory.
function(pw_library name)
  set(_sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND _sources ${_found})
  endforeach()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC pw_options)
endfunction()

# pw_folder_library(<target> <folder> [USES <target>...]): the static library
# of every .cpp below the folder (relative to the current source directory),
# on the libraries it uses. Its headers are reached as "<Name>/..." (Name the
# folder's last component) through an include root that holds only that
# folder, so its code sees its own headers and those of the libraries it
# uses, and no others. A folder without sources yet makes no library; used
# targets that do not exist yet are left out.
function(pw_folder_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  get_filename_component(name "${folder}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" "${root}/${name}" SYMBOLIC)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC pw_options)
  foreach(used IN LISTS arg_USES)
    if(TARGET ${used})
      target_link_libraries(${target} PUBLIC ${used})
    endif()
  endforeach()
endfunction()

# pw_mirel_folder(<Folder> [USES <Folder>...]): the library mirel_<folder> of
# one folder of the geometry library, on the libraries of the folders it uses.
function(pw_mirel_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  set(used)
  foreach(lower IN LISTS arg_USES)
    string(TOLOWER "mirel_${lower}" lower)
    list(APPEND used ${lower})
  endforeach()
  string(TOLOWER "mirel_${folder}" target)
  pw_folder_library(${target} ${folder} USES ${used})
  if(TARGET ${target})
    set_property(GLOBAL APPEND PROPERTY PW_MIREL_FOLDERS ${target})
  endif()
endfunction()
