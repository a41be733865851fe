list(APPEND ZV_LOGIC_SOURCES
  src/tickets/winning_check.cpp
)
