#include "config/options/OptionSwitch.h"

#include "config/options/CheckList.h"
#include "config/options/StartupRun.h"
#include "framework/Ddx.h"
#include "shared/SettingsStore.h"

namespace {

int ReadValue(const OptionSwitch& option) {
  if (option.store == SwitchStore::Profile)
    return ProfileGetInt(option.section, option.readKey, option.defaultValue, option.file);
  return static_cast<int>(GetPrivateProfileIntA(option.section, option.readKey, option.defaultValue, option.file));
}

void WriteValue(const OptionSwitch& option, const char* value) {
  if (option.store == SwitchStore::Profile)
    ProfileSetString(option.section, option.writeKey, value, option.file);
  else
    WritePrivateProfileStringA(option.section, option.writeKey, value, option.file);
}

}  // namespace

bool ReadSwitch(const OptionSwitch& option) {
  if (option.store == SwitchStore::StartupRun) return StartsAtLogonNow();
  return ReadValue(option) == option.onValue;
}

void WriteSwitch(const OptionSwitch& option, bool on) {
  if (option.store == SwitchStore::StartupRun) return SetStartAtLogon(on);
  const bool stored = on ? option.onValue != 0 : option.onValue == 0;
  WriteValue(option, stored ? "1" : "0");
}

void ShowSwitchList(HWND list, const std::vector<std::string>& labels, const ShownSwitches& switches) {
  FillCheckList(list, labels);
  LoadCheckListSwitches(list, switches);
  SendMessageA(list, LB_SETTOPINDEX, 0, 0);
}

void LoadCheckListSwitches(HWND list, const ShownSwitches& switches) {
  for (const ShownSwitch& s : switches) fw::ListSetSelected(list, s.place, ReadSwitch(s.option));
}

void LoadCheckBoxSwitches(HWND dialog, const ShownSwitches& switches) {
  for (const ShownSwitch& s : switches)
    CheckDlgButton(dialog, s.place, ReadSwitch(s.option) ? BST_CHECKED : BST_UNCHECKED);
}

void SaveCheckListSwitches(HWND list, const ShownSwitches& switches) {
  for (const ShownSwitch& s : switches) WriteSwitch(s.option, fw::ListIsSelected(list, s.place));
}

void SaveCheckBoxSwitches(HWND dialog, const ShownSwitches& switches) {
  for (const ShownSwitch& s : switches) WriteSwitch(s.option, IsDlgButtonChecked(dialog, s.place) == BST_CHECKED);
}
