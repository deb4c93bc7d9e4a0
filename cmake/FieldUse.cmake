# The check of the shared state's fields (scripts/check-field-use.py, scripts/field-use.txt):
# a clang plugin built here (scripts/field-use/), reads the product
# sources of this build's compile_commands.json, syntax only, and the check fails on a
# field written and never read, or read and never written, that its list does not allow.
# Only clang loads the plugin, and only the clang whose headers it was built with: the
# headers come with Debian's libclang-dev and llvm-dev for the compiler's version.
function(velkaris_field_use_check)
  if(VELKARIS_SUBSYSTEMS OR NOT TARGET velkaris)
    return()
  endif()
  find_package(Python3 COMPONENTS Interpreter)
  if(NOT Python3_Interpreter_FOUND OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  string(REGEX MATCH "^[0-9]+" major "${CMAKE_CXX_COMPILER_VERSION}")
  find_path(VELKARIS_CLANG_INCLUDE clang/AST/RecursiveASTVisitor.h
    PATHS /usr/lib/llvm-${major}/include NO_DEFAULT_PATH)
  find_path(VELKARIS_LLVM_INCLUDE llvm/ADT/StringRef.h
    PATHS /usr/lib/llvm-${major}/include NO_DEFAULT_PATH)
  if(NOT VELKARIS_CLANG_INCLUDE OR NOT VELKARIS_LLVM_INCLUDE)
    # A clang build without the headers fails the check rather than leave it out unseen.
    add_test(NAME field_use COMMAND ${CMAKE_COMMAND} -E echo
      "field_use: the clang ${major} headers are missing: scripts/install-deps.sh installs libclang-dev and llvm-dev")
    set_tests_properties(field_use PROPERTIES WILL_FAIL TRUE)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/field-use/*.cpp)
  add_library(field_use_plugin MODULE ${sources})
  target_include_directories(field_use_plugin SYSTEM PRIVATE ${VELKARIS_CLANG_INCLUDE} ${VELKARIS_LLVM_INCLUDE})
  # Built as LLVM itself is: without run-time type information. It runs inside the
  # compiler, so it carries no sanitizer, and is optimised whatever the build type.
  target_compile_definitions(field_use_plugin PRIVATE
    _GNU_SOURCE __STDC_CONSTANT_MACROS __STDC_FORMAT_MACROS __STDC_LIMIT_MACROS)
  target_compile_options(field_use_plugin PRIVATE -O2 -fno-rtti -Wall -Wextra)
  if(VELKARIS_WERROR)
    target_compile_options(field_use_plugin PRIVATE -Werror)
  endif()
  set_target_properties(field_use_plugin PROPERTIES PREFIX "" UNITY_BUILD OFF)
  set(check ${PROJECT_SOURCE_DIR}/scripts/check-field-use.py)
  add_test(NAME field_use
    COMMAND ${Python3_EXECUTABLE} ${check} ${CMAKE_BINARY_DIR} --plugin $<TARGET_FILE:field_use_plugin> -j 2)
  # About fifty seconds on two cores (a processor-minute and a half): it starts among the first.
  set_tests_properties(field_use PROPERTIES PROCESSORS 2 TIMEOUT 1800 COST 90
    PASS_REGULAR_EXPRESSION "every finding is listed")
  # The check of the check: a small tree with one field of each kind.
  add_test(NAME field_use_check_reports_each_kind
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/tools/FieldUseCheck.sh ${PROJECT_SOURCE_DIR}
            $<TARGET_FILE:field_use_plugin> ${CMAKE_CXX_COMPILER})
  set_tests_properties(field_use_check_reports_each_kind PROPERTIES
    PASS_REGULAR_EXPRESSION "check-field-use reports as expected")
endfunction()
