# Fails when a core source or header includes a Qt Widgets header, directly or
# as one of our widget headers (*_dialog.h, *_widget.h, desktop/): game logic
# must build and run without widgets.
# -DCORE_LIST=<file of core sources>  -DSOURCE_DIR=<src>
# -DWIDGETS_DIR=<QtWidgets include folder>  -DGUI_DIR=<QtGui include folder>
# -DEXTRA_FILES=<more files to check, for the check's own test>
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${CORE_LIST} core_files)
file(GLOB_RECURSE headers ${SOURCE_DIR}/*.h)
foreach(header ${headers})
  if(NOT header MATCHES "/desktop/" AND NOT header MATCHES "_(dialog|widget)\\.h$")
    list(APPEND core_files ${header})
  endif()
endforeach()
list(APPEND core_files ${EXTRA_FILES})

# Names that only the Widgets module has: a name Gui has as well is no widget.
file(GLOB widget_names RELATIVE ${WIDGETS_DIR} ${WIDGETS_DIR}/*)
file(GLOB gui_names RELATIVE ${GUI_DIR} ${GUI_DIR}/*)
list(REMOVE_ITEM widget_names ${gui_names})

set(faults "")
foreach(file ${core_files})
  if(NOT file MATCHES "\\.(cpp|h)$" OR NOT EXISTS ${file})
    continue()
  endif()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" name "${line}")
    get_filename_component(base ${name} NAME)
    if(name MATCHES "^QtWidgets/" OR base IN_LIST widget_names
       OR name MATCHES "^desktop/" OR name MATCHES "_(dialog|widget)\\.h$")
      string(APPEND faults "\n  ${file}: ${name}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "core files include widget headers:${faults}")
endif()
list(LENGTH core_files checked)
message(STATUS "${checked} core files include no widget header")
