# Rules of the game catalogue and the drawing editor (no windows).
list(APPEND ZV_LOGIC_SOURCES
  src/shell/drawing_edits.cpp
  src/shell/help_pages.cpp
  src/shell/result_import.cpp
  src/shell/import_command.cpp
)
