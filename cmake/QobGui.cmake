# The toolkit of the UI library and the harness of its tests.
#
# wxWidgets 3.2 (GTK 3) becomes the interface target qob_wx when installed,
# with GTK 3's own headers (PkgConfig::QOB_GTK3: the UI library reaches the
# X11 windows under the toolkit's widgets) and Xlib (window ids, classes
# and window-manager requests; the GUI tests also stand in for a desktop's
# tray with it); without them the UI library and the GUI tests are left out
# (the rest of the build does not need them).
find_package(wxWidgets 3.2 QUIET COMPONENTS core base)
find_package(X11 QUIET)
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(QOB_GTK3 QUIET IMPORTED_TARGET gtk+-3.0)
endif()
find_program(QOB_XVFB_RUN xvfb-run)
if(wxWidgets_FOUND AND X11_FOUND AND QOB_GTK3_FOUND)
  add_library(qob_wx INTERFACE)
  target_include_directories(qob_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(qob_wx INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(qob_wx INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(qob_wx INTERFACE ${wxWidgets_LIBRARIES})
  set(QOB_GUI ON)
  # The toolkit's rich-text control with the libraries it needs, apart:
  # only what measures it links it (the translator's pane is built on the
  # plain text control).
  find_package(wxWidgets 3.2 QUIET COMPONENTS richtext html xml adv core base)
  if(wxWidgets_FOUND)
    add_library(qob_wx_richtext INTERFACE)
    target_link_libraries(qob_wx_richtext INTERFACE qob_wx ${wxWidgets_LIBRARIES})
  endif()
else()
  message(STATUS "wxWidgets 3.2, GTK 3 or Xlib not found: the UI library and the GUI tests are left out")
  set(QOB_GUI OFF)
endif()

# qob_add_gui_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest program that shows windows: linked with the GUI harness
# (<qob_test/gui.h>, which brings main and the toolkit's start), registered
# as one CTest test labelled "gui" that runs under its own virtual display:
# xvfb-run -a -s "-screen 0 1280x800x24". The programs take turns on the
# "display" lock, since parallel xvfb-run starts can race for a display
# number. Screenshots land in <build>/screenshots. Sanitizer builds leave
# out the toolkit's own process-lifetime allocations (toolkit_lsan.supp).
function(qob_add_gui_test name)
  if(NOT QOB_TESTS OR NOT QOB_GUI)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} qob_gui_test_support qob_test_support
    GTest::gtest pthread)
  qob_test_program(${name})
  set_property(GLOBAL APPEND PROPERTY QOB_GUI_TEST_PROGRAMS ${name})
  if(QOB_XVFB_RUN)
    add_test(NAME ${name}
      COMMAND ${QOB_XVFB_RUN} -a -s "-screen 0 1280x800x24" $<TARGET_FILE:${name}>
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  else()
    # No virtual display: run on the desktop's own (DISPLAY), if any.
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  endif()
  # COST: a run without timings yet starts these first, so that their queue
  # on the display lock runs beside the other tests rather than after them.
  set_tests_properties(${name} PROPERTIES
    LABELS gui
    RESOURCE_LOCK display
    TIMEOUT 300
    COST 1000
    ENVIRONMENT
      "QOB_SOURCE_DIR=${PROJECT_SOURCE_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/testing/gui/toolkit_lsan.supp:print_suppressions=0;NO_AT_BRIDGE=1;GDK_BACKEND=x11")
endfunction()
