list(APPEND ZV_LOGIC_TESTS
  stats/test_analyses.cpp
  stats/test_chart_rules.cpp
  stats/test_drawing_range.cpp
  stats/test_graph_totals.cpp
)
