list(APPEND ZV_UI_SOURCES
  src/tickets/winning_result_dialog.cpp
  src/tickets/tfrm_tickets_check.cpp
)
