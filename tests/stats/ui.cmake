list(APPEND ZV_UI_TESTS
  stats/test_statistics_window.cpp
  stats/test_graph_window.cpp
  stats/test_chart_paper.cpp
  stats/test_statistics_routing.cpp
)
