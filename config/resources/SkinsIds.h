// Resource numbers of the skin library: the Skins page (template 104 in
// Pages.rc), the Find, About skin and Select skin dialogs (Skins.rc) and
// their controls. Macros, because the resource compiler reads them too.
#pragma once

#define IDD_SKINS_PAGE 104
#define IDD_FIND_SKIN 139
#define IDD_SELECT_SKIN 148
#define IDD_ABOUT_SKIN 159

#define IDC_SKINS_INSTALL_DISK 1000
#define IDC_SKINS_DELETE 1001
#define IDC_SKINS_INSTALL_WEB 1002
#define IDC_SKINS_FIND 1003
#define IDC_SKINS_PREVIEW 1005
#define IDC_SKINS_STYLE 1006
#define IDC_SKINS_ABOUT 1007
#define IDC_SKINS_LIST 1008
#define IDC_SKINS_SIMPLE_MODE 1009
#define IDC_SKINS_NOTES 1010
#define IDC_SKINS_STORE 1013
#define IDC_FIND_SKIN_TEXT 1014
#define IDC_SKINS_SORT 1016
#define IDC_SKINS_CURRENT 1017
#define IDC_ABOUT_SKIN_TEXT 1037
#define IDC_SKINS_BUILDING 1038
