list(APPEND ZV_LOGIC_TESTS
  core/test_app_state.cpp
  core/test_drawing_check.cpp
  core/test_drawing_history.cpp
  core/test_folder_lock.cpp
  core/test_game_names.cpp
  core/test_line_file.cpp
  core/test_number_metrics.cpp
  core/test_result_store.cpp
)
