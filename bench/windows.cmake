add_executable(bench_windows ${CMAKE_CURRENT_SOURCE_DIR}/bench_windows.cpp)
target_link_libraries(bench_windows PRIVATE zarvento_test_support zarvento_ui benchmark::benchmark SQLite::SQLite3)
