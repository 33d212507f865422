# quillet-cli under valgrind memcheck: a few runs through the main paths (words,
# a hex series, UTF-8 input, bad input, no input) must show no memory error and
# no lost block. Sanitized builds cannot run under valgrind, so there each run
# reports itself skipped, as it does where valgrind is missing.
find_program(QUILLET_VALGRIND valgrind)
set(memcheckValgrind "${QUILLET_VALGRIND}")
set(memcheckSkip "")
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(memcheckValgrind "")
  set(memcheckSkip "the build is sanitized")
elseif(NOT QUILLET_VALGRIND)
  set(memcheckValgrind "")
  set(memcheckSkip "valgrind is not installed")
endif()

# quillet_memcheck(name STATUS code INPUT text ARGS ...): INPUT, line ending and
# all, is the run's whole standard input; no argument may contain "|".
function(quillet_memcheck name)
  cmake_parse_arguments(ARG "" "STATUS;INPUT" "ARGS" ${ARGN})
  string(REPLACE ";" "|" args "${ARG_ARGS}")
  add_test(NAME memcheck_cli_${name}
    COMMAND ${CMAKE_COMMAND}
      "-DVALGRIND=${memcheckValgrind}" "-DSKIP_REASON=${memcheckSkip}"
      -DCLI=$<TARGET_FILE:quillet-cli> "-DARGS=${args}" "-DINPUT=${ARG_INPUT}" -DSTATUS=${ARG_STATUS}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/memcheck/${name}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/run_memcheck.cmake)
  set_tests_properties(memcheck_cli_${name} PROPERTIES SKIP_REGULAR_EXPRESSION "memcheck skipped:" TIMEOUT 300)
endfunction()

quillet_memcheck(words STATUS 0 INPUT "This is a test.\n" ARGS otp-md5 99 TeSt)
quillet_memcheck(hex_series STATUS 0 INPUT "This is a test.\r\n" ARGS -x -e -n 4 otp-sha1 20 alpha1)
quillet_memcheck(utf8_rmd160 STATUS 0 INPUT "café au lait, Łukasz" ARGS otp-rmd160 7 ke1234)
quillet_memcheck(bad_count STATUS 2 INPUT "This is a test.\n" ARGS otp-md4 12x TeSt)
quillet_memcheck(no_input STATUS 2 INPUT "" ARGS otp-md5 99 TeSt)
