list(APPEND ZV_LOGIC_TESTS
  filters/test_range_expression.cpp
  filters/test_filter_engine.cpp
  filters/test_filter_file.cpp
  filters/test_filter_backtest.cpp
)
