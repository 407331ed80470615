// Resource numbers of skin acquisition: the install-from-web dialog (141)
// and the download dialog (156) in Acquire.rc. Macros, because the resource
// compiler reads them too.
#pragma once

#define IDD_WEB_SKIN 141
#define IDD_DOWNLOAD 156

#define IDC_WEB_DOWNLOAD_WEEK 1000
#define IDC_WEB_SKIN_ARCHIVE 1002
#define IDC_WEB_DOWNLOAD_POPULAR 1003
#define IDC_WEB_WEEK_LABEL 1020
#define IDC_WEB_POPULAR_LABEL 1021
#define IDC_WEB_PROGRESS 1022
#define IDC_DOWNLOAD_PROGRESS 1022
