// Resource numbers of the skin preview dialog (Preview.rc). Macros, because
// the resource compiler reads them too.
#pragma once

#define IDD_SKIN_PREVIEW 157
#define IDC_PREVIEW_PICTURE 1034
