list(APPEND ZV_UI_SOURCES
  src/tickets/db_grid.cpp
  src/tickets/digit_grid.cpp
)
