# Sources that give a name of their own file to something else than a source batched
# before them does (file-level constants and helpers of the same name): each compiles
# alone rather than in a batch.
set_source_files_properties(windows/equipment/UIStatusWnd.cpp windows/styling/UIStylingShopWnd.cpp
  DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
