list(APPEND ZV_LOGIC_TESTS
  tickets/test_digit_selection.cpp
  tickets/test_grid_export.cpp
  tickets/test_manual_entry.cpp
  tickets/test_print_layout.cpp
  tickets/test_print_pages.cpp
  tickets/test_ticket_builder.cpp
  tickets/test_ticket_list.cpp
)
