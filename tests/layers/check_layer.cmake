# One check of tests/layers/CMakeLists.txt: with the include directories
# INCLUDES, the header VISIBLE is found and each of HIDDEN is not.
list(TRANSFORM INCLUDES PREPEND -I)
file(MAKE_DIRECTORY ${WORK})

# Preprocesses a file that includes `header` ("a/b.h" or <B>); sets `found`
# and `output`.
function(preprocess header)
  string(MAKE_C_IDENTIFIER "${header}" name)
  set(source ${WORK}/${name}.cpp)
  if(header MATCHES "^<")
    file(WRITE ${source} "#include ${header}\n")
  else()
    file(WRITE ${source} "#include \"${header}\"\n")
  endif()
  execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -E -o /dev/null ${INCLUDES} ${source}
                  RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  set(output "${error}" PARENT_SCOPE)
  # The header itself is not found (gcc's words, then clang's), not one that it includes.
  string(REGEX REPLACE "[<>]" "" bare "${header}")
  string(REGEX REPLACE "([.+])" "\\\\\\1" bare "${bare}")
  set(not_found "${name}\\.cpp:1:[0-9]+: fatal error: ('${bare}' file not found|${bare}: No such file or directory)")
  if(result EQUAL 0)
    set(found TRUE PARENT_SCOPE)
  elseif(error MATCHES "${not_found}")
    set(found FALSE PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${header} could not be preprocessed:\n${error}")
  endif()
endfunction()

preprocess(${VISIBLE})
if(NOT found)
  message(FATAL_ERROR "${VISIBLE} is not found:\n${output}")
endif()
foreach(header IN LISTS HIDDEN)
  preprocess(${header})
  if(found)
    message(SEND_ERROR "${header} is found, though the library does not link what it belongs to")
  else()
    message(STATUS "${header}: not found")
  endif()
endforeach()
