#include "config/acquire/ArchiveInstaller.h"

#include <optional>

#include "config/acquire/ArchiveUnpacker.h"
#include "config/acquire/AcquireTexts.h"
#include "config/acquire/PathText.h"
#include "config/skins/CMyPropertyPage1.h"
#include "framework/Handles.h"
#include "framework/Shell.h"
#include "logic/zip/ZipNames.h"
#include "shared/SettingsStore.h"

namespace {

void ReportRefusal(HWND owner, const std::string& archivePath, const std::string& reason, const std::string& member) {
  std::string text = std::string(acquire_texts::kRefusedIntro) + "\n" + archivePath + "\n\n" + reason;
  if (!member.empty()) text += std::string("\n\n") + acquire_texts::kRefusedMember + member;
  fw::ShowMessage(owner, text, acquire_texts::kRefusedCaption, MB_OK | MB_ICONERROR);
}

// The name of the first description file at the top of `folder`, as the
// directory search returns it.
std::optional<std::wstring> FirstDescription(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  fw::FindHandle find(FindFirstFileW((folder + L"\\*.uis").c_str(), &found));
  if (!find) return std::nullopt;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::wstring(found.cFileName);
  } while (FindNextFileW(find.Get(), &found));
  return std::nullopt;
}

// Renames `from` to `to`. A change of case only goes through a name of its
// own: Wine reports such a rename done and keeps the old spelling.
void RenameFolder(const std::wstring& from, const std::wstring& to) {
  if (lstrcmpiW(from.c_str(), to.c_str()) != 0) {
    MoveFileW(from.c_str(), to.c_str());
    return;
  }
  const std::wstring between = from + L".renaming";
  if (MoveFileW(from.c_str(), between.c_str()) && !MoveFileW(between.c_str(), to.c_str()))
    MoveFileW(between.c_str(), from.c_str());
}

}  // namespace

bool InstallArchive(const std::string& archivePath, const std::string& baseName, bool web, HWND owner) {
  // An empty base name would make the install directory itself the skin's
  // folder; a name the file system would change could meet another skin;
  // names starting with '.' are the unpacker's own staging folders, which the
  // catalogue never lists.
  if (baseName.empty()) {
    ReportRefusal(owner, archivePath, acquire_texts::kRefusedNoName, {});
    return false;
  }
  const std::wstring folderName = WideFromAnsi(baseName);
  if (baseName.front() == '.' ||
      logic::CheckPathComponent(CodePageFromWide(folderName, CP_UTF8)) != logic::ZipNameProblem::None) {
    ReportRefusal(owner, archivePath, acquire_texts::kRefusedBadName, {});
    return false;
  }
  // Without an install folder the skin's folder would land at the root of
  // the current drive.
  const std::wstring installDir = WideFromAnsi(GetInstallDir());
  const DWORD installAttributes = GetFileAttributesW(installDir.c_str());
  if (installDir.empty() || installAttributes == INVALID_FILE_ATTRIBUTES ||
      !(installAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    ReportRefusal(owner, archivePath, acquire_texts::kRefusedNoInstallFolder, {});
    return false;
  }
  const UnpackResult unpacked = UnpackArchive(WideFromAnsi(archivePath), installDir, folderName);
  if (!unpacked.ok()) {
    ReportRefusal(owner, archivePath, DescribeUnpackFailure(unpacked),
                  AnsiFromWide(WideFromUtf8(unpacked.report.member)));
    return false;
  }

  const std::wstring folder = installDir + L"\\" + folderName;
  const std::optional<std::wstring> description = FirstDescription(folder);
  if (!description) {
    fw::ShowMessage(owner, acquire_texts::kMissingSkinData, acquire_texts::kMissingSkinDataCaption,
                    MB_OK | MB_ICONINFORMATION);
    if (!web) StartCatalogueBuild();
    return false;
  }
  // The folder takes the description's name; a rename that fails (the name
  // is taken, the folder is in use) leaves it under the archive's name.
  const std::wstring target = installDir + L"\\" + description->substr(0, description->size() - 4);
  if (target != folder) RenameFolder(folder, target);
  StartCatalogueBuild();
  return true;
}
