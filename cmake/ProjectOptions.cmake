# Compile options shared by every target of the project's own code.

add_library(pw_options INTERFACE)
target_compile_options(pw_options INTERFACE -Wall -Wextra -Wno-unused-parameter)

# The programs are linked with mold where it is installed (scripts/setup
# installs it): the sanitized test programs are 300 to 500 megabytes each,
# which the default linker took 8 to 25 s over on a loaded machine, mold 1
# to 5 s.
find_program(PW_MOLD mold)
set(_pw_linker "")
if(PW_MOLD)
  set(_pw_linker mold)
endif()
set(PLATEWRIGHT_LINKER "${_pw_linker}" CACHE STRING
  "The linker of the programs (-fuse-ld=<linker>), empty for the compiler's own")
if(PLATEWRIGHT_LINKER)
  target_link_options(pw_options INTERFACE -fuse-ld=${PLATEWRIGHT_LINKER})
endif()

if(PLATEWRIGHT_SANITIZE)
  set(_pw_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${_pw_san})
  target_link_options(pw_options INTERFACE ${_pw_san})
  # The test programs are linked at a fixed address: the sanitizers' check
  # records are full of pointers, and as position-independent executables
  # each program carried a third of its size in relocations.
  target_link_options(pw_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# The thread-sanitizer build (the Mirel libraries and their thread test).
if(PLATEWRIGHT_THREAD_SANITIZE)
  set(_pw_tsan -fsanitize=thread -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${_pw_tsan})
  target_link_options(pw_options INTERFACE ${_pw_tsan})
endif()

# The project's libraries are shared in the sanitized test build: linked
# statically, each of the fifty-odd test programs carried its own copy of
# every library below it with the sanitizers' check records, 13 GB in all,
# and a fresh clone's test build no longer fitted on every CI machine. The
# programs themselves, the benchmarks and the fuzz targets stay static.
option(PLATEWRIGHT_SHARED_LIBRARIES "Build the project's libraries as shared libraries"
  ${PLATEWRIGHT_SANITIZE})
set(PW_LIBRARY_TYPE STATIC)
if(PLATEWRIGHT_SHARED_LIBRARIES)
  set(PW_LIBRARY_TYPE SHARED)
  # Every source position-independent, the programs' too, so that a layer's
  # precompiled header serves its libraries and its programs alike.
  target_compile_options(pw_options INTERFACE -fPIC)
endif()

# The fuzz build: every library instrumented for libFuzzer's coverage, the
# targets themselves link the fuzzer (fuzz/CMakeLists.txt).
if(PLATEWRIGHT_FUZZ)
  set(_pw_fuzz -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${_pw_fuzz})
  target_link_options(pw_options INTERFACE -fsanitize=address,undefined)
endif()

# pw_folder_library(<target> <folder> [USES <target>...]): the library
# (static, or shared with PLATEWRIGHT_SHARED_LIBRARIES) of every .cpp below
# the folder (a path relative to the current source directory,
# "Panel/Elements" say), on the libraries it uses. Its headers are
# reached by that path ("Panel/Elements/...") through an include root that
# holds only that folder, so its code sees its own headers and those of the
# libraries it uses, and no others. Folders inside it that are libraries of
# their own (listed in PW_FOLDER_LIBRARIES of the current directory) are
# neither compiled into it nor reached through its root. A folder without
# sources yet is an interface library of its headers, one without files
# makes none; used targets that do not exist yet are left out.
function(pw_folder_library target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
  set(source_dir "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  set(nested)
  foreach(other IN LISTS PW_FOLDER_LIBRARIES)
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      list(APPEND nested "${CMAKE_CURRENT_SOURCE_DIR}/${other}")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*.cpp")
  foreach(inner IN LISTS nested)
    list(FILTER sources EXCLUDE REGEX "^${inner}/")
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${source_dir}/*.h")
  foreach(inner IN LISTS nested)
    list(FILTER headers EXCLUDE REGEX "^${inner}/")
  endforeach()
  if(NOT sources AND NOT headers)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY PW_FOLDER_LIBRARY_DIRS "${source_dir}")
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(REMOVE_RECURSE "${root}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT nested)
    file(CREATE_LINK "${source_dir}" "${root}/${folder}" SYMBOLIC)
  else()
    # The folder's own entries one by one, its library folders left out; a
    # header added later re-runs the configuration, which links it too.
    file(MAKE_DIRECTORY "${root}/${folder}")
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true "${source_dir}/*")
    foreach(entry IN LISTS entries)
      if(NOT entry IN_LIST nested)
        get_filename_component(entry_name "${entry}" NAME)
        file(CREATE_LINK "${entry}" "${root}/${folder}/${entry_name}" SYMBOLIC)
      endif()
    endforeach()
  endif()
  # A folder of headers only is an interface library.
  set(scope PUBLIC)
  if(sources)
    add_library(${target} ${PW_LIBRARY_TYPE} ${sources})
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} "${root}")
  target_link_libraries(${target} ${scope} pw_options)
  foreach(used IN LISTS arg_USES)
    if(TARGET ${used})
      target_link_libraries(${target} ${scope} ${used})
    endif()
  endforeach()
  pw_precompile_at_end()
endfunction()

# pw_mirel_folder(<Folder> [USES <Folder>...]): the library mirel_<folder>
# ("/" written "_") of one folder of the geometry library, on the libraries
# of the folders it uses.
function(pw_mirel_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  set(used)
  foreach(lower IN LISTS arg_USES)
    string(TOLOWER "mirel_${lower}" lower)
    string(REPLACE "/" "_" lower "${lower}")
    list(APPEND used ${lower})
  endforeach()
  string(TOLOWER "mirel_${folder}" target)
  string(REPLACE "/" "_" target "${target}")
  pw_folder_library(${target} ${folder} USES ${used})
  if(TARGET ${target})
    set_property(GLOBAL APPEND PROPERTY PW_MIREL_FOLDERS ${target})
  endif()
endfunction()

# pw_resolve_first(<program> <library>...): the program loads the named
# libraries (plain names, "TKernel", "wx_baseu-3.2") first, in that order,
# whether it needs them itself or only through others. The dynamic loader
# looks up every symbol a library refers to in the program's libraries in
# their load order and stops at the first that defines it: the design
# program loads some 180 libraries, and its start spent some 130 ms there,
# most of it passing over libraries to reach the few dozen in which most
# symbols are found. Every symbol is still found in the library that defines
# it; only of the C++ definitions that several libraries each carry (the
# same template instances, inline functions and type information) another
# of the equal copies may be taken. Libraries that are not installed for
# linking are left out, and so is the whole in the sanitized and fuzz
# builds, whose runtimes must be loaded first. The names are kept in the
# program's property PW_RESOLVE_FIRST, for programs that are to load the
# libraries in the same order.
function(pw_resolve_first program)
  set_property(TARGET ${program} PROPERTY PW_RESOLVE_FIRST ${ARGN})
  if(PLATEWRIGHT_SANITIZE OR PLATEWRIGHT_FUZZ)
    return()
  endif()
  set(inputs)
  foreach(name IN LISTS ARGN)
    if(name MATCHES "^(stdc\\+\\+|gcc_s|m)$")
      # The toolchain's own, which the compiler driver finds.
      list(APPEND inputs "-l${name}")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "PW_RESOLVE_FIRST_${name}" variable)
    find_library(${variable} NAMES ${name})
    mark_as_advanced(${variable})
    if(${variable})
      list(APPEND inputs "${${variable}}")
    endif()
  endforeach()
  target_link_options(${program} PRIVATE "LINKER:--push-state,--no-as-needed" ${inputs} "LINKER:--pop-state")
endfunction()
