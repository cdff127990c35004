# Reads that the window can abandon: a helper process, plt-read-helper, does
# the reads of drives that may stop answering, and the window's library asks
# it with a time limit. Neither needs Qt.
set(PLT_READS_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(plt_reads STATIC
  ${PLT_READS_DIR}/answer_limit.cpp
  ${PLT_READS_DIR}/file_status.cpp
  ${PLT_READS_DIR}/folder_entries.cpp
  ${PLT_READS_DIR}/helper_file.cpp
  ${PLT_READS_DIR}/helper_process.cpp
  ${PLT_READS_DIR}/read_answers.cpp
  ${PLT_READS_DIR}/read_client.cpp
  ${PLT_READS_DIR}/read_helper_program.cpp
  ${PLT_READS_DIR}/read_protocol.cpp
  ${PLT_READS_DIR}/read_routing.cpp
  ${PLT_READS_DIR}/read_server.cpp
)
target_include_directories(plt_reads PUBLIC ${PLT_READS_DIR} ${CMAKE_CURRENT_BINARY_DIR}/generated)

# The plot files' name patterns, from the package's media type.
include(${PROJECT_SOURCE_DIR}/desktop/plot_file_patterns.cmake)
list(LENGTH PLT_PLOT_FILE_PATTERNS plt_pattern_count)
list(TRANSFORM PLT_PLOT_FILE_PATTERNS REPLACE "(.+)" "\"\\1\"" OUTPUT_VARIABLE plt_pattern_texts)
list(JOIN plt_pattern_texts ", " plt_pattern_texts)
configure_file(${PLT_READS_DIR}/plot_file_patterns.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/plot_file_patterns.h @ONLY)
target_link_libraries(plt_reads PUBLIC plt_errors plt_text)
# The installed helper's folder, seen from the installed programs' folder.
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBEXECDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE PLT_LIBEXEC_FROM_BINDIR)
set_property(SOURCE ${PLT_READS_DIR}/read_helper_program.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             PLT_READ_HELPER_FROM_BINDIR="${PLT_LIBEXEC_FROM_BINDIR}/plt-viewer")

add_executable(plt-read-helper ${PLT_READS_DIR}/read_helper_main.cpp)
target_link_libraries(plt-read-helper PRIVATE plt_reads)
install(TARGETS plt-read-helper RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/plt-viewer)

# A helper that never answers requests naming "stall-here", as a drive that
# has stopped does, for the tests.
add_executable(stalling_read_helper ${PLT_READS_DIR}/tests/stalling_read_helper_main.cpp)
target_link_libraries(stalling_read_helper PRIVATE plt_reads)

# A helper that lies in the way PLT_HELPER_LIE names, for the tests.
add_executable(lying_read_helper ${PLT_READS_DIR}/tests/lying_read_helper_main.cpp)
target_link_libraries(lying_read_helper PRIVATE plt_reads)

add_executable(reads_test
  ${PLT_READS_DIR}/tests/read_client_test.cpp
  ${PLT_READS_DIR}/tests/read_server_test.cpp
  ${PLT_READS_DIR}/tests/helper_file_test.cpp
  ${PLT_READS_DIR}/tests/read_routing_test.cpp
)
target_include_directories(reads_test PRIVATE ${CMAKE_SOURCE_DIR}/testing)
target_compile_definitions(reads_test PRIVATE PLT_READ_HELPER="$<TARGET_FILE:plt-read-helper>"
                                              PLT_STALLING_READ_HELPER="$<TARGET_FILE:stalling_read_helper>"
                                              PLT_LYING_READ_HELPER="$<TARGET_FILE:lying_read_helper>")
target_link_libraries(reads_test PRIVATE plt_reads plt_text GTest::gtest_main)
add_dependencies(reads_test plt-read-helper stalling_read_helper lying_read_helper)
gtest_discover_tests(reads_test)

# What a read through the helper costs on a local drive: prints figures.
add_executable(read_helper_cost EXCLUDE_FROM_ALL ${PLT_READS_DIR}/tests/read_helper_cost_main.cpp)
target_compile_definitions(read_helper_cost PRIVATE PLT_READ_HELPER="$<TARGET_FILE:plt-read-helper>")
target_include_directories(read_helper_cost PRIVATE ${CMAKE_SOURCE_DIR}/testing)
target_link_libraries(read_helper_cost PRIVATE plt_reads plt_text)
add_dependencies(read_helper_cost plt-read-helper)
