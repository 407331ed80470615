// Downloading a 50 MB skin archive from the stand-in web service: our
// download path (the one the download dialog runs, pieces of 1 KB, into a
// temporary file renamed into place) against curl fetching the same address
// from the same server into a file, in the same run (curl's own measure of
// its transfer; ours is the whole call, the rename included). Printed as throughput
// relative to curl's.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>

#include "bench/BenchSupport.h"
#include "config/acquire/ArchiveDownload.h"
#include "framework/Handles.h"
#include "tests/standins/webservice/WebService.h"

namespace {

constexpr std::size_t kArchiveBytes = 50u * 1024 * 1024;
constexpr int kRuns = 3;
const char kShell[] = "Z:\\bin\\sh";

std::string ArchiveBody() {
  std::string body(kArchiveBytes, '\0');
  unsigned x = 2463534242u;
  for (char& c : body) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;  // incompressible, like an archive
    c = static_cast<char>(x);
  }
  return body;
}

// Runs curl (a host program, started through Wine's shell) and answers its
// own measure of the transfer in milliseconds, or a negative number. Wine
// does not let a Windows program wait for a host program, so the shell
// writes curl's figure to a file and renames it when done.
double CurlMs(const std::string& url, const std::string& unixOutput) {
  const std::string done = unixOutput + ".time";
  const std::string windowsDone = "Z:" + done;
  DeleteFileA(windowsDone.c_str());
  std::string command = "sh -c \"curl -s -f -o " + unixOutput + " -w '%{time_total}' " + url + " > " + done +
                        ".part && mv " + done + ".part " + done + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(kShell, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
    return -1;
  fw::KernelHandle process(info.hProcess), thread(info.hThread);
  for (DWORD start = GetTickCount(); GetTickCount() - start < 120000; Sleep(20)) {
    if (GetFileAttributesA(windowsDone.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    char text[64] = {};
    fw::FileHandle file(CreateFileA(windowsDone.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    DWORD got = 0;
    ReadFile(file.Get(), text, sizeof text - 1, &got, nullptr);
    file.Reset();
    DeleteFileA(windowsDone.c_str());
    return got ? std::atof(text) * 1000 : -1;
  }
  return -1;
}

long long FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

}  // namespace

int main() {
  standin::WebService service;
  service.Route("/skins/Big.mwa", standin::WebReply::Ok(ArchiveBody()));
  bench::InstallDir install("download");
  const std::string address = service.Address() + "/skins/Big.mwa";

  bool ours = true;
  const double ourMs = bench::MedianMs(
      [&] { ours &= DownloadArchive({address, install.Text(), 20000, nullptr}).saved; }, kRuns);
  const long long ourSize = FileSize(install.Text() + "\\Big.mwa");

  const std::string curlUnix = "/tmp/mw-bench-curl-" + std::to_string(GetCurrentProcessId()) + ".mwa";
  const std::string curlWindows = "Z:" + curlUnix;
  std::vector<double> curlTimes;
  for (int i = 0; i < kRuns; ++i) curlTimes.push_back(CurlMs("http://" + address, curlUnix));
  std::sort(curlTimes.begin(), curlTimes.end());
  const bool curl = curlTimes.front() > 0;
  const double curlMs = curlTimes[curlTimes.size() / 2];
  const long long curlSize = FileSize(curlWindows);
  DeleteFileA(curlWindows.c_str());

  if (!ours || ourSize != static_cast<long long>(kArchiveBytes) || !curl ||
      curlSize != static_cast<long long>(kArchiveBytes)) {
    std::printf("  download failed: ours %lld bytes, curl %lld bytes\n", ourSize, curlSize);
    return 1;
  }
  const double mb = kArchiveBytes / (1024.0 * 1024.0);
  std::printf("  50 MB archive, median of %d runs each\n", kRuns);
  bench::PrintRatio("curl from the same server (baseline)", curlMs, curlMs);
  bench::PrintRatio("our download (1 KB pieces, 256 KB reads and writes, rename)", ourMs, curlMs);
  std::printf("  throughput: ours %.1f MB/s, curl %.1f MB/s: %.2fx curl's\n", mb / (ourMs / 1000),
              mb / (curlMs / 1000), curlMs / ourMs);
  return 0;
}
