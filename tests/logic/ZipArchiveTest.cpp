// The archive reader: what it reads, what it refuses before anything is
// extracted, what extraction catches, and the outside corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "logic/zip/ZipArchive.h"
#include "tests/logic/ZipBuilder.h"

namespace logic {
void PrintTo(ZipProblem problem, std::ostream* out) { *out << DescribeZipProblem(problem); }
}  // namespace logic

namespace {

using logic::ZipProblem;
using zip_test::Entry;
using zip_test::ZipBuilder;

// Every member's bytes by path, or the first problem met.
struct Unpacked {
  logic::ZipReport report;
  std::map<std::string, std::string> files;
};

Unpacked Unpack(const std::string& archive, const logic::ZipOptions& options = {}) {
  Unpacked result;
  logic::ZipArchive zip;
  result.report = zip.Open(archive, options);
  for (const logic::ZipMember& m : zip.Members()) {
    if (!result.report.ok()) break;
    std::string& bytes = result.files[m.folder ? m.path + "/" : m.path];
    result.report = zip.Extract(m, [&](const unsigned char* data, std::size_t size) {
      bytes.append(reinterpret_cast<const char*>(data), size);
      return true;
    });
  }
  return result;
}

std::string Pattern(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i) text += "line " + std::to_string(i * 7919 % 1000) + "\n";
  text.resize(size);
  return text;
}

Entry Make(const std::string& name, const std::string& data, const std::function<void(Entry&)>& change = {}) {
  Entry e;
  e.name = name;
  e.data = data;
  if (change) change(e);
  return e;
}

struct Layout {
  const char* what;
  std::function<void(Entry&)> change;
  std::string prefix;
};

// The same two files in each layout the tools write read back byte for byte.
TEST(ZipArchive, ReadsEveryLayout) {
  const Layout layouts[] = {
      {"deflated", {}, {}},
      {"stored", [](Entry& e) { e.deflate = false; }, {}},
      {"data descriptors", [](Entry& e) { e.descriptor = true; }, {}},
      {"stored with descriptors", [](Entry& e) { e.descriptor = true, e.deflate = false; }, {}},
      {"zip64", [](Entry& e) { e.zip64 = true; }, {}},
      {"zip64 with descriptors", [](Entry& e) { e.zip64 = true, e.descriptor = true; }, {}},
      {"self-extractor stub", {}, std::string(5000, 'M')},
      {"zip64 after a stub", [](Entry& e) { e.zip64 = true; }, std::string(77, 'M')},
  };
  const std::string big = Pattern(300000);
  for (const Layout& layout : layouts) {
    ZipBuilder builder;
    builder.Prefix(layout.prefix);
    builder.Add(Make("Skin.uis", "[Skin]\r\nSkinName=Test\r\n", layout.change));
    builder.Add(Make("bitmaps\\top.bmp", big, layout.change));
    builder.Add(Make("empty.txt", "", layout.change));
    const Unpacked got = Unpack(builder.Build());
    ASSERT_TRUE(got.report.ok()) << layout.what << ": " << logic::DescribeZipProblem(got.report.problem);
    const std::map<std::string, std::string> want = {
        {"Skin.uis", "[Skin]\r\nSkinName=Test\r\n"}, {"bitmaps/top.bmp", big}, {"empty.txt", ""}};
    EXPECT_EQ(got.files, want) << layout.what;
  }
}

TEST(ZipArchive, DecodesNamesByFlagOrCodePage) {
  Entry utf8 = Make("\xD0\x9A\xD0\xBE\xD1\x82.uis", "x");
  utf8.flags = 0x0800;
  const Entry oem = Make("\x8E\x62.txt", "y");  // code page 437: A with diaeresis, b
  const Unpacked got = Unpack(ZipBuilder().Add(utf8).Add(oem).Add("folder/", "", false).Build());
  ASSERT_TRUE(got.report.ok());
  EXPECT_EQ(got.files.count("\xD0\x9A\xD0\xBE\xD1\x82.uis"), 1u);
  EXPECT_EQ(got.files.count("\xC3\x84"
                            "b.txt"),
            1u);
  EXPECT_EQ(got.files.count("folder/"), 1u);

  logic::ZipOptions options;
  options.decodeName = [](std::string_view raw) { return "oem-" + std::string(raw.size(), 'x'); };
  EXPECT_EQ(Unpack(ZipBuilder().Add(oem).Build(), options).files.count("oem-xxxxxx"), 1u);
}

struct Refusal {
  const char* what;
  std::function<std::string()> archive;
  ZipProblem problem;
  logic::ZipLimits limits = {};
};

class Refusals : public testing::TestWithParam<Refusal> {};

// Refused archives: all before extraction writes anything, except lies that
// only the data can show, which extraction stops at.
TEST_P(Refusals, AreRefusedWithTheirReason) {
  logic::ZipOptions options;
  options.limits = GetParam().limits;
  EXPECT_EQ(Unpack(GetParam().archive(), options).report.problem, GetParam().problem) << GetParam().what;
}

logic::ZipLimits SmallLimits() {
  logic::ZipLimits limits;
  limits.maxMembers = 3;
  limits.maxTotalSize = 1000;
  return limits;
}

std::string WithEntry(const std::function<void(Entry&)>& change) {
  return ZipBuilder().Add("good.txt", "good").Add(Make("bad.bin", Pattern(5000), change)).Build();
}

const Refusal kRefusals[] = {
    {"traditional encryption", [] { return WithEntry([](Entry& e) { e.flags = 1; }); }, ZipProblem::Encrypted},
    {"strong encryption", [] { return WithEntry([](Entry& e) { e.flags = 0x41; }); }, ZipProblem::Encrypted},
    {"AES method", [] { return WithEntry([](Entry& e) { e.method = 99; }); }, ZipProblem::Encrypted},
    {"bzip2 method", [] { return WithEntry([](Entry& e) { e.method = 12; }); }, ZipProblem::UnsupportedMethod},
    {"symbolic link", [] { return WithEntry([](Entry& e) { e.madeBy = 0x031E, e.attributes = 0xA1FFu << 16; }); },
     ZipProblem::SymbolicLink},
    {"size declared smaller", [] { return WithEntry([](Entry& e) { e.declaredSize = 100; }); },
     ZipProblem::SizeMismatch},
    {"size declared larger", [] { return WithEntry([](Entry& e) { e.declaredSize = 9000; }); },
     ZipProblem::SizeMismatch},
    {"stored size declared larger",
     [] { return WithEntry([](Entry& e) { e.deflate = false, e.declaredSize = 6000; }); }, ZipProblem::Truncated},
    {"wrong CRC", [] { return WithEntry([](Entry& e) { e.declaredCrc = 1234; }); }, ZipProblem::CrcMismatch},
    {"descriptor that disagrees",
     [] {
       std::string zip = WithEntry([](Entry& e) { e.descriptor = true; });
       zip[zip.find("PK\x07\x08") + 4] ^= 1;
       return zip;
     },
     ZipProblem::Inconsistent},
    {"hostile name", [] { return ZipBuilder().Add("ok", "x").Add("../../evil.exe", "x").Build(); },
     ZipProblem::BadName},
    {"names that differ in case", [] { return ZipBuilder().Add("Skin.uis", "a").Add("SKIN.UIS", "b").Build(); },
     ZipProblem::DuplicateName},
    {"the same name twice", [] { return ZipBuilder().Add("a/b", "a").Add("a/b", "b").Build(); },
     ZipProblem::DuplicateName},
    {"a file where a folder is", [] { return ZipBuilder().Add("a", "a").Add("A/b", "b").Build(); },
     ZipProblem::DuplicateName},
    {"a folder spelt two ways", [] { return ZipBuilder().Add("Pics/a", "a").Add("pics/b", "b").Build(); },
     ZipProblem::DuplicateName},
    {"two entries for one local record",
     [] { return ZipBuilder().Add("a.bmp", Pattern(9000)).AddAlias(0, "b.bmp").Build(); }, ZipProblem::Inconsistent},
    {"data running into the next member",
     [] {
       return ZipBuilder()
           .Add(Make("a.bmp", Pattern(1000), [](Entry& e) { e.deflate = false, e.declaredSize = 1040; }))
           .Add("b.bmp", Pattern(9000))
           .Build();
     },
     ZipProblem::OverlappingData},
    {"ratio bomb", [] { return ZipBuilder().Add("zeros.bmp", std::string(40u << 20, '\0')).Build(); },
     ZipProblem::RatioTooHigh},
    {"total beyond the limit", [] { return ZipBuilder().Add("a", Pattern(600)).Add("b", Pattern(600)).Build(); },
     ZipProblem::TooLarge, SmallLimits()},
    {"too many members", [] { return ZipBuilder().Add("a", "").Add("b", "").Add("c", "").Add("d", "").Build(); },
     ZipProblem::TooManyMembers, SmallLimits()},
    {"not an archive", [] { return std::string(5000, 'x'); }, ZipProblem::NotAnArchive},
    {"empty file", [] { return std::string(); }, ZipProblem::NotAnArchive},
    {"data cut out",
     [] {
       std::string zip = ZipBuilder().Add("a", Pattern(5000)).Build();
       return zip.erase(100, 50);
     },
     ZipProblem::Truncated},
};
INSTANTIATE_TEST_SUITE_P(Hostile, Refusals, testing::ValuesIn(kRefusals));

TEST(ZipArchive, RefusesPathsBeyondThePlatformLimit) {
  const std::string archive = ZipBuilder().Add(std::string(100, 'n') + "/" + std::string(100, 'm'), "x").Build();
  logic::ZipOptions options;
  options.baseFolderUnits = 50;
  EXPECT_TRUE(Unpack(archive, options).report.ok());
  options.baseFolderUnits = 58;
  EXPECT_EQ(Unpack(archive, options).report.problem, ZipProblem::PathTooLong);
}

// Every shortened or damaged copy of a valid archive is read or refused,
// never read past its end (the sanitizer builds watch that).
TEST(ZipArchive, SurvivesEveryTruncationAndByteFlip) {
  const std::string archive = ZipBuilder()
                                  .Add("a.uis", Pattern(700))
                                  .Add(Make("b/c.bmp", Pattern(3000), [](Entry& e) { e.zip64 = true; }))
                                  .Build();
  for (std::size_t n = 0; n < archive.size(); ++n)
    EXPECT_FALSE(Unpack(archive.substr(0, n)).report.ok()) << "cut at " << n;
  for (std::size_t i = 0; i < archive.size(); ++i) {
    std::string damaged = archive;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    Unpack(damaged);
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The outside corpus: the archives a reader must read, and the reason each
// of the others is refused.
TEST(ZipArchive, OutsideCorpus) {
  const std::string corpus = MW_CORPUS_DIR;
  if (corpus.empty()) GTEST_SKIP() << "the corpus of outside test files is not on this machine";
  const std::map<std::string, ZipProblem> refused = {
#include "tests/logic/ZipCorpusExpectations.inc"
  };
  int seen = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(corpus) / "zip")) {
    const std::string name = file.path().filename().string();
    const auto it = refused.find(name);
    const ZipProblem want = it == refused.end() ? ZipProblem::None : it->second;
    EXPECT_EQ(Unpack(ReadFile(file.path())).report.problem, want) << name;
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
