# The name patterns of plot files, read from the media type that the package
# registers (desktop/<id>.xml), so that the file list shows what the file
# manager opens with the viewer: PLT_PLOT_FILE_PATTERNS, a list such as
# *.plt;*.hpgl. Each pattern is "*." and an extension without wildcards,
# which the file list matches without regard to case.
set(plt_media_type ${CMAKE_CURRENT_LIST_DIR}/${PLT_APPLICATION_ID}.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${plt_media_type})
file(STRINGS ${plt_media_type} plt_glob_lines REGEX "<glob ")
set(PLT_PLOT_FILE_PATTERNS)
foreach(line IN LISTS plt_glob_lines)
  string(REGEX REPLACE ".*<glob pattern=\"([^\"]*)\".*" "\\1" pattern "${line}")
  if(NOT pattern MATCHES "^\\*\\.[^][*?/]+$")
    message(FATAL_ERROR "${plt_media_type}: the glob '${pattern}' is not \"*.\" and an extension")
  endif()
  list(APPEND PLT_PLOT_FILE_PATTERNS ${pattern})
endforeach()
if(NOT PLT_PLOT_FILE_PATTERNS)
  message(FATAL_ERROR "${plt_media_type} lists no glob")
endif()
