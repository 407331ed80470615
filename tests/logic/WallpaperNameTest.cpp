// Which skin wallpaper values name a file inside the install directory.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "logic/shell/WallpaperName.h"

namespace {

TEST(WallpaperNameTest, OnlyPlainNamesInsideTheInstallDirectory) {
  const std::string dir = "C:\\Program Files\\Mantlework";
  struct Case {
    std::string value;
    bool offered;
  } cases[] = {
      {"Walls\\sunset one.bmp", true},
      {"Walls/sunset.bmp", true},
      {"wall.bmp", true},
      {"a..b.bmp", true},  // dots inside a name are fine
      {"", false},
      {"..\\..\\..\\etc\\passwd", false},
      {"Walls\\..\\..\\x.bmp", false},
      {".\\x.bmp", false},
      {"\\Windows\\x.bmp", false},
      {"/etc/passwd", false},
      {"\\\\server\\share\\x.bmp", false},
      {"C:\\Windows\\x.bmp", false},
      {"C:x.bmp", false},
      {"x.bmp:stream", false},
      {"Walls\\", false},
      {"Walls\\\\x.bmp", false},
      {"a|b.bmp", false},
      {"a<b>.bmp", false},
      {"a\"b.bmp", false},
      {"a?.bmp", false},
      {"a*.bmp", false},
      {"tab\there.bmp", false},
      {"x.bmp.", false},
      {"x.bmp ", false},
      {"Walls.\\x.bmp", false},
      {std::string(230, 'w') + ".bmp", false},  // 273 characters with the directory
      {std::string(200, 'w') + ".bmp", true},
  };
  for (const auto& c : cases) {
    std::optional<std::string> path = logic::WallpaperPath(dir, c.value);
    EXPECT_EQ(path.has_value(), c.offered) << c.value;
    if (path) {
      EXPECT_EQ(*path, dir + "\\" + c.value);
    }
  }
}

}  // namespace
