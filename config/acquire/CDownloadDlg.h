// Download in progress (dialog 156): fetches one skin archive into the
// install directory on a worker thread while the bar shows activity (it
// fills in ten steps and starts again; it does not show the share done).
// Cancel ends the dialog at once and stops the transfer, whose partial file
// is removed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/Dialog.h"
#include "shared/HttpGet.h"

struct ArchiveDownloadResult;

// The file name of the last archive saved by a download; the web handler
// installs install directory + "\" + this.
extern std::string g_downloadedArchive;

class CDownloadDlg : public fw::Dialog {
 public:
  explicit CDownloadDlg(unsigned waitLimitMs = 20000);

  // Runs the dialog for `address` ("host[:port]/dir/name.mwa"); answers 1
  // when the whole archive was saved, 0 otherwise (failure or Cancel).
  int RunDownload(const std::string& address, HWND owner);

  int Tick() const { return m_tick; }

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
  void OnDestroy() override;

 private:
  std::optional<LRESULT> OnTimer(WPARAM id, LPARAM);
  void OnTransferDone(const ArchiveDownloadResult& result);

  int m_result = 0;
  std::string m_address;
  int m_tick = 0;
  HWND m_progress = nullptr;
  unsigned m_waitLimitMs;
  std::shared_ptr<HttpCancel> m_cancel;
};
