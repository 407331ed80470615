# Finds the corpus of outside test files: where the environment variable
# MW_CORPUS_DIR names, else beside the repository (../shared/corpus). Sets
# MW_CORPUS_DIR (a host path).
get_filename_component(_mw_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
foreach(candidate $ENV{MW_CORPUS_DIR} ${_mw_root}/../shared/corpus)
  if(EXISTS ${candidate}/bmp)
    get_filename_component(MW_CORPUS_DIR ${candidate} ABSOLUTE)
    break()
  endif()
endforeach()
if(NOT MW_CORPUS_DIR)
  message(WARNING "The corpus of outside test files (shared/corpus) was not found; its tests will skip")
  set(MW_CORPUS_DIR "")
endif()
