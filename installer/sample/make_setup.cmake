# Writes the sample setup: finds the libraries of the build that setwell and
# qob_register link, then runs qob_sample_setup with them.
#   cmake -DBUILD=<build> -DSOURCE=<source> -DOUTPUT=<folder> -DTOOL=<qob_sample_setup> -P make_setup.cmake
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${BUILD}/bin/setwell ${BUILD}/bin/qob_register
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  DIRECTORIES ${BUILD}/bin)
# Only the build's own libraries travel with the setup; the system's stay.
set(libraries)
foreach(library IN LISTS resolved)
  cmake_path(GET library PARENT_PATH folder)
  file(REAL_PATH ${folder} folder)
  file(REAL_PATH ${BUILD}/bin bin)
  if(folder STREQUAL bin)
    list(APPEND libraries ${library})
  endif()
endforeach()
execute_process(COMMAND ${TOOL} ${BUILD} ${SOURCE} ${OUTPUT} ${libraries} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the sample setup could not be written")
endif()
