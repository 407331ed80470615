#include <gtest/gtest.h>

#include "logic/acquire/ArchiveAddress.h"
#include "logic/acquire/SkinServiceReply.h"

namespace {

using logic::SkinKind;

TEST(SkinServicePathTest, KindAndEncodedUserId) {
  struct Case {
    SkinKind kind;
    const char* id;
    const char* path;
  } cases[] = {
      {SkinKind::Week, "0", "/mw/getskin.asp?type=week&uid=0"},
      {SkinKind::Popular, "1001", "/mw/getskin.asp?type=popular&uid=1001"},
      {SkinKind::Week, "", "/mw/getskin.asp?type=week&uid="},
      // A stored id can neither add a field nor end the query.
      {SkinKind::Week, "7&type=popular", "/mw/getskin.asp?type=week&uid=7%26type%3Dpopular"},
      {SkinKind::Popular, "1#x?y+z", "/mw/getskin.asp?type=popular&uid=1%23x%3Fy%2Bz"},
      {SkinKind::Week, "a b$c%", "/mw/getskin.asp?type=week&uid=a_b_c_"},
      {SkinKind::Week, "\r\n\x80", "/mw/getskin.asp?type=week&uid=%0D%0A%80"},
  };
  for (const auto& c : cases) EXPECT_EQ(logic::SkinServicePath(c.kind, c.id), c.path) << c.id;
}

TEST(SkinServiceReplyTest, FieldsAndShownName) {
  struct Case {
    const char* reply;
    bool unknownUser;
    const char* address;
    const char* shownName;
  } cases[] = {
      {"host/skins/a.mwa$Glass$", false, "host/skins/a.mwa", "Glass"},
      {"127.0.0.1:8080/skins/b.zip$Ember Glow$", false, "127.0.0.1:8080/skins/b.zip", "Ember Glow"},
      {"no$", true, "no", ""},
      {"no$anything$", true, "no", "anything"},
      {"No$", false, "No", ""},  // only the exact "no" means an unknown user
      {"nothing$", false, "nothing", ""},
      // Without "$" there is no first field: the reply less its last
      // character is shown and the address is empty.
      {"Glass skin", false, "", "Glass ski"},
      {"no", false, "", "n"},
      {"", false, "", ""},
      {"$", false, "", ""},
      {"addr$Name", false, "addr", "Nam"},
      {"a$b$c$", false, "a", "b$c"},
  };
  for (const auto& c : cases) {
    logic::SkinServiceAnswer answer = logic::ParseSkinServiceReply(c.reply);
    EXPECT_EQ(answer.unknownUser, c.unknownUser) << c.reply;
    EXPECT_EQ(answer.address, c.address) << c.reply;
    EXPECT_EQ(answer.shownName, c.shownName) << c.reply;
  }
}

TEST(ArchiveAddressTest, HostPathAndFileName) {
  struct Case {
    const char* address;
    const char* host;
    const char* path;
    const char* fileName;
  } cases[] = {
      {"host/skins/a.mwa", "host", "/skins/a.mwa", "a.mwa"},
      {"127.0.0.1:8080/a/b/c/Glass.zip", "127.0.0.1:8080", "/a/b/c/Glass.zip", "Glass.zip"},
      {"host/", "host", "/", ""},
      {"/a.mwa", "", "/a.mwa", "a.mwa"},
      {"a.mwa", "", "a.mwa", "a.mwa"},
      {"", "", "", ""},
      {"host/dir/", "host", "/dir/", ""},
  };
  for (const auto& c : cases) {
    logic::ArchiveAddress parts = logic::SplitArchiveAddress(c.address);
    EXPECT_EQ(parts.host, c.host) << c.address;
    EXPECT_EQ(parts.path, c.path) << c.address;
    EXPECT_EQ(parts.fileName, c.fileName) << c.address;
  }
}

TEST(ArchiveAddressTest, OnlyPlainArchiveNamesAreSafe) {
  for (const char* good : {"a.mwa", "Glass.MWA", "skin.zip", "Skin Pack 2.Zip", "..mwa", "a.b.mwa", "con1.mwa",
                           "COM0.zip", "lpt10.mwa", "x%41.mwa"})
    EXPECT_TRUE(logic::IsSafeArchiveName(good)) << good;
  const std::string tooLong = std::string(logic::kMaxArchiveNameLength - 3, 'a') + ".mwa";
  const char* bad[] = {
      "", ".mwa", ".ZIP", "a.mw", "a.mwa.exe", "mwskin.dll", "MWConfig.exe", "a.mwa.", "a.mwa ", " a.mwa",
      "..\\a.mwa", "../a.mwa", "dir\\a.mwa", "C:a.mwa", "a.mwa:stream", "a:b.zip", "CON.mwa", "con.zip",
      "NUL.mwa", "aux .mwa", "COM1.mwa", "lpt9.zip", "PRN.tar.mwa", "CONIN$.mwa", "a*.mwa", "a?.zip",
      "a\".mwa", "a<b>.mwa", "a|b.mwa", "a\tb.mwa", "a\x01.mwa", "a\x7f.mwa",
  };
  for (const char* name : bad) EXPECT_FALSE(logic::IsSafeArchiveName(name)) << name;
  EXPECT_FALSE(logic::IsSafeArchiveName(tooLong));
  EXPECT_TRUE(logic::IsSafeArchiveName(tooLong.substr(1)));
}

}  // namespace
