# Game catalogue and drawing editor: rules, then the dialogs.
list(APPEND ZV_LOGIC_TESTS
  shell/test_game_catalog.cpp
  shell/test_drawing_edits.cpp
  shell/test_result_import.cpp
  shell/test_import_command.cpp
)
list(APPEND ZV_UI_TESTS
  shell/test_select_game_dialog.cpp
  shell/test_drawings_dialog.cpp
  shell/test_import_dialog.cpp
  shell/test_dialog_style.cpp
)
