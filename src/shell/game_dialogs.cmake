# Game catalogue dialogs and the drawing editor.
list(APPEND ZV_UI_SOURCES
  src/shell/select_game_dialog.cpp
  src/shell/add_game_dialog.cpp
  src/shell/drawings_dialog.cpp
  src/shell/drawing_list_model.cpp
  src/shell/drawing_entry_dialog.cpp
  src/shell/import_dialog.cpp
  src/shell/date_field.cpp
  src/shell/dialog_style.cpp
  src/shell/game_switch.cpp
)
