list(APPEND ZV_LOGIC_SOURCES
  src/tickets/digit_selection.cpp
)
