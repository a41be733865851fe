list(APPEND ZV_LOGIC_TESTS
  tickets/test_winning_check.cpp
)
