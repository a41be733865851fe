list(APPEND ZV_UI_TESTS
  shell/test_main_window.cpp
  shell/test_real_platform.cpp
  shell/test_help.cpp
  shell/test_window_sizes.cpp
)
