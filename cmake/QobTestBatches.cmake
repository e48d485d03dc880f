# Run after a test program is built (qob_add_test with QOB_TEST_BATCHES):
# lists the program's cases and writes CTEST_FILE, which registers the
# program as a few CTest tests, each running whole suites in one process. A
# suite of more than CHUNK cases is cut into several tests by GoogleTest's
# sharding, so that no single process holds up a parallel run.
#
#   TEST_TARGET  the program's target name (names the test when it fails to list)
#   TEST_EXECUTABLE  the program
#   TEST_WORKING_DIR  where it runs
#   SOURCE_DIR   the project's source tree (QOB_SOURCE_DIR in the tests' environment)
#   SERIAL       1 when every test of the program runs alone (RUN_SERIAL)
#   CHUNK        the most cases one test runs
#   HEAVY        suites (comma list, may be empty) run in tests of their own
#                that start first
#   TIMEOUT      how long --gtest_list_tests may take
#   CTEST_FILE   the file to write

foreach(var TEST_TARGET TEST_EXECUTABLE TEST_WORKING_DIR SOURCE_DIR CTEST_FILE CHUNK TIMEOUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "QobTestBatches.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_TARGET} could not list its tests (${result}):\n${listing}\n${errors}")
endif()

# The listing: a suite's line ("Suite." or "Prefix/Suite/0.  # TypeParam = ...")
# at the margin, then its cases, indented. Cases GoogleTest skips unasked
# (DISABLED_) do not count.
# Brackets (in the parameters' values shown after "#") would join list
# items, and a semicolon would split one.
string(REGEX REPLACE "[][;]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line STREQUAL "")
    continue()
  endif()
  if(line MATCHES "^ ")
    string(STRIP "${line}" name)
    if(suite STREQUAL "" OR name MATCHES "^DISABLED_" OR suite MATCHES "^DISABLED_")
      continue()
    endif()
    math(EXPR count_${suite} "${count_${suite}} + 1")
  elseif(line MATCHES "^(.+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT DEFINED count_${suite})
      set(count_${suite} 0)
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()

# gtest prints its tally last; a test whose every case skipped (and none
# failed: the failures' list would follow) ends with the skipped list, or the
# note on disabled cases. Only then is the whole test reported skipped.
set(all_skipped "\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [0-9]+ tests?, listed below:\n(\\[  SKIPPED \\] [^\n]*\n)+(\n  YOU HAVE [0-9]+ DISABLED TESTS?\n\n?)?$")

set(serial "")
if(SERIAL)
  set(serial " RUN_SERIAL TRUE")
endif()
set(script "")
# Writes one CTest test: the cases its filter selects, of the shard given
# (GoogleTest's sharding; "" for all).
function(add_one name filter cost shards shard)
  set(env "QOB_SOURCE_DIR=${SOURCE_DIR}")
  if(NOT shards STREQUAL "")
    string(APPEND env ";GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endif()
  # COST: a cold run (no timings yet) starts the larger tests first.
  string(APPEND script
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES\n"
    "  WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]\n"
    "  ENVIRONMENT [==[${env}]==]\n"
    "  SKIP_REGULAR_EXPRESSION [==[${all_skipped}]==]\n"
    "  COST ${cost}${serial})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

# Consecutive suites share a test while their cases stay within CHUNK; a
# suite larger than CHUNK is sharded on its own. A test is named after the
# program and its suites: "<program>: <suite>", "<program>: <first> to
# <last>", "<program>: <suite> (2 of 3)".
set(cases 0)
set(group "")
set(group_cases 0)
macro(flush_group)
  if(NOT group STREQUAL "")
    list(GET group 0 first)
    list(GET group -1 last)
    set(name "${TEST_TARGET}: ${first}")
    if(NOT first STREQUAL last)
      string(APPEND name " to ${last}")
    endif()
    list(TRANSFORM group APPEND ".*")
    list(JOIN group ":" filter)
    add_one("${name}" "${filter}" ${group_cases} "" "")
    set(group "")
    set(group_cases 0)
  endif()
endmacro()
string(REPLACE "," ";" heavy_suites "${HEAVY}")
foreach(suite IN LISTS suites)
  set(count ${count_${suite}})
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR cases "${cases} + ${count}")
  # A heavy suite's cost puts its cases ahead of every batch (GUI programs,
  # at 1000, queue for the display beside them).
  set(boost 0)
  list(FIND heavy_suites "${suite}" heavy_at)
  if(heavy_at GREATER -1)
    set(boost 100000)
  endif()
  if(count GREATER CHUNK OR boost)
    flush_group()
    # A heavy suite's cases run a process each, side by side.
    if(boost)
      set(shards ${count})
    else()
      math(EXPR shards "(${count} + ${CHUNK} - 1) / ${CHUNK}")
    endif()
    math(EXPR cost "(${count} + ${shards} - 1) / ${shards} + ${boost}")
    foreach(index RANGE 1 ${shards})
      math(EXPR shard "${index} - 1")
      if(shards EQUAL 1)
        add_one("${TEST_TARGET}: ${suite}" "${suite}.*" ${cost} "" "")
      else()
        add_one("${TEST_TARGET}: ${suite} (${index} of ${shards})" "${suite}.*" ${cost} ${shards} ${shard})
      endif()
    endforeach()
    continue()
  endif()
  math(EXPR together "${group_cases} + ${count}")
  if(together GREATER CHUNK)
    flush_group()
  endif()
  list(APPEND group "${suite}")
  math(EXPR group_cases "${group_cases} + ${count}")
endforeach()
flush_group()
# The first line counts the cases (scripts/test.sh sums them for its summary).
file(WRITE "${CTEST_FILE}" "# ${cases} cases\n${script}")
