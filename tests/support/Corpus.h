// The team's corpus of outside test files (MW_CORPUS_DIR, found by
// cmake/corpus.cmake). Tests of it skip, saying so, on a machine without it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#define MW_REQUIRE_CORPUS()                                                    \
  if (std::string(MW_CORPUS_DIR).empty())                                      \
  GTEST_SKIP() << "the corpus of outside test files is not on this machine"
