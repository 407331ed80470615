// Per application settings (dialog 154): the skin one application uses and
// the engine features switched off for it, kept as one section, named after
// the application, of "mwperapp.ini". OK writes the section; Cancel writes
// nothing.
#pragma once

#include <string>

#include "framework/Dialog.h"

class PerAppSettingsDialog : public fw::Dialog {
 public:
  explicit PerAppSettingsDialog(std::string applicationName);

  const std::string& SkinName() const { return m_skinName; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void ReadSection();
  void WriteSection() const;
  void OnSelectSkin();
  void OnSkinModeChange();
  bool UsesSpecifiedSkin() const;
  void ShowSkinName() const;

  std::string m_applicationName;
  std::string m_skinName;  // the chosen skin; empty when none was ever chosen
};

// Runs the dialog for one application, owned by `owner`. A name that cannot
// be a section of the file is refused with a message instead.
void RunPerAppSettings(HWND owner, const std::string& applicationName);

// Tells the user that `name` cannot be kept in the per-application files;
// false when it can (nothing is shown).
bool RefuseUnstorableName(HWND owner, const std::string& name);
