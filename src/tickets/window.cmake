# The tickets and filters window.
list(APPEND ZV_UI_SOURCES
  src/tickets/tfrm_tickets.cpp
)
