// Resource numbers of the Per Application page (template 107 in Pages.rc),
// the per-application settings dialog (template 154) and the row pictures
// (PerApp.rc). Macros, because the resource compiler reads them too.
#pragma once

#define IDD_PER_APP_PAGE 107
#define IDD_PER_APP_SETTINGS 154
#define IDB_PER_APP_EXCLUSION 146
#define IDB_PER_APP_SETTING 147

// The page.
#define IDC_PER_APP_MODIFY 1000
#define IDC_PER_APP_ADD 1001
#define IDC_PER_APP_DELETE 1002
#define IDC_PER_APP_ORDER 1016
#define IDC_PER_APP_LIST 1028

// The settings dialog.
#define IDC_PER_APP_SELECT_SKIN 1000
#define IDC_PER_APP_OPTIONS 1008
#define IDC_PER_APP_SKIN_MODE 1031
#define IDC_PER_APP_NAME 1032
#define IDC_PER_APP_SKIN_NAME 1033
