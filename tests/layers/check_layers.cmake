# Builds each include-layer probe listed in PROBES (lines "<target> <header> visible|hidden") in
# BUILD_DIR: a visible header must compile, a hidden one must fail for being missing, not for any
# other reason. Names every probe that went the wrong way.
file(STRINGS ${PROBES} probes)
set(wrong "")
foreach(line IN LISTS probes)
  separate_arguments(fields UNIX_COMMAND "${line}")
  list(GET fields 0 target)
  list(GET fields 1 header)
  list(GET fields 2 expect)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # gcc: "ui/painting.h: No such file or directory"; clang: "'ui/painting.h' file not found".
  # Only the probe's own header counts: a header found whose own includes are missing is seen.
  string(FIND "${output}" "${header}: No such file" missing_gcc)
  string(FIND "${output}" "'${header}' file not found" missing_clang)
  if(expect STREQUAL "visible" AND NOT status EQUAL 0)
    string(APPEND wrong "${target}: ${header} should compile:\n${output}\n")
  elseif(expect STREQUAL "hidden" AND status EQUAL 0)
    string(APPEND wrong "${target}: ${header} compiled, but the target does not link its library\n")
  elseif(expect STREQUAL "hidden" AND missing_gcc EQUAL -1 AND missing_clang EQUAL -1)
    string(APPEND wrong "${target}: ${header} was found (the build failed on something else):\n${output}\n")
  else()
    message(STATUS "${target}: ${header} ${expect} as it should be")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "Include layers broken:\n${wrong}")
endif()
