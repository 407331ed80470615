#include "config/options/CMyPropertyPage4.h"

CMyPropertyPage4::CMyPropertyPage4() : CConfigPage(107, "mwconfig4.chm", ListColour::White) {}
