#include "userform/CAboutDlg.h"

#include "userform/resource.h"

CAboutDlg::CAboutDlg() : fw::Dialog(IDD_ABOUTBOX) {}
