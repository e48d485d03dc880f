# Stamps the product version into every program and shared library of the
# suite as an ELF note of owner "Velmora" (type 1, four 32-bit numbers:
# major, minor, patch, build), which the settings library's
# GetProductMajorVersion reads from the file without loading it.
#
# Include after QOB_PRODUCT_VERSION is set and before the folders are added:
# link_libraries() gives the note object to every target made afterwards.
string(REPLACE "." ";" _qob_version_parts "${QOB_PRODUCT_VERSION}")
list(LENGTH _qob_version_parts _qob_version_count)
if(NOT _qob_version_count EQUAL 4)
  message(FATAL_ERROR "QOB_PRODUCT_VERSION must be major.minor.patch.build, not ${QOB_PRODUCT_VERSION}")
endif()
list(GET _qob_version_parts 0 QOB_VERSION_MAJOR)
list(GET _qob_version_parts 1 QOB_VERSION_MINOR)
list(GET _qob_version_parts 2 QOB_VERSION_PATCH)
list(GET _qob_version_parts 3 QOB_VERSION_BUILD)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version_note.c.in
               ${CMAKE_BINARY_DIR}/generated/version_note.c @ONLY)
add_library(qob_version_note OBJECT ${CMAKE_BINARY_DIR}/generated/version_note.c)
set_target_properties(qob_version_note PROPERTIES POSITION_INDEPENDENT_CODE ON)
# The note has no symbol, so a static library that contains it never pulls it
# into a link: each program and shared library carries exactly its own copy.
link_libraries($<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,INTERFACE_LIBRARY>>:qob_version_note>)
