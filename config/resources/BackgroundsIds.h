// Resource numbers of the Backgrounds page (template 106 in Pages.rc) and
// of the bitmap file dialog's extension (template 201, Backgrounds.rc).
// Macros, because the resource compiler reads them too.
#pragma once

#define IDD_BACKGROUNDS_PAGE 106
#define IDD_BITMAP_PREVIEW 201

#define IDC_BACKGROUND_DIALOG 1000
#define IDC_BACKGROUND_EXPLORER 1001
#define IDC_BACKGROUND_MDI 1004
#define IDC_BACKGROUND_OVERRIDE 1007
#define IDC_BACKGROUND_EXPLORER_OVERRIDE 1008

#define IDC_BITMAP_PREVIEW_SWITCH 2000
#define IDC_BITMAP_PREVIEW_PICTURE 2002
