list(APPEND ZV_LOGIC_TESTS
  tickets/test_digit_selection.cpp
)
