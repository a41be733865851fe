list(APPEND ZV_UI_TESTS
  stats/test_tfrm_analyze.cpp
  stats/test_tfrm_chart.cpp
  stats/test_chart_paper.cpp
  stats/test_statistics_routing.cpp
)
