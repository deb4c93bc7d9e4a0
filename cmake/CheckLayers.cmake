# Fails on an include that runs up the stack of cmake/Layers.cmake, naming the file, the
# line and the two levels. Run as a script:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckLayers.cmake
# Every source and header below the stack's folders is read; tests, tools, benchmarks
# and fuzz targets stand outside the stack and may include anything.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
if(NOT SOURCE_DIR)
  set(SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/..")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(files "")
foreach(top ${VELKARIS_LAYERS})
  if(IS_DIRECTORY "${SOURCE_DIR}/${top}")
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
      "${SOURCE_DIR}/${top}/*.h" "${SOURCE_DIR}/${top}/*.hpp" "${SOURCE_DIR}/${top}/*.inl"
      "${SOURCE_DIR}/${top}/*.c" "${SOURCE_DIR}/${top}/*.cpp")
    list(APPEND files ${found})
  endif()
endforeach()
list(SORT files)

set(include_regex "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
set(faults "")
foreach(file ${files})
  velkaris_layer_of("${file}" from)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${include_regex}")
  get_filename_component(folder "${file}" DIRECTORY)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_regex}" matched "${line}")
    set(target "${CMAKE_MATCH_1}")
    # A quoted include beside the file is named from the file's own folder.
    if(line MATCHES "\"" AND EXISTS "${SOURCE_DIR}/${folder}/${target}")
      cmake_path(SET beside NORMALIZE "${folder}/${target}")
      set(target "${beside}")
    endif()
    velkaris_layer_of("${target}" to)
    if(to AND VELKARIS_LAYER_RANK_${to} GREATER VELKARIS_LAYER_RANK_${from})
      # The line number, counted only for the lines at fault.
      file(READ "${SOURCE_DIR}/${file}" text)
      string(FIND "\n${text}" "\n${line}" at)
      string(SUBSTRING "\n${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" breaks "${before}")
      list(LENGTH breaks number)
      math(EXPR number "${number} + 1")
      list(APPEND faults "${file}:${number}: includes \"${target}\": level ${to} is above level ${from}")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(faults)
  list(LENGTH faults fault_count)
  string(REPLACE ";" "\n" text "${faults}")
  message(NOTICE "${text}")
  message(FATAL_ERROR "${fault_count} include(s) run up the stack: move the shared piece down, "
    "or reach the higher level through a hook wired in entry.")
endif()
message(STATUS "${count} files: every include runs down the stack")
