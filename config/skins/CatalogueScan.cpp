#include "config/skins/CatalogueScan.h"

#include <windows.h>

#include "config/skins/SkinProfile.h"
#include "framework/Handles.h"
#include "framework/UiThread.h"
#include "framework/Worker.h"
#include "logic/skins/DateKey.h"
#include "logic/skins/SkinPaths.h"

namespace {

std::string DateKeyOf(const FILETIME& lastWrite) {
  SYSTEMTIME utc{};
  if (!FileTimeToSystemTime(&lastWrite, &utc)) return "0";
  return logic::InstalledDateKey({utc.wYear, utc.wMonth, utc.wDay, utc.wHour, utc.wMinute});
}

// The entry of one enumerated directory, or nothing when it is no skin.
std::optional<logic::SkinEntry> EntryOf(const std::string& installDir, const WIN32_FIND_DATAA& found, bool withDate) {
  const std::string folder = found.cFileName;
  if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !logic::IsSkinFolderCandidate(folder)) return {};
  const std::string description = logic::SkinFilePath(installDir, folder, ".uis");
  if (!logic::FitsPathLimit(description)) return {};
  auto profile = OpenSkinProfile(description);
  return logic::EntryFromDescription(*profile, folder, withDate ? DateKeyOf(found.ftLastWriteTime) : "1");
}

}  // namespace

logic::SkinCatalogue BuildCatalogue(const CatalogueRequest& request) {
  logic::SkinCatalogue catalogue(request.mode, PlatformUpper);
  catalogue.AddEntry(logic::DisabledEntry(request.disabledAuthor));
  const std::string pattern = request.installDir + "\\*.*";
  if (request.installDir.empty() || !logic::FitsPathLimit(pattern)) return catalogue;
  WIN32_FIND_DATAA found{};
  fw::FindHandle find(FindFirstFileA(pattern.c_str(), &found));
  if (!find) return catalogue;
  const bool withDate = request.mode == logic::SkinSortMode::SortByDate;
  do {
    if (auto entry = EntryOf(request.installDir, found, withDate)) catalogue.AddEntry(*entry);
  } while (FindNextFileA(find.Get(), &found));
  return catalogue;
}

void StartCatalogueWorker(CatalogueRequest request, std::weak_ptr<void> owner, CatalogueDone done) {
  auto work = [request, owner, done] {
    std::shared_ptr<const logic::SkinCatalogue> result;
    try {
      result = std::make_shared<const logic::SkinCatalogue>(BuildCatalogue(request));
    } catch (...) {
      // Out of memory half-way: the owner still learns that the build ended.
      auto fallback = std::make_shared<logic::SkinCatalogue>(request.mode, PlatformUpper);
      fallback->AddEntry(logic::DisabledEntry(request.disabledAuthor));
      result = fallback;
    }
    fw::PostToUi(owner, [done, result] { done(result); });
  };
  fw::StartDetached(std::move(work));
}

std::string PlatformUpper(std::string_view text) {
  std::string upper(text);
  if (!upper.empty()) CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}
