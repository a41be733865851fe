# The statistics window.
list(APPEND ZV_UI_SOURCES
  src/stats/tfrm_analyze.cpp
)
