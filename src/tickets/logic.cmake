list(APPEND ZV_LOGIC_SOURCES
  src/tickets/digit_selection.cpp
  src/tickets/grid_export.cpp
  src/tickets/manual_entry.cpp
  src/tickets/print_layout.cpp
  src/tickets/print_pages.cpp
  src/tickets/ticket_builder.cpp
  src/tickets/ticket_list.cpp
  src/tickets/xls_writer.cpp
)
