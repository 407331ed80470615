// Installing a skin from an archive that is already on disk: used by the
// install-from-disk command and, with `web` set, after a download.
#pragma once

#include <windows.h>

#include <string>

// Unpacks `archivePath` (a full path) into the new skin folder
// install directory\baseName, renames the folder after the first ".uis" at
// its top, and rebuilds the catalogue. True when a skin was installed;
// false after a refusal or failure already reported to the user with a
// message box (owner `owner`), and when the archive held no ".uis" (also
// reported). A web installation without a ".uis" leaves the folder under
// its first name and does not rebuild the catalogue.
bool InstallArchive(const std::string& archivePath, const std::string& baseName, bool web, HWND owner = nullptr);
