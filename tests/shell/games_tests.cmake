# Game catalogue and drawing editor: rules, then the dialogs.
list(APPEND ZV_LOGIC_TESTS
  shell/test_game_catalog.cpp
  shell/test_drawing_edits.cpp
)
list(APPEND ZV_UI_TESTS
  shell/test_select_game_dialog.cpp
  shell/test_drawings_dialog.cpp
)
