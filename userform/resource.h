// Resource and control numbers of MWUser (MWUser.rc and the code).
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_USERINFO 102
#define IDI_PROGRAM 128
#define IDC_ABOUT_COPYRIGHT 1020

// System menu command of the About box (any value from 16 to 31 works: the
// low four bits of a system command belong to the system).
#define IDM_ABOUTBOX 0x0010

// Buttons of the form: 1 and 2 are IDOK and IDCANCEL.
#define IDC_DO_NOT_ASK 3
#define IDC_PRIVACY 4

#define IDC_FIRST_NAME 1001
#define IDC_LAST_NAME 1002
#define IDC_EMAIL 1003
#define IDC_ZIP 1004
#define IDC_COUNTRY 1005
#define IDC_AGE 1006
#define IDC_SEX 1007
#define IDC_NEWSLETTER 1009
#define IDC_UPDATES 1010
#define IDC_INTRO 1011
#define IDC_FIRST_NAME_LABEL 1012
#define IDC_LAST_NAME_LABEL 1013
#define IDC_EMAIL_LABEL 1015
#define IDC_ZIP_LABEL 1016
#define IDC_COUNTRY_LABEL 1017
#define IDC_SEX_LABEL 1018
#define IDC_AGE_LABEL 1019
