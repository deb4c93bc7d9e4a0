velkaris_hot_sources(platform/gfx/NRasterizer.cpp platform/gfx/NRasterSurface.cpp platform/gfx/NRasterDevice.cpp
  platform/gfx/NRasterPipeline.cpp platform/gfx/NRasterWorkers.cpp)
