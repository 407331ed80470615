// Extraction of one large archive by the installer's unpacker (our reader,
// the staging folder and the move into place) under Wine. Started by
// bench/zip/zip_extract.sh, which times the outside tools on the same
// archive in the same run and prints the ratios.
//   zip_extract_wine.exe <archive> <scratch-folder> <runs>
// Prints the median milliseconds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchSupport.h"
#include "config/acquire/ArchiveUnpacker.h"
#include "config/acquire/FolderTree.h"
#include "config/acquire/PathText.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: zip_extract_wine <archive> <scratch-folder> <runs>\n");
    return 2;
  }
  const std::wstring archive = WideFromAnsi(argv[1]), scratch = WideFromAnsi(argv[2]);
  bool ok = true;
  const double ms = bench::MedianMs(
      [&] {
        RemoveTree(scratch + L"\\Big");
        ok = UnpackArchive(archive, scratch, L"Big").ok() && ok;
      },
      std::atoi(argv[3]));
  if (!ok) {
    std::fprintf(stderr, "the archive was not unpacked\n");
    return 1;
  }
  std::printf("%.1f\n", ms);
  return 0;
}
