# Every outside library the program uses, found once. Only platform/ links the
# windowing, font, image and sound libraries; the others are used directly.
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(LIBMD REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The X connection SDL2 opens is watched for a break (platform/ui/DisplayLoss).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
# The compound-file container of workbooks (platform/cfb).
pkg_check_modules(GSF REQUIRED IMPORTED_TARGET libgsf-1)
# Videos (platform/video): the demuxers, the decoders, the picture and sound converters.
# Only their headers are used at build time: the libraries are opened when the first
# video plays (platform/video/AvLibrary), so a start of the client does not load them.
pkg_check_modules(LIBAV REQUIRED libavformat libavcodec libswscale libswresample libavutil)
# The browser windows' web engine (platform/web): WebKitGTK and the GTK 3 it runs on. As for
# the videos only the headers are used at build time: the libraries are opened when the
# first browser window is made (platform/web/WebKitLibrary).
pkg_check_modules(WEBKIT REQUIRED webkit2gtk-4.1 gtk+-3.0)
# Compressed embedded fonts (platform/font/NEotFile).
pkg_check_modules(LIBEOT REQUIRED IMPORTED_TARGET libeot)
# What the local servers of the sample data keep between runs (tools/localserver); the
# client itself does not use it.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)

# Libraries any subsystem may call directly.
add_library(velkaris_deps INTERFACE)
target_link_libraries(velkaris_deps INTERFACE
  ZLIB::ZLIB PNG::PNG fmt::fmt nlohmann_json::nlohmann_json
  PkgConfig::LUA51 PkgConfig::JSONCPP PkgConfig::LIBMD CURL::libcurl Threads::Threads ${CMAKE_DL_LIBS})

# Libraries only the platform layer may call.
add_library(velkaris_platform_deps INTERFACE)
target_include_directories(velkaris_platform_deps SYSTEM INTERFACE ${LIBAV_INCLUDE_DIRS} ${WEBKIT_INCLUDE_DIRS})
target_link_libraries(velkaris_platform_deps INTERFACE
  PkgConfig::SDL2 PkgConfig::X11 PkgConfig::FREETYPE PkgConfig::FONTCONFIG PkgConfig::MPG123 PkgConfig::GSF PkgConfig::LIBEOT
  JPEG::JPEG PNG::PNG)
