list(APPEND ZV_UI_SOURCES
  src/tickets/db_grid.cpp
  src/tickets/digit_grid.cpp
  src/tickets/paper_print.cpp
  src/tickets/tf_preset.cpp
  src/tickets/tfrm_aticket.cpp
  src/tickets/tfrm_tickets_commands.cpp
)
