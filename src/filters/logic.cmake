list(APPEND ZV_LOGIC_SOURCES
  src/filters/delete_drawings.cpp
  src/filters/filter_backtest.cpp
  src/filters/filter_engine.cpp
  src/filters/filter_file.cpp
  src/filters/filter_set.cpp
  src/filters/range_expression.cpp
)
