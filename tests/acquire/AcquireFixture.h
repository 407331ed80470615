// The world of the web tests: a throw-away install directory, a clean
// settings store pointing the programs at an in-process stand-in web
// service, the internet taken as reachable, and message boxes and shell
// opens recorded instead of shown.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/skins/SkinsTestSupport.h"
#include "tests/standins/webservice/WebService.h"

namespace acquire_test {

struct ShownMessage {
  std::string text;
  std::string caption;
  UINT flags;
};

class AcquireTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Machine-wide "MW5.ini"/"MWZudoDA" values (WebServer, INET, Registered).
  static void SetMachineSetting(const std::string& key, const std::string& value);

  // The files directly in the install directory (names only, sorted).
  std::vector<std::string> InstallFiles() const;
  std::string ReadInstallFile(const std::string& name) const;
  // The skin service's route of one kind.
  void RouteSkinService(const char* type, std::vector<standin::WebReply> replies);
  // Requests whose target starts with `prefix`.
  std::size_t RequestsTo(const std::string& prefix) const;
  // Lines the stand-in user details program has written (one per start).
  std::size_t UserFormStarts() const;

  skins_test::InstallFixture install_;
  standin::WebService service_;
  std::vector<ShownMessage> shown_;
  std::vector<std::string> opened_;
  std::filesystem::path recorderLog_;
};

}  // namespace acquire_test
