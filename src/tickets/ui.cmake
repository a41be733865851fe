list(APPEND ZV_UI_SOURCES
  src/tickets/result_grid.cpp
  src/tickets/digit_grid.cpp
  src/tickets/paper_print.cpp
  src/tickets/print_dialog.cpp
  src/tickets/add_ticket_dialog.cpp
  src/tickets/tickets_window_commands.cpp
)
