add_executable(bench_stats ${CMAKE_CURRENT_SOURCE_DIR}/bench_stats.cpp)
target_link_libraries(bench_stats PRIVATE zarvento_test_support zarvento_ui benchmark::benchmark SQLite::SQLite3)
