# pw_include_check: scripts/check-includes over the project's sources
# outside the tests, run again whenever one of them changes. Every folder
# library waits for it (pw_folder_library), so no build gets past an
# include that reaches a header by a relative path ("../Engine/...") or
# beside the including file into another folder library ("Orders/..." from
# IO, where IO/Orders is a library of its own) instead of through the folder
# libraries. The folders of the folder libraries are written to
# folder-libraries.txt once every directory is read.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_pw_checked_globs)
foreach(_folder Mirel DynaPdfWrapper panel designer order fuzz bench)
  foreach(_ending h hpp cpp cc inl)
    list(APPEND _pw_checked_globs "${CMAKE_SOURCE_DIR}/${_folder}/*.${_ending}")
  endforeach()
endforeach()
file(GLOB_RECURSE _pw_checked_sources CONFIGURE_DEPENDS ${_pw_checked_globs})
string(LENGTH "${CMAKE_SOURCE_DIR}/" _pw_root_length)
set(_pw_included_sources)
foreach(_source IN LISTS _pw_checked_sources)
  string(SUBSTRING "${_source}" ${_pw_root_length} -1 _relative)
  if(NOT _relative MATCHES "(^|/)(tests|node_modules)/")
    list(APPEND _pw_included_sources "${_source}")
  endif()
endforeach()
set(_pw_include_stamp "${CMAKE_BINARY_DIR}/include-check.stamp")
set(_pw_folder_libraries "${CMAKE_BINARY_DIR}/folder-libraries.txt")
function(pw_write_folder_libraries)
  get_property(folders GLOBAL PROPERTY PW_FOLDER_LIBRARY_DIRS)
  list(SORT folders)
  list(JOIN folders "\n" content)
  file(GENERATE OUTPUT "${_pw_folder_libraries}" CONTENT "${content}\n")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL pw_write_folder_libraries)
add_custom_command(OUTPUT "${_pw_include_stamp}"
  COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/scripts/check-includes" --root "${CMAKE_SOURCE_DIR}"
    --libraries "${_pw_folder_libraries}" --stamp "${_pw_include_stamp}"
  DEPENDS ${_pw_included_sources} "${CMAKE_SOURCE_DIR}/scripts/check-includes" "${_pw_folder_libraries}"
  COMMENT "Checking that no include outside the tests reaches past the folder libraries" VERBATIM)
add_custom_target(pw_include_check ALL DEPENDS "${_pw_include_stamp}")
add_dependencies(pw_options pw_include_check)
