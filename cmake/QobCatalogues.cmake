# qob_add_catalogues(<target> CATALOGUES <files...> PICTURES <files...>)
# Checks the message catalogues with the run-time reader at build time and
# copies them, with the pictures they name, into the build's bin folder
# (where the libraries and programs that read them are built). <target> is a
# custom target that the reading library depends on.
function(qob_add_catalogues target)
  cmake_parse_arguments(ARG "" "" "CATALOGUES;PICTURES" ${ARGN})
  set(sources "")
  set(outputs "")
  foreach(file IN LISTS ARG_CATALOGUES ARG_PICTURES)
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    get_filename_component(name ${file} NAME)
    list(APPEND outputs ${CMAKE_BINARY_DIR}/bin/${name})
  endforeach()
  set(catalogues "")
  foreach(file IN LISTS ARG_CATALOGUES)
    list(APPEND catalogues ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND qob_catalogue_check ${CMAKE_BINARY_DIR}/bin ${catalogues}
    DEPENDS qob_catalogue_check ${sources}
    COMMENT "Checking and copying the catalogues of ${target}")
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
