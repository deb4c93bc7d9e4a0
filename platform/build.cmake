velkaris_hot_sources(platform/gfx/NRasterizer.cpp platform/gfx/NRasterSurface.cpp platform/gfx/NRasterDevice.cpp
  platform/gfx/NRasterPipeline.cpp platform/gfx/NRasterWorkers.cpp)
# Xlib's header defines plain words (Bool, Status, None, Success) as macros: its one user
# compiles outside the batches so that no other source sees them.
set_source_files_properties(platform/ui/DisplayLoss.cpp DIRECTORY ${PROJECT_SOURCE_DIR}
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
