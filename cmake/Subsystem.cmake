# Build helpers: one static library per subsystem folder, one test program per
# subsystem under tests/, tools under tools/<name>/ and benchmarks under bench/.

add_library(velkaris_options INTERFACE)
target_include_directories(velkaris_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(velkaris_options INTERFACE -Wall -Wextra
  $<$<BOOL:${VELKARIS_WERROR}>:-Werror>)
if(VELKARIS_SANITIZE)
  # Debuggable but not glacial; hot loops raise themselves with velkaris_hot_sources.
  target_compile_options(velkaris_options INTERFACE -O1 -g -fno-omit-frame-pointer
    -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  target_link_options(velkaris_options INTERFACE -fsanitize=address,undefined)
endif()

if(VELKARIS_TSAN)
  target_compile_options(velkaris_options INTERFACE -O1 -g -fno-omit-frame-pointer -fsanitize=thread)
  target_link_options(velkaris_options INTERFACE -fsanitize=thread)
endif()

set(VELKARIS_LIBS "" CACHE INTERNAL "")

# A partial build (for example the ThreadSanitizer pass) names the subsystems it wants;
# the client, the tools and the other subsystems' tests are then left out.
set(VELKARIS_SUBSYSTEMS "" CACHE STRING "Build only these subsystems (empty: all)")

function(velkaris_wanted name out)
  if(NOT VELKARIS_SUBSYSTEMS OR name IN_LIST VELKARIS_SUBSYSTEMS)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# velkaris_subsystem(name [EXCLUDE regex]): a static library of every .cpp below name/.
function(velkaris_subsystem name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  velkaris_wanted(${name} wanted)
  if(NOT wanted)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    return()
  endif()
  set(target vk_${name})
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC velkaris_options velkaris_deps)
  if(name STREQUAL "platform")
    target_link_libraries(${target} PRIVATE velkaris_platform_deps)
  endif()
  set(VELKARIS_LIBS ${VELKARIS_LIBS} ${target} CACHE INTERNAL "")
  # A subsystem may add its own settings (hot sources, extra libraries) here.
  if(EXISTS ${PROJECT_SOURCE_DIR}/${name}/build.cmake)
    include(${PROJECT_SOURCE_DIR}/${name}/build.cmake)
  endif()
endfunction()

# Hot loops (rasteriser, inflate, decoders) stay optimised in every build. The rule
# only raises the level: Release keeps its -O3 and RelWithDebInfo its -O2, while Debug
# and the sanitizer builds (-O1) get -O2 (-O3 in a sanitized Release) for these files.
function(velkaris_hot_sources)
  if(VELKARIS_SANITIZE OR VELKARIS_TSAN)
    set(level "$<IF:$<CONFIG:Release>,-O3,-O2>")
  else()
    set(level "$<$<CONFIG:Debug>:-O2>")
  endif()
  set_source_files_properties(${ARGN} DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES COMPILE_OPTIONS "${level}")
endfunction()

# Links every subsystem library as one group, so the order between them never matters.
function(velkaris_link_all target)
  target_link_libraries(${target} PRIVATE velkaris_options
    -Wl,--start-group ${VELKARIS_LIBS} -Wl,--end-group
    velkaris_deps velkaris_platform_deps)
endfunction()

function(velkaris_tools)
  set(VELKARIS_TOOL_LIBS "" CACHE INTERNAL "")
  if(VELKARIS_SUBSYSTEMS)
    return()
  endif()
  # Each tool is a library of everything but its main.cpp, so tests/tools/ can drive
  # the tool's commands in-process, and a program of main.cpp linked to it.
  set(tool_libs "")
  file(GLOB tool_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tools/*)
  foreach(dir ${tool_dirs})
    if(IS_DIRECTORY ${dir})
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
      set(main ${dir}/main.cpp)
      list(REMOVE_ITEM sources ${main})
      get_filename_component(tool ${dir} NAME)
      if(sources)
        add_library(vk_tool_${tool} STATIC ${sources})
        target_link_libraries(vk_tool_${tool} PUBLIC velkaris_options velkaris_deps)
        list(APPEND tool_libs vk_tool_${tool})
      endif()
      if(EXISTS ${main})
        add_executable(${tool} ${main})
        if(sources)
          target_link_libraries(${tool} PRIVATE vk_tool_${tool})
        endif()
        velkaris_link_all(${tool})
      endif()
    endif()
  endforeach()
  set(VELKARIS_TOOL_LIBS ${tool_libs} CACHE INTERNAL "")
endfunction()

# The fixture writers and test scenes of tests/support/, shared by the tests and the
# benchmarks (which build without the tests).
function(velkaris_test_support)
  if(TARGET vk_testsupport)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  if(support)
    add_library(vk_testsupport STATIC ${support})
    target_link_libraries(vk_testsupport PUBLIC velkaris_options velkaris_deps)
  endif()
endfunction()

function(velkaris_tests)
  find_package(GTest REQUIRED)
  velkaris_test_support()
  if(TARGET vk_testsupport)
    set(support_lib vk_testsupport)
  endif()
  file(GLOB test_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/*)
  foreach(dir ${test_dirs})
    get_filename_component(sub ${dir} NAME)
    velkaris_wanted(${sub} wanted)
    if(IS_DIRECTORY ${dir} AND wanted AND NOT sub STREQUAL "support")
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
      if(sources)
        set(target ${sub}_tests)
        add_executable(${target} ${sources})
        target_link_libraries(${target} PRIVATE ${support_lib})
        if(sub STREQUAL "tools")
          target_link_libraries(${target} PRIVATE ${VELKARIS_TOOL_LIBS})
        endif()
        velkaris_link_all(${target})
        target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
        add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${target} PROPERTIES
          ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;VELKARIS_HEADLESS=1;TZ=UTC"
          TIMEOUT 900)
      endif()
    endif()
  endforeach()
endfunction()

function(velkaris_benchmarks)
  find_package(benchmark REQUIRED)
  velkaris_test_support()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE vk_testsupport)
    velkaris_link_all(bench_${name})
    target_link_libraries(bench_${name} PRIVATE benchmark::benchmark)
  endforeach()
endfunction()
