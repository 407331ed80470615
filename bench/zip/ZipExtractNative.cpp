// Extraction of one large archive by our reader built natively, writing
// plain files. Built and started by bench/zip/zip_extract.sh.
//   zip_extract_native <archive> <folder> <runs>
// Prints the median milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "logic/zip/ZipArchive.h"

namespace fs = std::filesystem;

static bool ExtractAll(const std::string& bytes, const fs::path& folder) {
  logic::ZipArchive zip;
  if (!zip.Open(bytes).ok()) return false;
  for (const logic::ZipMember& m : zip.Members()) {
    fs::path path = folder;
    for (const std::string& part : m.parts) path /= part;
    if (m.folder) {
      fs::create_directories(path);
      continue;
    }
    fs::create_directories(path.parent_path());
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const logic::ZipReport report = zip.Extract(
        m, [&](const unsigned char* data, std::size_t size) { return std::fwrite(data, 1, size, out) == size; });
    std::fclose(out);
    if (!report.ok()) return false;
  }
  return true;
}

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  std::vector<double> times;
  for (int run = 0; run < std::atoi(argv[3]); ++run) {
    fs::remove_all(argv[2]);
    const auto start = std::chrono::steady_clock::now();
    // The archive is read inside the timing, as the tools read theirs.
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!ExtractAll(bytes.str(), argv[2])) return 1;
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  std::printf("%.1f\n", times[times.size() / 2]);
  return 0;
}
