#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the client need.
# Packages already present are left alone; nothing is fetched when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-dev pkg-config ccache lld
  # The headers the field check's clang plugin is built with (cmake/FieldUse.cmake).
  libclang-dev llvm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev libpng-dev libjpeg-dev liblua5.1-0-dev libjsoncpp-dev libfmt-dev
  libcurl4-openssl-dev libmd-dev nlohmann-json3-dev
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev libmpg123-dev libgsf-1-dev
  fonts-nanum fonts-dejavu-core fonts-liberation
  xvfb xdotool python3-xlib
  # The renderer's benchmark replays its frame through OpenGL on Mesa's software driver.
  libegl-dev libgl-dev libegl-mesa0 libgl1-mesa-dri
  python3-xlrd python3-xlwt python3-olefile
  # Videos (demuxers, decoders, picture and sound converters) and compressed embedded fonts.
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev libeot-dev
  # The browser windows' web engine (WebKitGTK on GTK 3; it brings its sandbox, bubblewrap).
  libwebkit2gtk-4.1-dev
  # What the local servers of the sample data keep between runs (tools/localserver).
  libsqlite3-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
