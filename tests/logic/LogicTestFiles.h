// Files the logic tests read: the outside corpora next to the repository.
// MW_SOURCE_DIR is the repository root as the test program sees it (a
// Windows path under Wine, a host path in the native build).
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace logic_tests {

inline std::string CorpusDir(const std::string& sub) { return std::string(MW_CORPUS_DIR) + "/" + sub; }

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace logic_tests
