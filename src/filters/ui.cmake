list(APPEND ZV_UI_SOURCES
  src/filters/filter_area.cpp
)
