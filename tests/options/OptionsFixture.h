// Fixture of the engine options' tests: a clean settings store, no profile
// files "mw.ini" and "mw5.ini" in the Windows folder, no Run value, and a
// visible host window for pages and dialogs. Everything is put back at the
// end of each test.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/HostWindow.h"
#include "tests/support/ModalWindows.h"
#include "tests/support/RegistrySandbox.h"

namespace options_test {

// Where a setting lives: the settings store (registry) or a real profile
// file of the Windows folder.
enum class Place { Registry, File };

struct SettingName {
  Place place;
  const char* file;
  const char* section;
  const char* key;
};

std::optional<std::string> Stored(const SettingName& name);
void Put(const SettingName& name, const std::string& value);
// Names of the values of a settings-store section, sorted.
std::vector<std::string> RegistryValueNames(const char* file, const char* section);
// The text of a profile file of the Windows folder; empty when missing.
std::string WindowsFileText(const char* name);
std::optional<std::string> StoredRunValue();
void StoreRunValue(const std::string& value);

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest();
  ~OptionsTest() override;

  HWND Host() const { return host_->Hwnd(); }
  // Runs `dialog` modally over the host; `drive` acts on it once it shows
  // and must end it. Answers the dialog's result.
  template <class D>
  INT_PTR RunDialog(D& dialog, const std::string& caption, std::function<void(HWND)> drive);

 private:
  void ClearOutsideState();
  testing_support::RegistrySandbox sandbox_;
  std::unique_ptr<testing_support::HostWindow> host_;
};

// Forgets the page pointers the Settings and System pages set.
void ForgetOptionPages();

// A test of one page, created as a visible child of the host.
template <class Page>
class PageTest : public OptionsTest {
 protected:
  ~PageTest() override { ClosePage(); }
  void OpenPage() {
    ClosePage();
    page_ = std::make_unique<Page>();
    ASSERT_NE(page_->Create(Host()), nullptr);
    ShowWindow(page_->Hwnd(), SW_SHOW);
  }
  void ClosePage() {
    if (page_ && page_->Hwnd()) DestroyWindow(page_->Hwnd());
    page_.reset();
    ForgetOptionPages();
  }
  std::unique_ptr<Page> page_;
};

// What a user's click on a row of a multiple-selection list does: toggles
// its selection (the mouse is sent to the row's middle).
void ClickRow(HWND list, int row);
void Click(HWND dialog, int id);
// Rows of a multiple-selection list that are selected (ticked).
std::vector<int> TickedRows(HWND list);

template <class D>
INT_PTR OptionsTest::RunDialog(D& dialog, const std::string& caption, std::function<void(HWND)> drive) {
  testing_support::WhenWindowAppears(caption, std::move(drive));
  return dialog.RunModal(Host());
}

}  // namespace options_test
