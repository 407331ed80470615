// Unpacks a skin archive into a skin folder, all or nothing: the archive is
// checked whole by our reader, extracted into a staging folder inside the
// install directory (a name starting with '.', which the catalogue never
// lists) and only then moved into place. A refusal or a failure removes the
// staging folder and leaves the install directory as it was.
#pragma once

#include <string>

#include "logic/zip/ZipArchive.h"

struct UnpackResult {
  enum class Outcome { Unpacked, Unreadable, Refused, WriteFailed, PlaceFailed };
  Outcome outcome = Outcome::Unpacked;
  logic::ZipReport report;  // why it was refused, or the member that failed
  bool ok() const { return outcome == Outcome::Unpacked; }
};

// Unpacks `archive` into installDir\folderName, creating that folder or
// replacing files in the existing one. `folderName` is a checked single name.
UnpackResult UnpackArchive(const std::wstring& archive, const std::wstring& installDir, const std::wstring& folderName);

// The archive's full path refused or failed: the text of the message box.
std::string DescribeUnpackFailure(const UnpackResult& result);
