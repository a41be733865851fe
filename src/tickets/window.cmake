# The tickets and filters window.
list(APPEND ZV_UI_SOURCES
  src/tickets/tickets_window.cpp
)
