// skingen: writes demo skins into an install directory.
//   skingen demo <install-dir>          the demo set (also the setup's skins)
//   skingen bulk <install-dir> <count>  plain skins for measurements
//   skingen web <dir>                   archives of the skin service's featured skins
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/skingen/DemoSkins.h"
#include "tools/skingen/SkinArchive.h"

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  bool ok = false;
  if (command == "demo" && argc == 3) {
    ok = skingen::WriteDemoSkins(argv[2]);
  } else if (command == "bulk" && argc == 4) {
    ok = skingen::WriteBulkSkins(argv[2], std::atoi(argv[3]));
  } else if (command == "web" && argc == 3) {
    ok = skingen::WriteWebSkinArchives(argv[2]);
  } else {
    std::fprintf(stderr, "usage: skingen demo <install-dir> | skingen bulk <install-dir> <count> | skingen web <dir>\n");
    return 2;
  }
  if (!ok) std::fprintf(stderr, "skingen: could not write every file into %s\n", argv[2]);
  return ok ? 0 : 1;
}
