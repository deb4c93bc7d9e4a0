# Fuzz targets: one source per reader in fuzz/targets/, each opening its entry with
# VELKARIS_FUZZ_TARGET (fuzz/FuzzTargets.h).
#  - With VELKARIS_FUZZ (clang) each becomes a libFuzzer program fuzz_<name>; the
#    libraries get coverage instrumentation. scripts/fuzz.sh builds and runs them.
#  - In the test build all of them go into one replay program, each entry under its
#    own name (VELKARIS_FUZZ_TARGET in fuzz/FuzzTargets.h), and CTest runs every target
#    over fuzz/corpus/<name> and fuzz/regressions/<name>.
option(VELKARIS_FUZZ "Build the libFuzzer targets (clang)" OFF)

file(GLOB fuzz_target_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/targets/*.cpp)
# Test helpers some targets drive the code with (the login mode's headless windows and
# the reset of its process-wide state, the archive writer, the in-memory file the archive
# targets read). The test build has them in vk_testsupport.
set(fuzz_support_sources
  ${PROJECT_SOURCE_DIR}/tests/support/CMemBufferFile.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/DPakFixture.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/LoginTestEnvironment.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/RecordingLoginWindows.cpp)

if(VELKARIS_FUZZ)
  target_compile_options(velkaris_options INTERFACE -g -fno-omit-frame-pointer
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(velkaris_options INTERFACE -fsanitize=address,undefined)
  # The file writers and the loopback server come from the fixtures library the tools
  # are built of; only the login helpers are the fuzz targets' own.
  velkaris_fixtures()
  set(fuzz_own_sources ${fuzz_support_sources})
  list(REMOVE_ITEM fuzz_own_sources ${VELKARIS_FIXTURE_SOURCES})
  add_library(vk_fuzzsupport STATIC ${fuzz_own_sources})
  target_link_libraries(vk_fuzzsupport PUBLIC vk_fixtures velkaris_options velkaris_deps ${VELKARIS_STACK})
  foreach(src ${fuzz_target_sources})
    get_filename_component(name ${src} NAME_WE)
    add_executable(fuzz_${name} ${src})
    target_link_libraries(fuzz_${name} PRIVATE vk_fuzzsupport)
    velkaris_link_stack(fuzz_${name})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
# The ThreadSanitizer build runs only the threaded suites: the seed replays run in the
# sanitizer build.
elseif(VELKARIS_TESTS AND NOT VELKARIS_SUBSYSTEMS AND NOT VELKARIS_TSAN)
  set(table "${CMAKE_CURRENT_BINARY_DIR}/fuzz_targets_table.cpp")
  set(text "#include \"fuzz/FuzzTargets.h\"\n#include <cstring>\n")
  set(entries "")
  foreach(src ${fuzz_target_sources})
    get_filename_component(name ${src} NAME_WE)
    string(APPEND text "extern \"C\" int velkaris_fuzz_${name}(const uint8_t*, size_t);\n")
    string(APPEND entries "    {\"${name}\", velkaris_fuzz_${name}},\n")
  endforeach()
  string(APPEND text "static const FuzzTarget kTargets[] = {\n${entries}};\n"
    "const FuzzTarget* FindFuzzTarget(const char* name)\n{\n"
    "    for (const FuzzTarget& target : kTargets)\n"
    "        if (std::strcmp(target.name, name) == 0)\n"
    "            return &target;\n"
    "    return nullptr;\n}\n")
  file(CONFIGURE OUTPUT ${table} CONTENT "${text}")
  add_executable(fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp ${table} ${fuzz_target_sources})
  # Each target's entry takes its own name (fuzz/FuzzTargets.h) without a definition of
  # its own source, so that the targets compile in batches like the rest of the code.
  target_compile_definitions(fuzz_replay PRIVATE VELKARIS_FUZZ_REPLAY)
  if(TARGET vk_testsupport)
    target_link_libraries(fuzz_replay PRIVATE vk_testsupport)
  else()
    target_sources(fuzz_replay PRIVATE ${fuzz_support_sources})
  endif()
  velkaris_link_stack(fuzz_replay)
  velkaris_pch(fuzz_replay code)
  foreach(src ${fuzz_target_sources})
    get_filename_component(name ${src} NAME_WE)
    add_test(NAME fuzz_replay_${name} COMMAND fuzz_replay ${name}
      ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name} ${PROJECT_SOURCE_DIR}/fuzz/regressions/${name})
    set_tests_properties(fuzz_replay_${name} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;VELKARIS_HEADLESS=1;TZ=UTC"
      TIMEOUT 120)
  endforeach()
  # Writes the seed corpora from the fixture writers: fuzz_seeds <fuzz folder>.
  file(GLOB seed_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/seeds/*.cpp)
  if(seed_sources AND TARGET vk_testsupport)
    add_executable(fuzz_seeds ${seed_sources})
    set_target_properties(fuzz_seeds PROPERTIES VELKARIS_TEST_CODE ON)
    target_link_libraries(fuzz_seeds PRIVATE vk_testsupport)
    velkaris_link_stack(fuzz_seeds)
    velkaris_pch(fuzz_seeds support)
  endif()
endif()
