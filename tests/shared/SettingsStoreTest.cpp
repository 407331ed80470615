#include "shared/SettingsStore.h"

#include <gtest/gtest.h>

#include "shared/ProgramVariant.h"
#include "tests/support/RegistrySandbox.h"

using namespace testing_support;

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { SelectProgram(Program::Config); }
  void TearDown() override { SelectProgram(Program::Config); }
  RegistrySandbox sandbox_;
};

TEST_F(SettingsStoreTest, WritesWhereTheEngineReads) {
  ProfileSetString("MWZudoDA", "SkinSet", "C:\\x\\a.uis", "MW5.ini");
  EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA"), "SkinSet"), "C:\\x\\a.uis");
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, SettingsKey("MW5.ini", "MWZudoDA")));
}

TEST_F(SettingsStoreTest, ReadOfMissingValueGivesDefaultAndLeavesKeyCreated) {
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, SettingsKey("mw.ini", "Global")));
  EXPECT_EQ(ProfileGetString("Global", "PerfMode", "dflt", "mw.ini"), "dflt");
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, SettingsKey("mw.ini", "Global")));
  EXPECT_EQ(ProfileGetMachineString("MWZudoDA", "INET", "M", "MW5.ini"), "M");
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, SettingsKey("MW5.ini", "MWZudoDA")));
}

TEST_F(SettingsStoreTest, ValueReadsAsStoredOrAsDefault) {
  struct Case {
    std::string stored;
    size_t size;
    std::string expected;
  } cases[] = {
      {"Aqua", 255, "Aqua"},
      {"", 255, "dflt"},                                 // empty reads as missing
      {std::string(254, 'x'), 255, std::string(254, 'x')},  // fits with its terminator
      {std::string(255, 'x'), 255, "dflt"},              // does not fit
      {std::string(300, 'x'), 255, "dflt"},
      {std::string(1000, 'y'), 1024, std::string(1000, 'y')},
      {"abc", 4, "abc"},
      {"abcd", 4, "dflt"},
  };
  for (const auto& c : cases) {
    WriteValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA"), "Key", c.stored);
    EXPECT_EQ(ProfileGetString("MWZudoDA", "Key", "dflt", "MW5.ini", c.size), c.expected)
        << "stored " << c.stored.size() << " chars, size " << c.size;
  }
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCase) {
  ProfileSetString("MWZudoDA", "SortMode", "2", "mw5.ini");
  EXPECT_EQ(ProfileGetInt("MWzudoDA", "SORTMODE", 0, "MW5.INI"), 2);
  ProfileSetString("GLOBAL", "noStatus", "1", "MW.ini");
  EXPECT_EQ(ProfileGetString("Global", "nostatus", "", "mw.ini"), "1");
}

TEST_F(SettingsStoreTest, IntegersUseTheLeadingDecimalConversion) {
  struct Case {
    const char* stored;
    int expected;
  } cases[] = {{"42", 42}, {"12abc", 12}, {"abc", 0}, {"-7", -7}, {"  5", 5}, {"+3x", 3},
               {"99999999999", 2147483647}};
  for (const auto& c : cases) {
    ProfileSetString("MWZudoDA", "N", c.stored, "MW5.ini");
    EXPECT_EQ(ProfileGetInt("MWZudoDA", "N", 9, "MW5.ini"), c.expected) << c.stored;
  }
  EXPECT_EQ(ProfileGetInt("MWZudoDA", "Missing", 9, "MW5.ini"), 9);
  ProfileSetString("MWZudoDA", "N", "", "MW5.ini");
  EXPECT_EQ(ProfileGetInt("MWZudoDA", "N", 9, "MW5.ini"), 9);
}

TEST_F(SettingsStoreTest, MachineStringReadsTheMachineHiveOnly) {
  WriteValue(HKEY_LOCAL_MACHINE, SettingsKey("MW5.ini", "MWZudoDA"), "Registered", "77");
  WriteValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA"), "Registered", "11");
  EXPECT_EQ(ProfileGetMachineString("MWZudoDA", "Registered", "0", "MW5.ini"), "77");
  EXPECT_EQ(ProfileGetString("MWZudoDA", "Registered", "0", "MW5.ini"), "11");
}

TEST_F(SettingsStoreTest, UserFormVariantWorksMachineWide) {
  SelectProgram(Program::UserForm);
  ProfileSetString("MWZudoDA", "Registered", "42", "MW5.ini");
  EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, SettingsKey("MW5.ini", "MWZudoDA"), "Registered"), "42");
  EXPECT_FALSE(ReadValue(HKEY_CURRENT_USER, SettingsKey("MW5.ini", "MWZudoDA"), "Registered"));
  EXPECT_EQ(ProfileGetString("MWZudoDA", "Registered", "0", "MW5.ini"), "42");
  SelectProgram(Program::Config);
  EXPECT_EQ(ProfileGetMachineString("MWZudoDA", "Registered", "0", "MW5.ini"), "42");
}

TEST_F(SettingsStoreTest, OverlongKeyPathReadsDefaultAndWritesNothing) {
  std::string section(300, 's');
  ProfileSetString(section, "K", "v", "MW5.ini");
  EXPECT_EQ(ProfileGetString(section, "K", "dflt", "MW5.ini"), "dflt");
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, SettingsKey("MW5.ini", section)));
}

TEST_F(SettingsStoreTest, InstallDirComesFromInstalledPath) {
  EXPECT_EQ(GetInstallDir(), "");
  ProfileSetString("Installed", "Path", "C:\\Program Files\\Mantlework", "MW5.ini");
  EXPECT_EQ(GetInstallDir(), "C:\\Program Files\\Mantlework");
}

}  // namespace
