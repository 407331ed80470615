// Resource numbers of the engine options: the Settings and System pages
// (templates 105 and 108 in Pages.rc), the Advanced, Basic skin and
// Performance dialogs (Options.rc) and their controls. Macros, because the
// resource compiler reads them too.
#pragma once

#define IDD_SETTINGS_PAGE 105
#define IDD_SYSTEM_PAGE 108
#define IDD_ADVANCED_SETTINGS 144
#define IDD_BASIC_SKIN 145
#define IDD_PERFORMANCE 160

// Settings page.
#define IDC_SETTINGS_LIST 1024
#define IDC_SETTINGS_BASIC_SKIN 1025
#define IDC_SETTINGS_ADVANCED 1026
#define IDC_SETTINGS_PERFORMANCE 1027

// System page.
#define IDC_SYSTEM_PRODUCT_SITE 1000
#define IDC_SYSTEM_MAKER_SITE 1001
#define IDC_SYSTEM_RELEASE_NOTES 1002
#define IDC_SYSTEM_SKINS_SITE 1003
#define IDC_SYSTEM_INTERNET_OPTIONS 1004
#define IDC_SYSTEM_OPTIONS_LIST 1008
#define IDC_SYSTEM_NEWS 1035

// Advanced Settings.
#define IDC_ADVANCED_SET_COLOUR 1000
#define IDC_ADVANCED_DOUBLE_CLICK 1006
#define IDC_ADVANCED_EXPLORER_COLOUR 1007
#define IDC_ADVANCED_INACTIVE_STATE 1008
#define IDC_ADVANCED_SEMI_TRANSPARENT 1009
#define IDC_ADVANCED_RIGHT_CLICK 1010
#define IDC_ADVANCED_PER_APP_COLOURS 1011

// Basic skin settings.
#define IDC_BASIC_INTRO 1027
#define IDC_BASIC_BORDERS 1007
#define IDC_BASIC_STRETCH 1008
#define IDC_BASIC_INTELLIGENT_FONTS 1009
#define IDC_BASIC_RIGHT_TEXT 1010
#define IDC_BASIC_CENTRED_TEXT 1011

// Performance options.
#define IDC_PERFORMANCE_DRAW_MODE 1007
#define IDC_PERFORMANCE_ORDER 1036
