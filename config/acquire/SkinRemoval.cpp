#include "config/acquire/SkinRemoval.h"

#include <string>

#include "config/acquire/AcquireTexts.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CMyPropertyPage1.h"
#include "framework/Handles.h"
#include "framework/Shell.h"
#include "logic/skins/SkinEntry.h"
#include "shared/LangText.h"
#include "shared/SettingsStore.h"

namespace {

// Deletes the files at the top of `folder`; sub-folders and their contents
// stay, and failures are not reported.
void DeleteTopLevelFiles(const std::string& folder) {
  WIN32_FIND_DATAA found{};
  fw::FindHandle find(FindFirstFileA((folder + "\\*.*").c_str(), &found));
  if (!find) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) DeleteFileA((folder + "\\" + found.cFileName).c_str());
  } while (FindNextFileA(find.Get(), &found));
}

void WarnSelect(HWND owner, const char* text) {
  fw::ShowMessage(owner, text, acquire_texts::kSelectCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace

void DeleteSkin(HWND owner, const logic::SkinCatalogue& catalogue, int row) {
  FocusMainWindow();
  if (row < 0 || row >= catalogue.Count()) return WarnSelect(owner, acquire_texts::kSelectFirst);
  const std::string folder = catalogue.Folder(row);
  if (folder.empty() || logic::IsReservedFolder(folder)) return WarnSelect(owner, acquire_texts::kSelectNotDisabled);

  const std::string path = GetInstallDir() + "\\" + folder;
  const std::string question =
      LangText(acquire_texts::kLangSection, acquire_texts::kDeleteQuestionKey, acquire_texts::kDeleteQuestion);
  if (fw::ShowMessage(owner, path, question, MB_YESNO | MB_ICONWARNING) != IDYES) return;
  DeleteTopLevelFiles(path);
  RemoveDirectoryA(path.c_str());  // fails, as it should, while anything is left in it
  StartCatalogueBuild();
}
