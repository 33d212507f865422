# One quillet-cli run under valgrind memcheck; fails on any memory error or
# definitely or indirectly lost block, or on an exit status other than STATUS.
#   cmake -DVALGRIND=... -DSKIP_REASON=... -DCLI=... -DARGS=a|b|c -DINPUT=... -DSTATUS=n -DWORK=dir -P run_memcheck.cmake
if(NOT VALGRIND)
  message("memcheck skipped: ${SKIP_REASON}")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# A seed book of the run's own, never the real one of whoever runs the suite.
set(ENV{XDG_STATE_HOME} "${WORK}/state")
file(WRITE "${WORK}/input" "${INPUT}")
string(REPLACE "|" ";" args "${ARGS}")

# --error-exitcode=1 sits beside the command's own statuses 0 and 2, so a
# memory error can never pass for the expected result.
execute_process(
  COMMAND "${VALGRIND}" --tool=memcheck --error-exitcode=1 --leak-check=full
    --errors-for-leak-kinds=definite,indirect "${CLI}" ${args}
  INPUT_FILE "${WORK}/input"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result STREQUAL "${STATUS}")
  message(FATAL_ERROR "quillet-cli ${args} under memcheck: status ${result}, expected ${STATUS}")
endif()
