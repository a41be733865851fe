# The statistics window and the graph window.
list(APPEND ZV_UI_SOURCES
  src/stats/chart_paper.cpp
  src/stats/chart_view.cpp
  src/stats/grid_dressing.cpp
  src/stats/show_column_graph.cpp
  src/stats/statistics_window.cpp
  src/stats/statistics_window_commands.cpp
  src/stats/graph_window.cpp
  src/stats/graph_window_output.cpp
)
