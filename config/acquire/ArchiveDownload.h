// Downloads one skin archive into the install directory. The body goes to a
// temporary file there and takes the archive's name only once all of it has
// arrived, so a broken, refused or cancelled transfer leaves no file behind
// and replaces nothing.
#pragma once

#include <memory>
#include <string>

#include "shared/HttpGet.h"

struct ArchiveDownloadRequest {
  std::string address;     // host and path as the skin service names them: "host[:port]/dir/name.mwa"
  std::string installDir;  // full path, no trailing backslash
  unsigned waitLimitMs = 20000;
  std::shared_ptr<HttpCancel> cancel;
};

struct ArchiveDownloadResult {
  bool saved = false;    // status 200 and the whole body is in installDir\fileName
  std::string fileName;  // the archive's name, set when saved
  int status = 0;        // the server's status when it answered
};

// Refuses, without contacting anybody, an address without a host and a file
// name that is not a plain archive name (logic::IsSafeArchiveName). Runs on
// any thread; touches no window. An existing file of the same name is
// replaced only by a complete download.
ArchiveDownloadResult DownloadArchive(const ArchiveDownloadRequest& request);
