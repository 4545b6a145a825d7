# Compile options shared by every target of the project's own code.

add_library(pw_options INTERFACE)
target_compile_options(pw_options INTERFACE -Wall -Wextra -Wno-unused-parameter)

if(PLATEWRIGHT_SANITIZE)
  set(_pw_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(pw_options INTERFACE ${_pw_san})
  target_link_options(pw_options INTERFACE ${_pw_san})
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
