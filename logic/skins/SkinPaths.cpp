#include "logic/skins/SkinPaths.h"

namespace logic {

std::string SkinFilePath(const std::string& installDir, const std::string& folder, const std::string& extension) {
  return installDir + "\\" + folder + "\\" + folder + extension;
}

std::string InstallRelativePath(const std::string& installDir, const std::string& path) {
  return installDir + "\\" + path;
}

}  // namespace logic
