# Build helpers: one static library per level of the stack (cmake/Layers.cmake), one
# test program per folder under tests/, tools under tools/<name>/ and benchmarks under
# bench/. Every program links the stack in its order; no link group hides a call that
# runs up it.

add_library(velkaris_options INTERFACE)
target_include_directories(velkaris_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(velkaris_options INTERFACE -Wall -Wextra
  $<$<BOOL:${VELKARIS_WERROR}>:-Werror>)
# The sanitizer builds: the product code and the tests' own code are not optimised (-O0):
# they compile in about half the time of -O1, and the sanitizers check them all the same;
# hot loops raise themselves with velkaris_hot_sources, so the tests that draw and unpack
# still run at speed. Their debug information is line tables only (-g1, after the build
# type's -g): the sanitizers' reports still name the file and line of every frame, and
# leaving out the types and locals makes each compiler run about a quarter faster.
set(velkaris_sanitizer_level -O0)
# Clang writes the modification times of a precompiled header's inputs into it, and ccache
# then takes a cached header for stale as soon as a fresh checkout or configure gives
# those inputs new times: the header and every batch compiled over it (nearly the whole
# build) missed the cache in a rebuild of the same sources. Without the times both are
# taken from the cache; the build still makes the header again when an input changes.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(velkaris_options INTERFACE "SHELL:-Xclang -fno-pch-timestamp")
endif()
# The AddressSanitizer build makes fixed-address programs (-fno-pie, -no-pie): every
# program links the whole stack, and as position-independent programs each carried about
# 70 MB of relocations that the linker wrote out and every start of a test's client
# process applied again; without them the programs are a fifth smaller and link faster.
if(VELKARIS_SANITIZE)
  target_compile_options(velkaris_options INTERFACE ${velkaris_sanitizer_level} -g1 -fno-omit-frame-pointer
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-pie)
  target_link_options(velkaris_options INTERFACE -fsanitize=address,undefined -no-pie)
endif()

if(VELKARIS_TSAN)
  target_compile_options(velkaris_options INTERFACE ${velkaris_sanitizer_level} -g1 -fno-omit-frame-pointer
    -fsanitize=thread)
  # GCC 12 takes the standard library's inlined string copies for out-of-bounds writes in
  # the ThreadSanitizer build (a known false report); the other builds keep these warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(velkaris_options INTERFACE -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow)
  endif()
  target_link_options(velkaris_options INTERFACE -fsanitize=thread)
endif()

# GCC 12 at -O3 (the Release build) takes the standard library's inlined string and vector
# copies for copies past an object's end or overlapping ones (-Warray-bounds,
# -Wstringop-overflow, -Wstringop-overread, -Wrestrict) in code as plain as
# " " + std::to_string(n): about a hundred known
# false reports of that version, which GCC 13 no longer gives. The other builds keep these
# warnings (the -O2 ones of RelWithDebInfo are mended in the code), and the Release build
# keeps every other warning.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(velkaris_options INTERFACE
    $<$<CONFIG:Release>:-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict>)
endif()

# The test builds compile sources in batches (-DCMAKE_UNITY_BUILD=ON, see test.sh): one
# compiler run reads the headers once for a batch. GCC then sees every source after the
# first as a header of the batch and warns about test fixtures in an anonymous namespace
# that each test derives from; each source is its own unit in every other build, so
# the warning says nothing there.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(velkaris_options INTERFACE -Wno-subobject-linkage)
endif()

# A partial build (for example the ThreadSanitizer pass) names the levels whose tests it
# wants; the levels below them are built too, the client, the tools and the other
# levels' tests are left out.
set(VELKARIS_SUBSYSTEMS "" CACHE STRING "Build only these levels and the ones below them (empty: all)")

function(velkaris_wanted name out)
  if(NOT VELKARIS_SUBSYSTEMS OR name IN_LIST VELKARIS_SUBSYSTEMS)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# velkaris_layers(): one static library per level of the stack (cmake/Layers.cmake) that
# holds sources, vk_<folder>, of every source below the level's folder and linking the
# level below it; entry/main.cpp is the client's own. Levels without sources yet are
# passed over until sources appear.
# VELKARIS_STACK names the highest library: linking it links every level, in order.
function(velkaris_layers)
  # The highest level a partial build needs.
  set(last "")
  if(VELKARIS_SUBSYSTEMS)
    foreach(layer ${VELKARIS_LAYERS})
      if(layer IN_LIST VELKARIS_SUBSYSTEMS)
        set(last ${layer})
      endif()
    endforeach()
  endif()
  set(below "")
  foreach(layer ${VELKARIS_LAYERS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
      ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
    list(REMOVE_ITEM sources entry/main.cpp)
    if(sources)
      list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
      set(target vk_${layer})
      add_library(${target} STATIC ${sources})
      target_link_libraries(${target} PUBLIC velkaris_options velkaris_deps ${below})
      if(layer STREQUAL "platform")
        target_link_libraries(${target} PRIVATE velkaris_platform_deps)
        # The windowing library's flags define _REENTRANT, which a shared precompiled
        # header must not see: the platform level makes its own.
        velkaris_batch(${target} code)
        if(VELKARIS_PCH)
          target_precompile_headers(${target} PRIVATE ${VELKARIS_CODE_PCH})
        endif()
      else()
        velkaris_pch(${target} code)
      endif()
      # In the sanitizer build every function of a level has a section of its own, so
      # that the reach check (velkaris_reach_check) sees each one the client never
      # references. Data stays in one section per batch: a section per global (the
      # sanitizer makes one for every string) made each program's link half as long again.
      if(VELKARIS_SANITIZE)
        target_compile_options(${target} PRIVATE -ffunction-sections)
      endif()
      # A level may add its own settings (hot sources, extra libraries) here.
      if(EXISTS ${PROJECT_SOURCE_DIR}/${layer}/build.cmake)
        include(${PROJECT_SOURCE_DIR}/${layer}/build.cmake)
      endif()
      if(layer IN_LIST VELKARIS_WHOLE_ARCHIVE_LAYERS)
        set(below "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
      else()
        set(below ${target})
      endif()
    endif()
    if(layer STREQUAL last)
      break()
    endif()
  endforeach()
  set(VELKARIS_STACK "${below}" CACHE INTERNAL "")
endfunction()

# Hot loops (rasteriser, inflate, decoders) stay optimised in every build. The rule
# only raises the level: Release keeps its -O3 and RelWithDebInfo its -O2, while Debug
# and AddressSanitizer builds (-O0) get -O2 (-O3 in a sanitized Release) for these files.
# Under ThreadSanitizer they get -O1: its instrumentation makes -O2 of the rasteriser cost
# minutes of compiler time, and the threaded suites draw little.
function(velkaris_hot_sources)
  if(VELKARIS_TSAN)
    set(level "$<IF:$<CONFIG:Release>,-O3,-O1>")
  elseif(VELKARIS_SANITIZE)
    set(level "$<IF:$<CONFIG:Release>,-O3,-O2>")
  else()
    set(level "$<$<CONFIG:Debug>:-O2>")
  endif()
  # A precompiled header is valid only for the optimisation level it was made with.
  set_source_files_properties(${ARGN} DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES COMPILE_OPTIONS "${level}" SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Links the whole stack: the highest level's library brings every level below it, each
# after the levels that call into it.
function(velkaris_link_stack target)
  target_link_libraries(${target} PRIVATE velkaris_options ${VELKARIS_STACK})
endfunction()

function(velkaris_tools)
  set(VELKARIS_TOOL_LIBS "" CACHE INTERNAL "")
  if(VELKARIS_SUBSYSTEMS)
    return()
  endif()
  # Each tool is a library of everything but its main.cpp, so tests/tools/ can drive
  # the tool's commands in-process, and a program of main.cpp linked to it.
  set(tool_libs "")
  velkaris_fixtures()
  file(GLOB tool_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tools/*)
  foreach(dir ${tool_dirs})
    if(IS_DIRECTORY ${dir})
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
      set(main ${dir}/main.cpp)
      list(REMOVE_ITEM sources ${main})
      get_filename_component(tool ${dir} NAME)
      if(sources)
        add_library(vk_tool_${tool} STATIC ${sources})
        target_link_libraries(vk_tool_${tool} PUBLIC vk_fixtures velkaris_options velkaris_deps ${VELKARIS_STACK})
        velkaris_pch(vk_tool_${tool} code)
        list(APPEND tool_libs vk_tool_${tool})
      endif()
      if(EXISTS ${main})
        add_executable(${tool} ${main})
        if(sources)
          target_link_libraries(${tool} PRIVATE vk_tool_${tool})
        endif()
        velkaris_link_stack(${tool})
        velkaris_pch(${tool} code)
      endif()
    endif()
  endforeach()
  # The local servers write the sample data's client-info file and stand on its map.
  if(TARGET localserver AND TARGET vk_tool_sampledata)
    target_link_libraries(vk_tool_localserver PUBLIC vk_tool_sampledata)
  endif()
  # The local servers keep the player's characters, money and bag in a SQLite file.
  if(TARGET vk_tool_localserver)
    target_link_libraries(vk_tool_localserver PRIVATE PkgConfig::SQLITE3)
  endif()
  set(VELKARIS_TOOL_LIBS ${tool_libs} CACHE INTERNAL "")
endfunction()

# The file writers and scripted servers of tests/support/ that the sample-data and
# local-server tools are made of too: one library, vk_fixtures, that the tools and the
# test support both link. It is built with the tools, also when the tests are not.
set(VELKARIS_FIXTURE_SOURCES ActWriter BsonWriter CDPakEncoder ChatWindowArt DPakFixture EotFixture GndWriter ImageWriters ImfWriter
  LoopbackServer LuaChunkWriter PngWriter RsmWriter RswWriter ScriptedAccountServer
  ScriptedCharServer ScriptedMapServer SprWriter StrWriter WorldFixtures WorldMapFixture AchievementFixture
  RecordWriters)
list(TRANSFORM VELKARIS_FIXTURE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/tests/support/)
list(TRANSFORM VELKARIS_FIXTURE_SOURCES APPEND .cpp)
# Compiled into each test program itself, not into a library: the count of the threads
# each test starts (it replaces the C library's thread start), the folder its forked
# children write their sanitizer reports into, named before any test forks, and the
# program's own settings file, chosen before any test reaches the settings.
set(VELKARIS_TEST_PROGRAM_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/ThreadStartWatch.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/ChildEndWatch.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/PrivateRegistry.cpp)
set_source_files_properties(${VELKARIS_TEST_PROGRAM_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

function(velkaris_fixtures)
  if(TARGET vk_fixtures)
    return()
  endif()
  add_library(vk_fixtures STATIC ${VELKARIS_FIXTURE_SOURCES})
  # Not batched, so that a program links only the writers it calls.
  set_target_properties(vk_fixtures PROPERTIES UNITY_BUILD OFF)
  # The picture writers put out every pixel a byte at a time: unoptimised they took two
  # thirds of the processor time of a golden test on the sample data, which makes its art.
  velkaris_hot_sources(${PROJECT_SOURCE_DIR}/tests/support/ImageWriters.cpp)
  target_link_libraries(vk_fixtures PUBLIC velkaris_options velkaris_deps ${VELKARIS_STACK})
  velkaris_pch(vk_fixtures code)
endfunction()

# The rest of tests/support/ (test scenes, recorders, display helpers) over vk_fixtures,
# shared by the tests and the benchmarks (which build without the tests).
function(velkaris_test_support)
  if(TARGET vk_testsupport)
    return()
  endif()
  velkaris_fixtures()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  list(REMOVE_ITEM support ${VELKARIS_FIXTURE_SOURCES} ${VELKARIS_TEST_PROGRAM_SOURCES})
  if(support)
    add_library(vk_testsupport STATIC ${support})
    set_target_properties(vk_testsupport PROPERTIES VELKARIS_TEST_CODE ON)
    # Not batched: the benchmarks, fuzz replays and the ThreadSanitizer build link this
    # library without gtest or the start-up wiring, and take only the sources they call.
    set_target_properties(vk_testsupport PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(vk_testsupport PUBLIC vk_fixtures velkaris_options velkaris_deps ${VELKARIS_STACK})
    # The client started on a test's own data gets the sample data's start-up scripts.
    if(TARGET vk_tool_sampledata)
      target_link_libraries(vk_testsupport PUBLIC vk_tool_sampledata)
    endif()
    # The scripted web service is a script beside the support sources; the third-party
    # files the tests read lie in tests/testdata/.
    target_compile_definitions(vk_testsupport PRIVATE VELKARIS_TEST_SUPPORT_DIR="${PROJECT_SOURCE_DIR}/tests/support"
      VELKARIS_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/testdata")
    velkaris_pch(vk_testsupport support)
  endif()
endfunction()

# The standard headers nearly every source reads, compiled once per kind of code: the
# product code (the libraries, tools, fixtures, fuzz replay and benchmarks), the test
# programs (which the sanitizer builds compile at -O0, and whose header adds gtest) and the
# test support that the benchmarks and the seed writer link without gtest. A small object
# library holds each precompiled header and every target of its kind reuses it; it links
# what those targets link, so that their flags are the same (a header made with other
# macros or another optimisation level is refused). Only standard C++ headers go in: a
# source still names what it uses, and a build without them (VELKARIS_PCH=OFF) compiles the
# same sources.
option(VELKARIS_PCH "Compile the common standard headers once per kind of code" ON)
set(VELKARIS_CODE_PCH <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <functional> <list> <map> <memory> <mutex> <set> <string> <utility> <vector>)
set(VELKARIS_TEST_PCH <gtest/gtest.h> ${VELKARIS_CODE_PCH} <atomic> <fstream> <thread>)

# Sources per compiler run of a batched build (-DCMAKE_UNITY_BUILD=ON), by kind of code.
# Every batch reads and instantiates the standard headers and the big managers' headers
# again, which costs more than most sources themselves. The sanitizer builds compile the
# product code and the tests unoptimised, where reading headers is most of the cost: the
# tests' batches of 48 spend about 15% less compiler time than batches of 24, the product
# code's batches of 32 less than batches of 16. A batch of 48 unoptimised tests with the
# sanitizers stays under 2 GB, so two compiler runs at once still fit a two-core machine.
# A larger batch costs an edit more to rebuild, and two sources of one batch must not
# give the same name to different things in their anonymous namespaces.
set(VELKARIS_CODE_BATCH 32 CACHE STRING "Sources per batch of the product code")
set(VELKARIS_TEST_BATCH 48 CACHE STRING "Sources per batch of the tests' own code")

function(velkaris_batch target kind)
  if(kind STREQUAL "code")
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VELKARIS_CODE_BATCH})
  else()
    set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE ${VELKARIS_TEST_BATCH})
  endif()
endfunction()

# velkaris_pch(target code|test|support): the target reuses the precompiled header of its
# kind.
function(velkaris_pch target kind)
  velkaris_batch(${target} ${kind})
  if(NOT VELKARIS_PCH)
    return()
  endif()
  set(holder vk_${kind}_pch)
  if(NOT TARGET ${holder})
    set(source ${CMAKE_BINARY_DIR}/${kind}_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Holds the precompiled header of the ${kind} targets.\n")
    add_library(${holder} OBJECT ${source})
    target_link_libraries(${holder} PRIVATE velkaris_options velkaris_deps)
    if(kind STREQUAL "code")
      target_precompile_headers(${holder} PRIVATE ${VELKARIS_CODE_PCH})
    else()
      set_target_properties(${holder} PROPERTIES VELKARIS_TEST_CODE ON)
      if(kind STREQUAL "test")
        target_link_libraries(${holder} PRIVATE GTest::gtest GTest::gmock)
        target_precompile_headers(${holder} PRIVATE ${VELKARIS_TEST_PCH})
      else()
        target_precompile_headers(${holder} PRIVATE ${VELKARIS_CODE_PCH})
      endif()
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# The newcomer's path played on a virtual display through its input (tests/tools/
# PlayedRunTest.cpp): the client, the sample-data writer and the local servers of this
# build, started as run.sh starts them. The client is this build's own, with the
# sanitizers, so that the path costs no second build of the client and a fault on it
# stops the run.
function(velkaris_played_run target)
  foreach(program velkaris sampledata localserver)
    if(TARGET ${program})
      add_dependencies(${target} ${program})
    endif()
  endforeach()
  # Three entries, each with its own display, servers and client, so that each stays far
  # within its time limit: the newcomer's path, the visit recorded and watched, and the
  # browser windows.
  add_test(NAME played_run COMMAND ${target} --gtest_brief=1 --gtest_filter=PlayedRun.TheNewcomer*)
  add_test(NAME played_visit COMMAND ${target} --gtest_brief=1 --gtest_filter=PlayedRun.TheVisit*)
  # The browser windows: pages, a new window, the address bar and the posting window's sign-in.
  add_test(NAME played_browser COMMAND ${target} --gtest_brief=1 --gtest_filter=PlayedRun.TheBrowser*)
  # Each runs alone: a player's clicks on walking actors land where the client drew them a
  # moment before, which a machine busy with the other entries turns into misses.
  set_tests_properties(played_run played_visit played_browser PROPERTIES ENVIRONMENT "TZ=UTC" TIMEOUT 900
    RUN_SERIAL TRUE)
  # They go first, while nothing else waits to run beside them (see velkaris_entry_costs).
  set_tests_properties(played_run PROPERTIES COST 1000)
  set_tests_properties(played_visit PROPERTIES COST 999)
  set_tests_properties(played_browser PROPERTIES COST 998)
endfunction()

# The entries that take longest, with their seconds on two cores: ctest starts the
# costliest first (on a fresh build it has no times of an earlier run), so that the long
# clients on the sample data run beside the many short entries rather than after them,
# and no core waits idle at the end for one long entry.
function(velkaris_entry_costs)
  foreach(entry sample_run=320 window_census=100 display_loss_on_map=30 sample_emblem=25 sample_menu_presses=25)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 name)
    list(GET entry 1 cost)
    if(TEST ${name})
      set_tests_properties(${name} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()

# The test programs that run as several CTest entries, <folder>=<entries>: each entry is
# one of gtest's shards of the program (every n-th of its tests), so that the long
# programs keep both cores of a small machine busy and each entry ends far within its
# time limit. The counts follow the programs' run times on two cores.
set(VELKARIS_TEST_SHARDS tools=8 windows=4 game=4 effect=2 CACHE STRING
  "Test programs run as several entries, <folder>=<entries>")

# The entries of one test program: one, named after the program, or one per shard,
# <program>_<shard>.
function(velkaris_test_entries sub target)
  set(shards 1)
  foreach(entry ${VELKARIS_TEST_SHARDS})
    if(entry MATCHES "^${sub}=([0-9]+)$")
      set(shards ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;VELKARIS_HEADLESS=1;TZ=UTC")
  if(shards LESS_EQUAL 1)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 ${ARGN})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}_${shard} COMMAND ${target} --gtest_brief=1 ${ARGN})
    set_tests_properties(${target}_${shard} PROPERTIES
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}" TIMEOUT 900)
  endforeach()
endfunction()

function(velkaris_tests)
  find_package(GTest REQUIRED)
  velkaris_test_support()
  # run.sh refuses a data folder that lacks what start-up reads, before building anything,
  # and accepts one whose files are inside its archive (read with the archive tool).
  add_test(NAME run_data_check COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/RunDataCheck.sh ${PROJECT_SOURCE_DIR}
                                       $<TARGET_FILE:dpak>)
  if(TARGET vk_testsupport)
    set(support_lib vk_testsupport)
  endif()
  velkaris_layer_check()
  velkaris_switch_use_check()
  velkaris_each_source_check()
  velkaris_reach_check()
  file(GLOB test_dirs LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/*)
  foreach(dir ${test_dirs})
    get_filename_component(sub ${dir} NAME)
    velkaris_wanted(${sub} wanted)
    if(IS_DIRECTORY ${dir} AND wanted AND NOT sub STREQUAL "support")
      file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
      if(sources)
        set(target ${sub}_tests)
        add_executable(${target} ${sources} ${VELKARIS_TEST_PROGRAM_SOURCES})
        set_target_properties(${target} PROPERTIES VELKARIS_TEST_CODE ON)
        target_link_libraries(${target} PRIVATE ${support_lib})
        if(sub STREQUAL "tools")
          target_link_libraries(${target} PRIVATE ${VELKARIS_TOOL_LIBS})
        endif()
        velkaris_link_stack(${target})
        target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
        velkaris_pch(${target} test)
        set(filter "")
        if(sub STREQUAL "tools")
          # The played run has its own entry: it plays the programs run.sh starts, so
          # they are built with the test program. The sample run, the longest of the
          # rest, has one too, so that it runs beside the others and each keeps within
          # its time limit on a busy machine.
          set(filter "--gtest_filter=-PlayedRun.*:SampleRun.*:WindowCensus.*:SampleEmblem.*:DisplayLossOnMap.*:SampleMenuPresses.*")
          velkaris_played_run(${target})
          add_test(NAME sample_run COMMAND ${target} --gtest_brief=1 --gtest_filter=SampleRun.*)
          set_tests_properties(sample_run PROPERTIES
            ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;VELKARIS_HEADLESS=1;TZ=UTC"
            TIMEOUT 900)
          # The window census opens every window of the factory on the sample map; the
          # guild's master changes the emblem there; the display is lost under a client
          # on the map; the attendance icon and More settings open their windows. Each
          # runs the client on the sample data on its own.
          foreach(entry window_census:WindowCensus sample_emblem:SampleEmblem display_loss_on_map:DisplayLossOnMap
                  sample_menu_presses:SampleMenuPresses)
            string(REPLACE ":" ";" entry "${entry}")
            list(GET entry 0 name)
            list(GET entry 1 suite)
            add_test(NAME ${name} COMMAND ${target} --gtest_brief=1 --gtest_filter=${suite}.*)
            set_tests_properties(${name} PROPERTIES
              ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;VELKARIS_HEADLESS=1;TZ=UTC"
              TIMEOUT 900)
          endforeach()
          velkaris_entry_costs()
        endif()
        velkaris_test_entries(${sub} ${target} ${filter})
      endif()
    endif()
  endforeach()
endfunction()

set(VELKARIS_SAMPLE_BENCHES MapFrameBench StartUpBench)

function(velkaris_benchmarks)
  find_package(benchmark REQUIRED)
  velkaris_test_support()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    # A build of some levels only has no tools to make the sample data with.
    if(name IN_LIST VELKARIS_SAMPLE_BENCHES AND NOT TARGET vk_tool_localserver)
      continue()
    endif()
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE vk_testsupport)
    velkaris_link_stack(bench_${name})
    target_link_libraries(bench_${name} PRIVATE benchmark::benchmark)
    # The benchmarks of the client on the sample data write that data and, for the map,
    # start the local servers.
    if(name IN_LIST VELKARIS_SAMPLE_BENCHES)
      target_link_libraries(bench_${name} PRIVATE vk_tool_localserver)
    endif()
    velkaris_pch(bench_${name} code)
  endforeach()
endfunction()

# Every batched source compiles on its own, as a build without batches compiles it: the
# sources a change since the branch left main can break are compiled alone, syntax only
# (scripts/compile-each-source.py; without the git history the check is skipped).
function(velkaris_each_source_check)
  if(NOT CMAKE_UNITY_BUILD OR VELKARIS_SUBSYSTEMS)
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    return()
  endif()
  add_test(NAME each_source_compiles
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/compile-each-source.py
            ${CMAKE_BINARY_DIR} --changed-since auto -j 2)
  set_tests_properties(each_source_compiles PROPERTIES SKIP_RETURN_CODE 77 PROCESSORS 2 TIMEOUT 1800)
  # The check of the check: a small batch whose second source compiles only in it.
  add_test(NAME each_source_check_finds_batch_only_sources
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/CompileEachSourceCheck.sh ${PROJECT_SOURCE_DIR})
  set_tests_properties(each_source_check_finds_batch_only_sources PROPERTIES
    PASS_REGULAR_EXPRESSION "compile-each-source selects and reports as expected")
endfunction()

# The include check over the source tree, and a check of the check: a small tree with one
# upward and one downward include, whose report must name the upward one and only it.
function(velkaris_layer_check)
  if(VELKARIS_SUBSYSTEMS)
    return()
  endif()
  set(script ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  add_test(NAME layering COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${script})
  set(tree ${CMAKE_CURRENT_BINARY_DIR}/layering_fixture)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/3dlib/Draws.cpp
    "#include \"3dlib/Draws.h\"\n#include \"foundation/math/Vec3f.h\"\n#include \"session/Scores.h\"\n")
  file(WRITE ${tree}/3dlib/Draws.h "#pragma once\n#include <cstdint>\n")
  file(WRITE ${tree}/maps/Sky.cpp "#include \"maps/Sky.h\"\n\n#include \"world/CWorld.h\"\n")
  file(WRITE ${tree}/maps/Sky.h "#pragma once\n")
  file(WRITE ${tree}/world/CWorld.cpp "#include \"maps/Sky.h\"\n#include \"entry/Wiring.h\"\n")
  file(WRITE ${tree}/session/Scores.cpp "#include \"Scores.h\"\n#include \"3dlib/Draws.h\"\n")
  file(WRITE ${tree}/session/Scores.h "#pragma once\n")
  file(WRITE ${tree}/tests/session/ScoresTest.cpp "#include \"entry/Wiring.h\"\n")
  # A sub-folder only groups the sources of its level: a window of one area includes the
  # shared window parts and a control, both downward; a control that includes a window
  # runs up, whatever sub-folders stand between.
  file(WRITE ${tree}/windows/shops/Stall.cpp
    "#include \"windows/common/Parts.h\"\n#include \"controls/lists/List.h\"\n")
  file(WRITE ${tree}/windows/common/Parts.h "#pragma once\n")
  file(WRITE ${tree}/controls/lists/List.h "#pragma once\n#include \"windows/common/Parts.h\"\n")
  add_test(NAME layering_check_reports_upward_includes
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${script})
  set(upward
    "3dlib/Draws.cpp:3: includes \"session/Scores.h\": level session is above level 3dlib"
    "controls/lists/List.h:2: includes \"windows/common/Parts.h\": level windows is above level controls"
    "maps/Sky.cpp:3: includes \"world/CWorld.h\": level world is above level maps"
    "world/CWorld.cpp:2: includes \"entry/Wiring.h\": level entry is above level world"
    "4 include\\(s\\) run up the stack")
  string(REPLACE ";" ".*" expected "${upward}")
  set_tests_properties(layering_check_reports_upward_includes PROPERTIES
    PASS_REGULAR_EXPRESSION "${expected}"
    FAIL_REGULAR_EXPRESSION "Scores.cpp|ScoresTest.cpp|Draws.h|Stall.cpp|every include runs down")
endfunction()

# The command switches, options and chat commands that nothing acts on
# (scripts/check-switch-use.py, scripts/switch-use.txt): a text scan of the product sources
# of a second or two; and its check, a small tree with a switch set and never read.
function(velkaris_switch_use_check)
  if(VELKARIS_SUBSYSTEMS)
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND)
    return()
  endif()
  add_test(NAME switch_use
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-switch-use.py ${PROJECT_SOURCE_DIR})
  set_tests_properties(switch_use PROPERTIES PASS_REGULAR_EXPRESSION "every one acted on or listed")
  add_test(NAME switch_use_check_reports_each_kind
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/SwitchUseCheck.sh ${PROJECT_SOURCE_DIR})
  set_tests_properties(switch_use_check_reports_each_kind PROPERTIES
    PASS_REGULAR_EXPRESSION "check-switch-use reports as expected")
endfunction()

# The product functions the client never reaches: the client linked once more, every level
# whole (so that no source is left out for being in a batch nothing names) and with the
# linker's removal of unreferenced sections, whose list of removed sections the linker
# writes through scripts/unreached.py. The check compares the product functions on it
# with the allowed ones (scripts/unreached-allowed.txt). The link keeps no symbols or debug
# information: only its list is wanted. Only the sanitizer build, whose sources are
# compiled one section per function, makes it.
function(velkaris_reach_check)
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT VELKARIS_SANITIZE OR NOT TARGET velkaris OR NOT Python3_Interpreter_FOUND)
    return()
  endif()
  set(script ${PROJECT_SOURCE_DIR}/scripts/unreached.py)
  set(removed ${CMAKE_BINARY_DIR}/velkaris_reach.removed)
  add_executable(velkaris_reach entry/main.cpp)
  velkaris_link_stack(velkaris_reach)
  set(whole WHOLE_ARCHIVE)
  foreach(layer ${VELKARIS_LAYERS})
    if(TARGET vk_${layer})
      list(APPEND whole vk_${layer})
    endif()
  endforeach()
  string(REPLACE ";" "," whole "${whole}")
  set_target_properties(velkaris_reach PROPERTIES LINK_LIBRARY_OVERRIDE "${whole}"
    RULE_LAUNCH_LINK "${Python3_EXECUTABLE} ${script} record ${removed} --")
  target_link_options(velkaris_reach PRIVATE -Wl,--gc-sections,--print-gc-sections,--strip-all)
  string(REPLACE ";" "," layers "${VELKARIS_LAYERS}")
  add_test(NAME unreached_functions
    COMMAND ${Python3_EXECUTABLE} ${script} check ${removed} --layers ${layers} --nm ${CMAKE_NM}
            --source ${PROJECT_SOURCE_DIR} --allowed ${PROJECT_SOURCE_DIR}/scripts/unreached-allowed.txt)
  # The check of the check: a small list of removed sections with the levels' symbol
  # tables and a small allowed list. The report must name the unreached function of a
  # level and the allowed entry that no longer names one, and nothing of the libraries,
  # the test support, an inline function, data or the allowed function.
  set(fixture ${CMAKE_CURRENT_BINARY_DIR}/unreached_fixture)
  set(removing "removing unused section ${CMAKE_BINARY_DIR}")
  file(WRITE ${fixture}/removed
    "${removing}/libvk_game.a(unity_0_cxx.cxx.o):(.text._ZN7CHeater4WarmEi)\n"
    "${removing}/libvk_game.a(unity_0_cxx.cxx.o):(.text._ZN7CHeater4CoolEv)\n"
    "${removing}/libvk_game.a(unity_0_cxx.cxx.o):(.text._ZN7CHeater5LevelEv)\n"
    "${removing}/libvk_game.a(unity_0_cxx.cxx.o):(.text._ZN7CHeater6SpringEv)\n"
    "${removing}/libvk_game.a(unity_0_cxx.cxx.o):(.rodata._ZN7CHeater5kStepE)\n"
    "${removing}/libvk_game.a(unity_0_cxx.cxx.o):(.text._ZNSt6vectorIiSaIiEE9push_backERKi)\n"
    "${removing}/libvk_testsupport.a(Scene.cpp.o):(.text._Z9MakeScenev)\n"
    "${removing}/libclang_rt.asan-x86_64.a(asan_rtl.cpp.o):(.text._ZN6__asan4InitEv)\n")
  file(WRITE ${fixture}/symbols
    "libvk_game.a:unity_0_cxx.cxx.o: 0000000000000000 T _ZN7CHeater4WarmEi\n"
    "libvk_game.a:unity_0_cxx.cxx.o: 0000000000000000 T _ZN7CHeater4CoolEv\n"
    "libvk_game.a:unity_0_cxx.cxx.o: 0000000000000000 W _ZN7CHeater5LevelEv\n"
    "libvk_game.a:unity_0_cxx.cxx.o: 0000000000000000 T _ZN7CHeater6SpringEv\n"
    "libvk_game.a:unity_0_cxx.cxx.o: 0000000000000000 R _ZN7CHeater5kStepE\n"
    "libvk_game.a:unity_0_cxx.cxx.o: 0000000000000000 W _ZNSt6vectorIiSaIiEE9push_backERKi\n"
    "libvk_testsupport.a:Scene.cpp.o: 0000000000000000 T _Z9MakeScenev\n")
  file(WRITE ${fixture}/allowed
    "# Heaters\n"
    "CHeater::Cool    the cooling side is for a later season\n"
    "CHeater::Freeze  the freezing side is for a later season\n"
    "in game/season/  the seasons' heating is for a later year\n")
  # Warm is defined beside the season folder, not in it: only Spring is allowed by it.
  file(WRITE ${fixture}/src/game/Heater.cpp "void CHeater::Warm(int step)\n{\n}\n")
  file(WRITE ${fixture}/src/game/season/Spring.cpp "\nvoid CHeater::Spring()\n{\n}\n")
  add_test(NAME unreached_check_reports_findings
    COMMAND ${Python3_EXECUTABLE} ${script} check ${fixture}/removed --layers ${layers}
            --symbols ${fixture}/symbols --source ${fixture}/src --allowed ${fixture}/allowed)
  # The folder's entry names what it allows in the report. The expression holds no ";":
  # the property is a list, and each part of it alone would pass the test.
  set_tests_properties(unreached_check_reports_findings PROPERTIES
    PASS_REGULAR_EXPRESSION "allowed:4: in game/season/ allows:.    CHeater::Spring\\(\\).*CHeater::Warm\\(int\\)  game/Heater.cpp:1.*allowed:3: CHeater::Freeze.*3 unreached product function\\(s\\), 1 not allowed. 3 allowed entries, 1 stale"
    FAIL_REGULAR_EXPRESSION "Cool|Level|kStep|push_back|MakeScene|__asan")
  # A link that printed no removed section is said to be one, not a list of stale entries.
  file(WRITE ${fixture}/nothing_removed "")
  add_test(NAME unreached_check_needs_removed_sections
    COMMAND ${Python3_EXECUTABLE} ${script} check ${fixture}/nothing_removed --layers ${layers}
            --symbols ${fixture}/symbols --source ${fixture}/src --allowed ${fixture}/allowed)
  set_tests_properties(unreached_check_needs_removed_sections PROPERTIES
    PASS_REGULAR_EXPRESSION "the link printed no removed sections"
    FAIL_REGULAR_EXPRESSION "stale|take them off")
  # GNU ld prints the removed sections on its standard error: a linker that does so, with
  # a warning of its own that must still show, then the check of what was recorded.
  file(WRITE ${fixture}/gnu_ld.sh "cat '${fixture}/removed' >&2\necho 'ld: warning: a note of the link' >&2\n")
  file(WRITE ${fixture}/record_gnu.sh
    "'${Python3_EXECUTABLE}' '${script}' record '${fixture}/recorded' -- sh '${fixture}/gnu_ld.sh' || exit 1\n"
    "exec '${Python3_EXECUTABLE}' '${script}' check '${fixture}/recorded' --layers '${layers}'"
    " --symbols '${fixture}/symbols' --source '${fixture}/src' --allowed '${fixture}/allowed'\n")
  add_test(NAME unreached_record_reads_both_streams COMMAND sh ${fixture}/record_gnu.sh)
  set_tests_properties(unreached_record_reads_both_streams PROPERTIES
    PASS_REGULAR_EXPRESSION "ld: warning: a note of the link.*CHeater::Warm\\(int\\)  game/Heater.cpp:1.*3 unreached product function"
    FAIL_REGULAR_EXPRESSION "removing unused section|no removed sections")
endfunction()
