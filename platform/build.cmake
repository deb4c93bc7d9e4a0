velkaris_hot_sources(platform/gfx/NRasterizer.cpp platform/gfx/NRasterSurface.cpp platform/gfx/NRasterDevice.cpp
  platform/gfx/NRasterPipeline.cpp platform/gfx/NRasterWorkers.cpp)
# Xlib's header defines plain words (Bool, Status, None, Success) as macros: its users (the
# web engine's headers include it too) compile outside the batches so that no other source
# sees them.
set_source_files_properties(platform/ui/DisplayLoss.cpp platform/ui/X11WindowId.cpp platform/web/WebKitLibrary.cpp
  platform/web/WebEngine.cpp platform/web/WebView.cpp DIRECTORY ${PROJECT_SOURCE_DIR}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
