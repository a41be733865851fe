list(APPEND ZV_UI_SOURCES
  src/tickets/winning_result_dialog.cpp
  src/tickets/tickets_window_check.cpp
)
