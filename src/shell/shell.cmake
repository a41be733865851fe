# The main window, its status bar, the splash, the about box and the real platform.
list(APPEND ZV_UI_SOURCES
  src/shell/help_window.cpp
  src/shell/lock_keys.cpp
  src/shell/main_window_routing.cpp
  src/shell/main_status_bar.cpp
  src/shell/product_art.cpp
  src/shell/real_platform.cpp
  src/shell/text_list.cpp
  src/shell/about_box.cpp
  src/shell/main_window.cpp
  src/shell/splash_window.cpp
)
