#include "config/acquire/SkinInstaller.h"

#include <string>

#include "config/acquire/ArchiveInstaller.h"
#include "config/acquire/AcquireTexts.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/SkinSettings.h"
#include "framework/Shell.h"
#include "shared/SettingsStore.h"

namespace {

std::string LastFolder() {
  return ProfileGetString(skin_settings::kSection, install_settings::kLastFolder, install_settings::kLastFolderDefault,
                          skin_settings::kFile);
}

}  // namespace

void InstallSkinFromDisk(HWND owner) {
  FocusMainWindow();
  fw::OpenFileRequest request;
  request.owner = owner;
  request.title = acquire_texts::kPickerTitle;
  request.filter = acquire_texts::kPickerFilter;
  request.initialName = acquire_texts::kPickerInitialName;
  request.defaultExtension = acquire_texts::kPickerInitialName;
  request.initialFolder = LastFolder();
  // The process's current folder is left alone: everything below uses full
  // paths.
  request.flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  const std::string path = fw::RunOpenFileDialog(request);
  if (path.empty()) return;

  const std::size_t slash = path.find_last_of("\\/");
  const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';  // a drive's root keeps its backslash
  ProfileSetString(skin_settings::kSection, install_settings::kLastFolder, folder, skin_settings::kFile);

  // The base name drops the extension's four characters (".mwa", ".zip").
  const std::string baseName = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
  InstallArchive(path, baseName, false, owner);
}
