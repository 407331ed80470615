// Install skin from the web (dialog 141): asks the skin service for the
// skin of the week and the most popular skin on two worker threads, shows
// their names, and downloads the one the user picks. A third button sends
// the user to the skin web site instead.
#pragma once

#include <memory>
#include <string>

#include "framework/Dialog.h"
#include "logic/acquire/SkinServiceReply.h"
#include "shared/HttpGet.h"

struct SkinServiceResult;

// The result codes of the dialog.
enum WebSkinResult { kWebNothing = 0, kWebWeekDownloaded = 1, kWebPopularDownloaded = 2, kWebOpenSite = 3 };

class CWebSkinDlg;
// The running dialog, null when none is open.
extern CWebSkinDlg* g_webSkinDialog;
// The archive addresses the service last named, kept after the dialog closes.
extern std::string g_weekSkinAddress;
extern std::string g_popularSkinAddress;

class CWebSkinDlg : public fw::Dialog {
 public:
  // `waitLimitMs` bounds each wait of the queries and the download.
  explicit CWebSkinDlg(unsigned waitLimitMs = 20000);

  // Runs the dialog modally; answers one of WebSkinResult.
  int Run(HWND owner);
  // The result so far (tests that run the dialog modeless read it).
  int ResultCode() const { return m_result; }

 protected:
  bool OnInitDialog() override;
  void OnDestroy() override;

 private:
  void OnDownloadWeek();
  void OnDownloadPopular();
  void OnSkinArchive();
  void DownloadSkin(logic::SkinKind kind);

  void StartQuery(logic::SkinKind kind);
  void OnQueryAnswered(logic::SkinKind kind, const SkinServiceResult& result);
  void SetLabel(logic::SkinKind kind, const std::string& text);
  void PushLabels();
  void StartUserDetailsForm();

  int m_result = kWebNothing;
  std::string m_labelText[2];  // labels 1020 and 1021
  bool m_userFormStarted = false;
  unsigned m_waitLimitMs;
  std::shared_ptr<HttpCancel> m_cancel;
};
