# The statistics window and the graph window.
list(APPEND ZV_UI_SOURCES
  src/stats/chart_paper.cpp
  src/stats/chart_view.cpp
  src/stats/grid_dressing.cpp
  src/stats/show_column_graph.cpp
  src/stats/tfrm_analyze.cpp
  src/stats/tfrm_analyze_commands.cpp
  src/stats/tfrm_chart.cpp
  src/stats/tfrm_chart_output.cpp
)
