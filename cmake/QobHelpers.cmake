# Helpers shared by every folder's CMakeLists.txt.

# qob_compile_alone(<files...>)
# Keeps these sources of the current folder out of unity builds (QOB_UNITY):
# each defines file-local names (helpers, constants) that a neighbour also
# defines, which would clash in one translation unit.
function(qob_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# qob_test_program(<name>)
# What every test program, GUI or not, shares: its own sources in unity
# batches with QOB_UNITY_TESTS (a test program's sources share most of their
# headers, GoogleTest's and the standard library's; sources that clash stay
# out, qob_compile_alone), at QOB_TEST_OPTIMIZATION when set (later on the
# command line than the build type's flag, so it wins); the libraries they
# link keep the build type's. Under the sanitizers the test programs' own
# sources go uninstrumented: the faults looked for are in the code under
# test, which keeps its checks, and the instrumentation doubles the compile
# of a test source (GoogleTest's macros expand to much code); the program
# still links the sanitizer runtimes. The trees the tests read are named
# through qob_test_support (<qob_test/dirs.h>).
function(qob_test_program name)
  if(QOB_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
  if(QOB_TEST_OPTIMIZATION)
    target_compile_options(${name} PRIVATE ${QOB_TEST_OPTIMIZATION})
  endif()
  if(QOB_SANITIZE)
    target_compile_options(${name} PRIVATE -fno-sanitize=all)
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The shared precompiled header (qob_share_test_header) holds no time
    # stamps, so that the compiler cache can serve the sources that use it.
    target_compile_options(${name} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  target_compile_definitions(${name} PRIVATE
    "QOB_TEST_SOURCE_DIR=::qob::test::SourceDir()"
    "QOB_TEST_BINARY_DIR=::qob::test::BinaryDir()")
  target_compile_options(${name} PRIVATE -include qob_test/dirs.h)
endfunction()

# qob_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest program registered with CTest. Tests run from the build's bin
# folder so that libraries loaded by name are found beside the program;
# QOB_TEST_SOURCE_DIR and QOB_TEST_BINARY_DIR name the two trees; derive
# other paths from them rather than passing absolute paths in compile
# definitions, which would keep the compiler cache from serving other clones.
# Each test case becomes one CTest test and CTest runs them in parallel, each
# in its own process: a program whose cases cannot share the machine says so
# afterwards with set_tests_properties on its cases (RESOURCE_LOCK, or
# RUN_SERIAL) rather than making the whole run serial. With
# QOB_TEST_BATCHES, consecutive suites share a CTest test and its process
# instead (see qob_add_test_batches): a process per case costs more than most
# cases under the sanitizers. Cases therefore must not rely on running alone
# in their process: a fixture restores what it changes (environment, working
# folder).
# SERIAL marks every case RUN_SERIAL, for a program whose cases run on the
# real clock against processes of their own and so need a machine no other
# test loads.
# OWN_PROCESS keeps one CTest test, and so one process, per case even with
# QOB_TEST_BATCHES, for a program whose cases load the servers of a staged
# installation into the process: a loaded server keeps the folders of the
# stage it was first loaded from, which the next case's stage replaces.
# HEAVY names suites whose cases take far longer than the rest (a long text,
# the whole bundled data): with QOB_TEST_BATCHES each gets a test of its own
# that starts before the others, so that a cold parallel run does not end
# waiting for one of them started last.
# <qob_test/case_name.h> names the cases of parameterized tests.
function(qob_add_test name)
  if(NOT QOB_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "SERIAL;OWN_PROCESS" "" "SOURCES;LIBS;HEAVY" ${ARGN})
  set(serial "")
  if(ARG_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qob_test_support
    GTest::gtest GTest::gtest_main pthread)
  # The source and build trees, for tests that read bundled or built data:
  # calls into qob_test_support, so that no test object holds an absolute path
  # and the compiler cache serves every clone (<qob_test/dirs.h>).
  qob_test_program(${name})
  set_property(GLOBAL APPEND PROPERTY QOB_TEST_PROGRAMS ${name})
  if(QOB_TEST_BATCHES AND NOT ARG_OWN_PROCESS)
    qob_add_test_batches(${name} "${ARG_SERIAL}" "${ARG_HEAVY}")
    return()
  endif()
  # A list of batches left from an earlier configuration would still be
  # counted by scripts/test.sh.
  file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_batches.cmake")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    DISCOVERY_TIMEOUT 60
    # Cases keep the names their suite gives them (see qob_test/case_name.h),
    # without the parameter's bytes appended.
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QOB_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${serial})
endfunction()

# qob_add_test_batches(<target> <serial> <heavy suites>)
# Registers the test program <target> as CTest tests of at most
# QOB_TEST_BATCH_CASES cases, each of whole consecutive suites run in one
# process and named after the program and its suites ("<target>: <first> to
# <last>"; a larger suite is sharded, "<target>: <suite> (2 of 3)"). The
# suites are listed from the built program (QobTestBatches.cmake), as
# gtest_discover_tests does for cases; the tests keep the per-case
# registration's folder, environment and RUN_SERIAL.
function(qob_add_test_batches name serial heavy)
  # A comma list: a semicolon would split the -D argument below.
  string(REPLACE ";" "," heavy "${heavy}")
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_batches.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS "${ctest_file}"
    COMMAND "${CMAKE_COMMAND}"
      -D "TEST_TARGET=${name}"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${name}>"
      -D "TEST_WORKING_DIR=${CMAKE_BINARY_DIR}/bin"
      -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      -D "SERIAL=${serial}"
      -D "CHUNK=${QOB_TEST_BATCH_CASES}"
      -D "HEAVY=${heavy}"
      -D "TIMEOUT=60"
      -D "CTEST_FILE=${ctest_file}"
      -P "${PROJECT_SOURCE_DIR}/cmake/QobTestBatches.cmake"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# qob_add_fuzzer(<name> SOURCES <files...> LIBS <targets...> [CORPUS <dir>])
# A libFuzzer target, built when QOB_FUZZ is on, in the same tree as the tests:
# the libraries already carry the coverage hooks, and only this program links
# libFuzzer. The seed corpus stays beside the sources; scripts/test.sh runs
# every target listed in <build>/fuzzers.txt briefly, several at once.
function(qob_add_fuzzer name)
  if(NOT QOB_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus "")
  if(ARG_CORPUS)
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_CORPUS})
  endif()
  set_property(GLOBAL APPEND PROPERTY QOB_FUZZERS "${name}|${corpus}")
  # One line per target: "<program> <corpus folder or nothing>".
  get_property(all GLOBAL PROPERTY QOB_FUZZERS)
  string(REPLACE ";" "\n" lines "${all}")
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "${lines}\n")
endfunction()

# qob_mark_fuzzed_libraries()
# Sets QOB_FUZZ_HOOKS on every library of the tree that a fuzz target links,
# directly or through other libraries, privately too: those are the code a
# fuzz target's coverage must see. Called once, after every folder.
function(qob_mark_fuzzed_libraries)
  if(NOT QOB_FUZZ)
    return()
  endif()
  get_property(fuzzers GLOBAL PROPERTY QOB_FUZZERS)
  set(queue "")
  foreach(line IN LISTS fuzzers)
    string(REGEX REPLACE "[|].*" "" name "${line}")
    list(APPEND queue ${name})
  endforeach()
  set(seen "")
  # (Not while(queue): a list whose text ends in "-NOTFOUND" reads false.)
  list(LENGTH queue left)
  while(left GREATER 0)
    list(POP_FRONT queue item)
    list(LENGTH queue left)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(imported ${item} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND properties LINK_LIBRARIES)
      if(type MATCHES "LIBRARY$")
        set_target_properties(${item} PROPERTIES QOB_FUZZ_HOOKS ON)
      endif()
    endif()
    foreach(property IN LISTS properties)
      get_target_property(libs ${item} ${property})
      if(NOT libs)
        continue()
      endif()
      foreach(lib IN LISTS libs)
        string(REGEX REPLACE "^[$]<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        list(APPEND queue ${lib})
      endforeach()
      list(LENGTH queue left)
    endforeach()
  endwhile()
endfunction()

# qob_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(qob_add_benchmark name)
  if(NOT QOB_BENCH OR NOT benchmark_FOUND)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# qob_add_all_but_gui_tests()
# The target all_but_gui_tests: everything the default target builds but the
# GUI test programs (qob_add_gui_test), for a tree whose tests run without
# the GUI ones (scripts/test.sh's optimized tree). Called once, after every
# folder.
function(qob_add_all_but_gui_tests)
  get_property(gui GLOBAL PROPERTY QOB_GUI_TEST_PROGRAMS)
  set(targets "")
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(sub DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${sub})
    get_property(in_folder DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS in_folder)
      get_target_property(type ${target} TYPE)
      get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
      if(type STREQUAL "INTERFACE_LIBRARY" OR excluded OR target IN_LIST gui)
        continue()
      endif()
      list(APPEND targets ${target})
    endforeach()
  endwhile()
  add_custom_target(all_but_gui_tests)
  add_dependencies(all_but_gui_tests ${targets})
endfunction()

# qob_share_test_header()
# GoogleTest's and the standard library's headers, parsed once for every test
# program: their parse is most of the compile of a test source. One
# precompiled header, made by the target qob_test_header with the flags every
# test program has (qob_test_program), is reused by each test program that
# adds no compile flags of its own through what it links: the toolkit's
# (qob_wx, GTK's) change what the standard headers declare, so a program
# that links them parses its headers itself. The compiler refuses a header
# made with other flags rather than using it wrongly. Called once, after
# every folder; QOB_TEST_HEADER=OFF leaves it out.
function(qob_share_test_header)
  get_property(programs GLOBAL PROPERTY QOB_TEST_PROGRAMS)
  if(NOT QOB_TEST_HEADER OR NOT programs)
    return()
  endif()
  add_executable(qob_test_header ${PROJECT_SOURCE_DIR}/testing/src/test_header_main.cpp)
  target_link_libraries(qob_test_header PRIVATE qob_test_support GTest::gtest pthread)
  qob_test_program(qob_test_header)
  target_precompile_headers(qob_test_header PRIVATE
    <gtest/gtest.h> <algorithm> <cstdint> <cstring> <filesystem> <fstream> <functional>
    <map> <memory> <optional> <set> <sstream> <string> <string_view> <thread>
    <unordered_map> <utility> <vector>)
  foreach(program IN LISTS programs)
    qob_links_flag_owner(${program} owner)
    if(NOT owner)
      target_precompile_headers(${program} REUSE_FROM qob_test_header)
    endif()
  endforeach()
endfunction()

# qob_links_flag_owner(<target> <result>)
# Sets <result> to TRUE when <target> links, directly or through the
# libraries it links, a target that gives its users compile flags of its own
# (the toolkit's).
function(qob_links_flag_owner target result)
  set(seen "")
  set(queue ${target})
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen OR NOT TARGET ${item})
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^(qob_wx|qob_wx_richtext|PkgConfig::QOB_GTK3)$")
      set(found TRUE)
      break()
    endif()
    # The program's own links, then what each library passes on to its
    # users; a library's private links ($<LINK_ONLY:...>) pass no flags.
    if(item STREQUAL target)
      get_target_property(libs ${item} LINK_LIBRARIES)
    else()
      get_target_property(libs ${item} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(lib IN LISTS libs)
      if(NOT lib MATCHES "^\\$<LINK_ONLY:")
        list(APPEND queue ${lib})
      endif()
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
