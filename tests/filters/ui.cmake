list(APPEND ZV_UI_TESTS
  filters/test_filter_area.cpp
)
