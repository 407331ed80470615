#include "config/acquire/FolderTree.h"

#include <windows.h>

#include <functional>

#include "framework/Handles.h"

namespace {

// Calls `visit` with each entry of `folder` except "." and "..".
void ForEachEntry(const std::wstring& folder, const std::function<void(const WIN32_FIND_DATAW&)>& visit) {
  WIN32_FIND_DATAW found{};
  fw::FindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (!find) return;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") visit(found);
  } while (FindNextFileW(find.Get(), &found));
}

bool IsFolder(const WIN32_FIND_DATAW& found) {
  return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace

void RemoveTree(const std::wstring& folder) {
  ForEachEntry(folder, [&](const WIN32_FIND_DATAW& found) {
    const std::wstring path = folder + L"\\" + found.cFileName;
    if (IsFolder(found)) {
      RemoveTree(path);
    } else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveDirectoryW(path.c_str());
    } else {
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(path.c_str());
    }
  });
  RemoveDirectoryW(folder.c_str());
}

bool MergeTreeInto(const std::wstring& from, const std::wstring& into) {
  const DWORD attributes = GetFileAttributesW(into.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (!CreateDirectoryW(into.c_str(), nullptr)) return false;
  } else if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return false;
  }
  bool moved = true;
  ForEachEntry(from, [&](const WIN32_FIND_DATAW& found) {
    const std::wstring source = from + L"\\" + found.cFileName, target = into + L"\\" + found.cFileName;
    if (IsFolder(found))
      moved = MergeTreeInto(source, target) && moved;
    else
      moved = MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) && moved;
  });
  return moved;
}
