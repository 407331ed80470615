#include "userform/CUserApp.h"

#include <windows.h>
#include <commctrl.h>

#include "framework/UiThread.h"
#include "shared/ProgramVariant.h"
#include "userform/AppMessage.h"
#include "userform/CUserInfoDlg.h"
#include "userform/UserDetailsService.h"

int CUserApp::Run() {
  InitInstance();
  return 0;
}

bool CUserApp::InitInstance() {
  // Every setting this program reads or writes is machine-wide.
  SelectProgram(Program::UserForm);
  fw::InitUiThread();  // the form's exchange reports back through it
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  std::string stored = userform::StoredRequest();
  if (!stored.empty()) {
    ResendStoredRequest(stored);
    return false;
  }
  CUserInfoDlg form;
  form.RunModal(nullptr);
  return false;
}

// The stored request is kept whatever happens, so every start sends it
// again; only a 200 reply changes the user id.
void CUserApp::ResendStoredRequest(const std::string& path) {
  HttpGetResult result = userform::SendUserDetails(userform::ResendServer(), path);
  if (!result.ok) {
    userform::ShowAppMessage(nullptr, result.errorText);
    userform::FailureBeep();
    return;
  }
  // A reply that is not 200, or whose id is not a plain token, changes
  // nothing and says nothing, like any answer the service gives.
  if (result.status == 200) userform::StoreUserIdFromReply(result.body);
}
