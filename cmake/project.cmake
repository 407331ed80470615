# Helpers shared by every folder's CMakeLists.

# Windows paths of the source and build trees, as the programs see them under
# Wine (drive Z: is the host's root).
set(MW_SOURCE_DIR_WIN "Z:${CMAKE_SOURCE_DIR}")
set(MW_BINARY_DIR_WIN "Z:${CMAKE_BINARY_DIR}")

# The team's corpus of outside test files (bitmaps, archives) lies beside the
# repository; a clone elsewhere names it with MW_CORPUS_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/corpus.cmake)
set(MW_CORPUS_DIR_WIN "")
if(MW_CORPUS_DIR)
  set(MW_CORPUS_DIR_WIN "Z:${MW_CORPUS_DIR}")
endif()

# A GoogleTest program that ctest runs through Wine.
#   mw_add_gtest(name SOURCES a.cpp b.rc LIBS lib1 lib2)
function(mw_add_gtest name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} gmock gtest_main)
  target_compile_definitions(${name} PRIVATE
    MW_SOURCE_DIR="${MW_SOURCE_DIR_WIN}" MW_BINARY_DIR="${MW_BINARY_DIR_WIN}"
    MW_CORPUS_DIR="${MW_CORPUS_DIR_WIN}")
  add_test(NAME ${name} COMMAND ${name})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT})
endfunction()

# Gives a program of another folder the configurator's resources. Source
# file properties belong to one folder, so the resource script's
# dependencies (templates, drawn pictures) are set again for the target's
# folder: without them a changed picture would not reach its program.
function(mw_use_config_resources target)
  target_sources(${target} PRIVATE ${MW_CONFIG_RC_ALL})
  set_source_files_properties(${MW_CONFIG_RC_ALL} TARGET_DIRECTORY ${target}
                              PROPERTIES OBJECT_DEPENDS "${MW_CONFIG_RC_DEPS}")
  add_dependencies(${target} config_art)
  target_include_directories(${target} PRIVATE ${MW_ART_DIR} ${CMAKE_SOURCE_DIR}/config/resources)
endfunction()

# A UI test of MWConfig: links the configurator's code and resources, so it
# can create the real dialogs and pages in process.
#   mw_add_config_test(name SOURCES a.cpp LIBS extra)
function(mw_add_config_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  mw_add_gtest(${name} SOURCES ${A_SOURCES} LIBS config_core test_support ${A_LIBS} TIMEOUT ${A_TIMEOUT})
  mw_use_config_resources(${name})
endfunction()
