# The ThreadSanitizer pass: one program, threads_tests, built from every test source
# that holds a threaded suite, and run with those suites only.
#
# A test that starts a thread (itself, or through the code it drives: a manager's
# worker, a fade, a resolver, a scripted server) belongs to a suite whose name ends in
# "Threads" (tests/README.md). The sources are picked by that mark, so a new threaded
# suite joins the pass by its name alone. Only the subsystems named in
# VELKARIS_SUBSYSTEMS are built; a threaded suite below a folder that is not among
# them stops the configuration, rather than being left out without a word.

function(velkaris_thread_tests)
  find_package(GTest REQUIRED)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/tests/support/")
  # The marks are read at configure time: a changed test source configures again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
  set(threaded "")
  foreach(src ${sources})
    file(STRINGS ${src} marks REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\([A-Za-z0-9]*Threads,")
    if(NOT marks)
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/tests ${src})
    string(REGEX REPLACE "/.*" "" sub ${relative})
    velkaris_wanted(${sub} wanted)
    if(NOT wanted)
      message(FATAL_ERROR "tests/${relative} holds threaded suites, but ${sub} is not among "
        "VELKARIS_SUBSYSTEMS (${VELKARIS_SUBSYSTEMS}): add it in test.sh")
    endif()
    list(APPEND threaded ${src})
  endforeach()
  if(NOT threaded)
    message(FATAL_ERROR "no threaded test suite found below tests/")
  endif()

  velkaris_fixtures()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  list(REMOVE_ITEM support ${VELKARIS_FIXTURE_SOURCES} ${VELKARIS_TEST_PROGRAM_SOURCES})
  add_library(vk_testsupport STATIC ${support})
  set_target_properties(vk_testsupport PROPERTIES VELKARIS_TEST_CODE ON)
  # Not batched, so that only the support sources the threaded suites call are linked.
  set_target_properties(vk_testsupport PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(vk_testsupport PUBLIC vk_fixtures velkaris_options velkaris_deps ${VELKARIS_STACK})
  target_compile_definitions(vk_testsupport PRIVATE VELKARIS_TEST_SUPPORT_DIR="${PROJECT_SOURCE_DIR}/tests/support")
  velkaris_pch(vk_testsupport support)

  add_executable(threads_tests ${threaded} ${VELKARIS_TEST_PROGRAM_SOURCES})
  set_target_properties(threads_tests PROPERTIES VELKARIS_TEST_CODE ON)
  target_link_libraries(threads_tests PRIVATE vk_testsupport)
  # The local servers' threaded suites drive the tool's library.
  if(VELKARIS_TOOL_LIBS)
    target_link_libraries(threads_tests PRIVATE ${VELKARIS_TOOL_LIBS})
  endif()
  velkaris_link_stack(threads_tests)
  target_link_libraries(threads_tests PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  velkaris_pch(threads_tests test)
  add_test(NAME threads_tests COMMAND threads_tests --gtest_brief=1 "--gtest_filter=*Threads.*")
  set_tests_properties(threads_tests PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;VELKARIS_HEADLESS=1;TZ=UTC;TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1"
    TIMEOUT 900)
endfunction()
