// The catalogue build over 1,000 and 5,000 generated skins, against two
// baselines measured in the same run: reading the same three keys of every
// description with the platform's profile function in a tight loop, and
// merely reading every description file once.
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "config/shell/AppGlobals.h"
#include "config/skins/CMyPropertyPage1.h"
#include "config/skins/CatalogueScan.h"
#include "framework/Handles.h"
#include "framework/UiThread.h"
#include "tools/skingen/DemoSkins.h"

namespace {

// Calls `visit` with the description path of every folder the scan visits.
template <class Visit>
int ForEachDescription(const std::string& dir, Visit visit) {
  WIN32_FIND_DATAA found{};
  fw::FindHandle find(FindFirstFileA((dir + "\\*.*").c_str(), &found));
  int seen = 0;
  if (!find) return 0;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || found.cFileName[0] == '.') continue;
    visit(dir + "\\" + found.cFileName + "\\" + found.cFileName + ".uis");
    ++seen;
  } while (FindNextFileA(find.Get(), &found));
  return seen;
}

int ThreeKeysWithTheProfileFunction(const std::string& dir) {
  int named = 0;
  ForEachDescription(dir, [&](const std::string& path) {
    char name[255], author[255], notes[255];
    GetPrivateProfileStringA("TitlebarSkin", "SkinName", "", name, sizeof name, path.c_str());
    GetPrivateProfileStringA("TitlebarSkin", "SkinAuthor", "", author, sizeof author, path.c_str());
    GetPrivateProfileStringA("TitlebarSkin", "SpecialNotes", "The skin author did not provide any special notes.",
                             notes, sizeof notes, path.c_str());
    named += name[0] != '\0';
  });
  return named;
}

void ReadEveryDescription(const std::string& dir) {
  std::vector<char> buffer(1 << 16);
  ForEachDescription(dir, [&](const std::string& path) {
    fw::FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    DWORD got = 0;
    if (file) ReadFile(file.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr);
  });
}

void BuildOnThePage(HWND host) {
  CMyPropertyPage1 page;
  page.Create(host);
  fw::PumpMessagesUntil([&] { return !page.IsBuildingCatalogue(); }, 600000);
  g_skinsPage = nullptr;
}

}  // namespace

int main() {
  HWND host = bench::MakeHostWindow();
  const int runs = 3;
  for (int count : {1000, 5000}) {
    bench::InstallDir dir("catalogue-" + std::to_string(count));
    skingen::WriteBulkSkins(dir.Path(), count);
    bench::LetFilesAge();
    const std::string path = dir.Text();
    // Warm the disk cache and check that both sides see the same skins.
    const int named = ThreeKeysWithTheProfileFunction(path);
    const int listed = BuildCatalogue({path, logic::SkinSortMode::SortByName}).Count() - 1;
    std::printf("catalogue of %d skins (%d named by the profile function, %d listed), median of %d runs:\n", count,
                named, listed, runs);
    const double baseline = bench::MedianMs([&] { ThreeKeysWithTheProfileFunction(path); }, runs);
    std::printf("  %-58s %9.2f ms  (the baseline)\n", "profile function, three keys of every .uis", baseline);
    bench::PrintRatio("reading every .uis once, nothing else", bench::MedianMs([&] { ReadEveryDescription(path); }, runs),
                      baseline);
    bench::PrintRatio("BuildCatalogue, sorted by name",
                      bench::MedianMs([&] { BuildCatalogue({path, logic::SkinSortMode::SortByName}); }, runs), baseline);
    bench::PrintRatio("BuildCatalogue, sorted by installed date",
                      bench::MedianMs([&] { BuildCatalogue({path, logic::SkinSortMode::SortByDate}); }, runs), baseline);
    bench::PrintRatio("Skins page: open, build on its worker, fill and select",
                      bench::MedianMs([&] { BuildOnThePage(host); }, runs), baseline);
  }
  DestroyWindow(host);
  return 0;
}
