# What makes a program a product: its version information, application
# manifest and no debug symbols. The product's name, maker and version come
# from the top CMakeLists.txt and reach code and resources through the
# generated header ProductInfo.h.

set(MW_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(MW_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/ProductInfo.h.in ${MW_GENERATED_DIR}/ProductInfo.h @ONLY)
include_directories(${MW_GENERATED_DIR})

#   mw_add_program_info(<target> NAME MWConfig DESCRIPTION "...")
function(mw_add_program_info target)
  cmake_parse_arguments(A "" "NAME;DESCRIPTION" "" ${ARGN})
  set(MW_PROGRAM_NAME ${A_NAME})
  set(MW_PROGRAM_FILE ${A_NAME}.exe)
  set(MW_PROGRAM_DESCRIPTION ${A_DESCRIPTION})
  set(MW_PROGRAM_MANIFEST ${MW_GENERATED_DIR}/${A_NAME}.manifest)
  set(info ${MW_GENERATED_DIR}/${A_NAME}Info.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/program/Program.manifest.in ${MW_PROGRAM_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/program/ProgramInfo.rc.in ${info} @ONLY)
  set_source_files_properties(${info} PROPERTIES
    OBJECT_DEPENDS "${MW_PROGRAM_MANIFEST};${MW_GENERATED_DIR}/ProductInfo.h")
  target_sources(${target} PRIVATE ${info})
  # Symbols are for the developer's debug builds; the shipped programs are
  # stripped.
  target_link_options(${target} PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)
endfunction()
