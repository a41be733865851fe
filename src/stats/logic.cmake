# The statistics: drawing range, analyses, graph totals, graph window rules.
list(APPEND ZV_LOGIC_SOURCES
  src/stats/analyses.cpp
  src/stats/analyze_refresh.cpp
  src/stats/chart_rules.cpp
  src/stats/drawing_range.cpp
  src/stats/filter_graph.cpp
  src/stats/graph_totals.cpp
)
