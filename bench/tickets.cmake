add_executable(bench_tickets ${CMAKE_CURRENT_SOURCE_DIR}/bench_tickets.cpp)
target_link_libraries(bench_tickets PRIVATE zarvento_test_support benchmark::benchmark)
