list(APPEND ZV_UI_TESTS
  tickets/test_tickets_window.cpp
  tickets/test_ticket_dialogs.cpp
  tickets/test_tickets_filters.cpp
  tickets/test_paper_print.cpp
)
