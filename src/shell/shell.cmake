# The main window, its status bar, the splash, the about box and the real platform.
list(APPEND ZV_UI_SOURCES
  src/shell/help_window.cpp
  src/shell/lock_keys.cpp
  src/shell/maim_routing.cpp
  src/shell/maim_status_bar.cpp
  src/shell/product_art.cpp
  src/shell/real_platform.cpp
  src/shell/text_list.cpp
  src/shell/tfrm_about.cpp
  src/shell/tfrm_maim.cpp
  src/shell/tfrmflash.cpp
)
