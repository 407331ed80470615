// Downloads of skin archives: the transfer on its own against the stand-in
// web service, then the download dialog as the install-from-web dialog runs
// it.
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <thread>

#include "config/acquire/ArchiveDownload.h"
#include "config/acquire/CDownloadDlg.h"
#include "config/resources/AcquireIds.h"
#include "framework/Handles.h"
#include "framework/Shell.h"
#include "tests/acquire/AcquireFixture.h"

namespace acquire_test {
namespace {

using standin::WebReply;
using Clock = std::chrono::steady_clock;

std::string Bytes(std::size_t size) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
  return s;
}

class DownloadTest : public AcquireTest {
 protected:
  ArchiveDownloadResult Download(const std::string& pathAndName, unsigned waitLimitMs = 5000,
                                 std::shared_ptr<HttpCancel> cancel = nullptr) {
    return DownloadArchive({service_.Address() + pathAndName, install_.DirText(), waitLimitMs, std::move(cancel)});
  }
};

TEST_F(DownloadTest, BodiesAreSavedExactlyUnderTheLastComponentOfThePath) {
  const std::size_t sizes[] = {0, 1, 1023, 1024, 1025, 3 * 1024 * 1024 + 17};
  for (std::size_t size : sizes) {
    const std::string name = "skin" + std::to_string(size) + ".mwa";
    const std::string body = Bytes(size);
    service_.Route("/skins/deep/er/" + name, WebReply::Ok(body));
    ArchiveDownloadResult result = Download("/skins/deep/er/" + name);
    EXPECT_TRUE(result.saved) << size;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.fileName, name);
    EXPECT_TRUE(ReadInstallFile(name) == body) << size << " bytes saved as " << ReadInstallFile(name).size();
  }
  // A body sent in small pieces arrives whole as well.
  WebReply paced = WebReply::Ok(Bytes(50000));
  paced.pieceSize = 700;
  paced.pieceDelayMs = 1;
  service_.Route("/paced.ZIP", paced);
  EXPECT_TRUE(Download("/paced.ZIP").saved);
  EXPECT_TRUE(ReadInstallFile("paced.ZIP") == paced.body);
}

TEST_F(DownloadTest, ACompleteDownloadReplacesAFileOfTheSameName) {
  install_.WriteFile("Glass.mwa", "old archive, rather longer than the new one");
  service_.Route("/a/b/c/Glass.mwa", WebReply::Ok("new"));
  EXPECT_TRUE(Download("/a/b/c/Glass.mwa").saved);
  EXPECT_EQ(ReadInstallFile("Glass.mwa"), "new");
  EXPECT_EQ(InstallFiles(), std::vector<std::string>{"Glass.mwa"});
}

// A download clears the partial files that interrupted downloads left, and
// nothing else: not a look-alike name, not a partial file another download
// is still writing.
TEST_F(DownloadTest, LeftoverPartialFilesAreClearedButNoOtherFile) {
  for (const char* name : {"mwd1A2B.tmp", "MWDF.TMP", "mwdnotes.tmp", "mwd12345.tmp", "mwd1A2B.tmp.mwa", "Keep.mwa"})
    install_.WriteFile(name, "x");
  const std::string busy = install_.DirText() + "\\mwdBEEF.tmp";
  fw::FileHandle writing(CreateFileA(busy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(writing);
  service_.Route("/Fresh.mwa", WebReply::Ok("fresh"));
  ASSERT_TRUE(Download("/Fresh.mwa").saved);
  writing.Reset();
  EXPECT_EQ(InstallFiles(), (std::vector<std::string>{"Fresh.mwa", "Keep.mwa", "mwd12345.tmp", "mwd1A2B.tmp.mwa",
                                                      "mwdBEEF.tmp", "mwdnotes.tmp"}));
}

// Whatever goes wrong, nothing new is left in the install directory and a
// file of the same name stays as it was.
TEST_F(DownloadTest, FailuresLeaveNoFileAndReplaceNothing) {
  install_.WriteFile("Keep.mwa", "the archive already here");
  WebReply stall = WebReply::Stalled();
  service_.Route("/404/Keep.mwa", WebReply::Status(404, "not here"));
  service_.Route("/500/Keep.mwa", WebReply::Status(500, "broken"));
  service_.Route("/drop/Keep.mwa", WebReply::Dropped());
  service_.Route("/cut/Keep.mwa", WebReply::CutOff(Bytes(10000), 4000));
  service_.Route("/stall/Keep.mwa", stall);
  for (const char* path : {"/404/Keep.mwa", "/500/Keep.mwa", "/drop/Keep.mwa", "/cut/Keep.mwa", "/stall/Keep.mwa"}) {
    const auto start = Clock::now();
    ArchiveDownloadResult result = Download(path, 1000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_FALSE(result.saved) << path;
    EXPECT_LT(took, 5000) << path << ": a stalled server must not hold the download";
    EXPECT_EQ(InstallFiles(), std::vector<std::string>{"Keep.mwa"}) << path;
    EXPECT_EQ(ReadInstallFile("Keep.mwa"), "the archive already here") << path;
  }
  // Nobody listens on the address's port.
  std::string closed;
  {
    standin::WebService gone;
    closed = gone.Address();
  }
  EXPECT_FALSE(DownloadArchive({closed + "/x.mwa", install_.DirText(), 1000, nullptr}).saved);
}

// A name from the reply that is not a plain archive name is refused before
// anything is asked or written; so is an address without a host.
TEST_F(DownloadTest, HostileNamesAndAddressesWithoutHostAreRefused) {
  service_.Route("/", WebReply::Ok("payload"));
  const char* paths[] = {
      "/mwskin.dll", "/MWConfig.exe", "/skins/", "/a.mwa.exe", "/.mwa", "/CON.mwa", "/aux.zip", "/com1.mwa",
      "/LPT9.zip", "/a.mwa:evil", "/a.mwa.", "/a.mwa%20", "/a.mwa ", "/..\\..\\a.mwa", "/x\\a.mwa",
      "/a?.mwa", "/a*.zip", "/a.mwa?x=1", "/a\".mwa",
  };
  for (const char* path : paths) {
    EXPECT_FALSE(Download(path).saved) << path;
    EXPECT_TRUE(InstallFiles().empty()) << path;
  }
  for (const char* address : {"", "a.mwa", "/skins/a.mwa", "bad host/a.mwa", "host:99999/a.mwa"}) {
    EXPECT_FALSE(DownloadArchive({address, install_.DirText(), 1000, nullptr}).saved) << address;
    EXPECT_TRUE(InstallFiles().empty()) << address;
  }
  EXPECT_EQ(service_.Requests().size(), 0u) << "nothing refused is asked for";
}

// --- The dialog ----------------------------------------------------------

TEST_F(DownloadTest, DialogSavesTheArchiveAndNamesIt) {
  g_downloadedArchive.clear();
  const std::string body = Bytes(300000);
  service_.Route("/skins/Glass.mwa", WebReply::Ok(body));
  skins_test::HostWindow host;
  CDownloadDlg dialog;
  EXPECT_EQ(dialog.RunDownload(service_.Address() + "/skins/Glass.mwa", host.Hwnd()), 1);
  EXPECT_EQ(g_downloadedArchive, "Glass.mwa");
  EXPECT_TRUE(ReadInstallFile("Glass.mwa") == body);

  service_.Route("/skins/Gone.mwa", WebReply::Status(404));
  EXPECT_EQ(dialog.RunDownload(service_.Address() + "/skins/Gone.mwa", host.Hwnd()), 0);
  EXPECT_EQ(dialog.RunDownload("no-slash-here", host.Hwnd()), 0);
  EXPECT_EQ(g_downloadedArchive, "Glass.mwa") << "only a saved archive is named";
  EXPECT_EQ(InstallFiles(), std::vector<std::string>{"Glass.mwa"});
}

TEST_F(DownloadTest, TheBarRunsOneToTenThenStartsAgain) {
  WebReply slow = WebReply::Ok(Bytes(100000));
  slow.delayMs = 3000;
  service_.Route("/slow.mwa", slow);
  skins_test::HostWindow host;
  CDownloadDlg dialog;
  std::vector<int> positions;
  skins_test::WhenWindowAppears("Download in progress", [&](HWND window) {
    HWND bar = GetDlgItem(window, IDC_DOWNLOAD_PROGRESS);
    positions.push_back(static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0)));
    for (int i = 0; i < 12; ++i) {
      SendMessageA(window, WM_TIMER, 222, 0);
      positions.push_back(static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0)));
    }
    SendMessageA(window, WM_TIMER, 7, 0);  // another timer leaves the bar alone
    positions.push_back(static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0)));
    PostMessageA(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(dialog.RunDownload(service_.Address() + "/slow.mwa", host.Hwnd()), 0);
  // Real ticks may come between the ones sent, so only the steps are checked.
  ASSERT_EQ(positions.size(), 14u);
  for (std::size_t i = 1; i + 1 < positions.size(); ++i)
    EXPECT_EQ(positions[i], (positions[i - 1] + 1) % 11) << i;
  EXPECT_EQ(positions.back(), positions[positions.size() - 2]);
}

TEST_F(DownloadTest, CancelReturnsAtOnceAndLeavesNoFile) {
  WebReply paced = WebReply::Ok(Bytes(2 * 1024 * 1024));
  paced.pieceSize = 4096;
  paced.pieceDelayMs = 20;  // about ten seconds in all
  service_.Route("/skins/Slow.mwa", paced);
  skins_test::HostWindow host;
  CDownloadDlg dialog;
  Clock::time_point clicked;
  skins_test::WhenWindowAppears("Download in progress", [&](HWND window) {
    // Cancel once part of the body is on disk.
    skins_test::PumpUntil([&] {
      for (const auto& entry : std::filesystem::directory_iterator(install_.Dir()))
        if (entry.is_regular_file() && entry.file_size() > 20000) return true;
      return false;
    }, 10000);
    clicked = Clock::now();
    SendMessageA(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(dialog.RunDownload(service_.Address() + "/skins/Slow.mwa", host.Hwnd()), 0);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clicked).count();
  EXPECT_LT(took, 500) << "Cancel ends the dialog at once";
  // The transfer stops and removes its partial file shortly after; nothing
  // is written afterwards.
  EXPECT_TRUE(skins_test::PumpUntil([&] { return InstallFiles().empty(); }, 3000));
  Sleep(700);
  EXPECT_TRUE(InstallFiles().empty());
}

}  // namespace
}  // namespace acquire_test
