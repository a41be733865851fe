list(APPEND ZV_LOGIC_SOURCES
  src/core/app_state.cpp
  src/core/drawing_check.cpp
  src/core/drawing_history.cpp
  src/core/folder_lock.cpp
  src/core/game_catalog.cpp
  src/core/game_names.cpp
  src/core/line_file.cpp
  src/core/number_metrics.cpp
  src/core/platform.cpp
  src/core/result_store.cpp
  src/core/text_util.cpp
)
