// An on/off option of the engine as the option pages and dialogs see it:
// where it is stored, under which key it is read and written, and which
// stored value means "on". Every value is written as "1" or "0"; a switch
// whose on-value is 0 is a negative option ("noScroll": on means not set).
// A switch is on only when the stored value is exactly its on-value, so a
// stored 2 or "yes" is off.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

enum class SwitchStore {
  Profile,      // the settings store (registry), ProfileGetInt / ProfileSetString
  ProfileFile,  // a real profile file of the Windows directory, named without a folder
  StartupRun,   // the per-user Run value that starts the engine at log-on
};

struct OptionSwitch {
  SwitchStore store;
  const char* file;
  const char* section;
  const char* readKey;
  const char* writeKey;  // the same key, as the writer spells it
  int defaultValue;
  int onValue;  // 1, or 0 for a negative option
};

bool ReadSwitch(const OptionSwitch& option);
void WriteSwitch(const OptionSwitch& option, bool on);

// A switch shown by a control: a row of a check list (see CheckList.h) or
// a check box of a dialog. Tables list them in the order their settings are
// read and written.
struct ShownSwitch {
  int place;  // the row index, or the check box's control id
  OptionSwitch option;
};
using ShownSwitches = std::vector<ShownSwitch>;

// Fills a check list (see CheckList.h) with its labels, ticks its rows from
// their switches and scrolls back to the first row.
void ShowSwitchList(HWND list, const std::vector<std::string>& labels, const ShownSwitches& switches);
// Ticks each row or box whose switch is on, and unticks the others.
void LoadCheckListSwitches(HWND list, const ShownSwitches& switches);
void LoadCheckBoxSwitches(HWND dialog, const ShownSwitches& switches);
// Writes every switch from its row's or box's tick, changed or not.
void SaveCheckListSwitches(HWND list, const ShownSwitches& switches);
void SaveCheckBoxSwitches(HWND dialog, const ShownSwitches& switches);
