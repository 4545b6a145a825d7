# pw_include_check: scripts/check-includes over the project's sources
# outside the tests, run again whenever one of them changes. Every folder
# library waits for it (pw_folder_library), so no build gets past an
# include that reaches a header by a relative path ("../Engine/...") instead
# of through the folder libraries.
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
add_custom_command(OUTPUT "${_pw_include_stamp}"
  COMMAND ${Python3_EXECUTABLE} "${CMAKE_SOURCE_DIR}/scripts/check-includes" --root "${CMAKE_SOURCE_DIR}"
    --stamp "${_pw_include_stamp}"
  DEPENDS ${_pw_included_sources} "${CMAKE_SOURCE_DIR}/scripts/check-includes"
  COMMENT "Checking that no include outside the tests reaches past the folder libraries" VERBATIM)
add_custom_target(pw_include_check ALL DEPENDS "${_pw_include_stamp}")
add_dependencies(pw_options pw_include_check)
