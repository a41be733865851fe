# Game catalogue dialogs and the drawing editor.
list(APPEND ZV_UI_SOURCES
  src/shell/select_game_dialog.cpp
  src/shell/add_game_dialog.cpp
  src/shell/drawings_dialog.cpp
  src/shell/add_edit_dialog.cpp
  src/shell/dialog_style.cpp
  src/shell/game_switch.cpp
)

# "Select a Lottery" runs the main window's commands through game_switch.h. The
# program binds them to frmMaim in game_switch_main.cpp, which only the program
# links (the dialogs' tests link without the main window). It is added at the end
# of configuration, once a source of the build defines the main window.
function(zv_bind_game_switch)
  foreach(source IN LISTS ZV_UI_SOURCES)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${source} defines_main_window REGEX "TfrmMaim::TfrmMaim")
    if(defines_main_window)
      target_sources(zarvento PRIVATE ${PROJECT_SOURCE_DIR}/src/shell/game_switch_main.cpp)
      return()
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL zv_bind_game_switch)
