#include "config/acquire/CDownloadDlg.h"

#include <commctrl.h>

#include "config/acquire/ArchiveDownload.h"
#include "config/resources/AcquireIds.h"
#include "framework/UiThread.h"
#include "framework/Worker.h"
#include "shared/SettingsStore.h"

std::string g_downloadedArchive;

namespace {

constexpr UINT_PTR kAnimationTimer = 222;
constexpr UINT kAnimationPeriodMs = 50;
constexpr int kLastTick = 10;

}  // namespace

CDownloadDlg::CDownloadDlg(unsigned waitLimitMs) : fw::Dialog(IDD_DOWNLOAD), m_waitLimitMs(waitLimitMs) {
  OnMessage(WM_TIMER, &CDownloadDlg::OnTimer);
}

int CDownloadDlg::RunDownload(const std::string& address, HWND owner) {
  m_address = address;
  m_result = 0;
  RunModal(owner);
  return m_result;
}

bool CDownloadDlg::OnInitDialog() {
  m_progress = Item(IDC_DOWNLOAD_PROGRESS);
  SendMessageA(m_progress, PBM_SETRANGE, 0, MAKELPARAM(0, kLastTick));
  m_tick = 0;
  SendMessageA(m_progress, PBM_SETPOS, 0, 0);
  SetTimer(Hwnd(), kAnimationTimer, kAnimationPeriodMs, nullptr);

  // The worker shares only the request and the cancel flag; its result
  // reaches the dialog as a posted task that is dropped once the window is
  // gone.
  m_cancel = std::make_shared<HttpCancel>();
  ArchiveDownloadRequest request{m_address, GetInstallDir(), m_waitLimitMs, m_cancel};
  fw::StartDetached([request, owner = Lifetime(), self = this] {
    ArchiveDownloadResult result = DownloadArchive(request);
    fw::PostToUi(owner, [self, result] { self->OnTransferDone(result); });
  });
  return true;
}

std::optional<LRESULT> CDownloadDlg::OnTimer(WPARAM id, LPARAM) {
  if (id != kAnimationTimer) return std::nullopt;
  if (++m_tick > kLastTick) m_tick = 0;
  SendMessageA(m_progress, PBM_SETPOS, m_tick, 0);
  return 0;
}

void CDownloadDlg::OnTransferDone(const ArchiveDownloadResult& result) {
  if (result.saved) {
    g_downloadedArchive = result.fileName;
    m_result = 1;
  }
  End(IDOK);
}

void CDownloadDlg::OnCancel() {
  m_result = 0;
  End(IDCANCEL);
}

void CDownloadDlg::OnDestroy() {
  KillTimer(Hwnd(), kAnimationTimer);
  // Stops the transfer: no piece is written after this, and the worker
  // removes the partial file.
  if (m_cancel) m_cancel->Cancel();
}
