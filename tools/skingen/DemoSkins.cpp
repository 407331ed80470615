#include "tools/skingen/DemoSkins.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace skingen {
namespace fs = std::filesystem;
namespace {

std::string ColourText(Colour c) {
  auto v = [](float f) { return std::to_string(static_cast<int>(std::lround(f * 255))); };
  return v(c.r) + " " + v(c.g) + " " + v(c.b);
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// A skin description in the layout skin authors use, CRLF line ends.
class Description {
 public:
  Description& Section(const std::string& name) {
    text_ << (text_.tellp() > 0 ? "\r\n" : "") << "[" << name << "]\r\n";
    return *this;
  }
  Description& Key(const std::string& key, const std::string& value) {
    text_ << key << "=" << value << "\r\n";
    return *this;
  }
  // Writes the key only when there is a value.
  Description& OptionalKey(const std::string& key, const std::optional<std::string>& value) {
    return value ? Key(key, *value) : *this;
  }
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
};

std::string DescriptionText(const SkinDesign& design, const std::string& topPicture) {
  Description d;
  d.Section("TitlebarSkin")
      .Key("SkinName", design.name)
      .OptionalKey("SkinAuthor", design.author)
      .OptionalKey("SpecialNotes", design.notes);
  if (design.basic) d.Key("ActiveTitle", design.folder + "\\title.bmp");
  d.Section("Personality");
  if (!design.basic) {
    d.Key("top", topPicture);
    if (design.topFrame) d.Key("TopFrame", std::to_string(*design.topFrame));
    d.Key("ButtonCount", "3");
  }
  if (design.wallpaper) d.Key("WallPaper", design.folder + "\\wallpaper.bmp");
  if (design.iconTheme) d.Key("IconTheme", design.folder + "\\" + design.folder + ".ith");
  d.Section("Colours").Key("ButtonFace", ColourText(design.buttonFace)).Key("Background", ColourText(design.background));
  return d.Text();
}

std::string StyleFileText(const std::vector<StyleDesign>& styles) {
  Description d;
  d.Section("SkinStyles").Key("Number", std::to_string(styles.size()));
  for (std::size_t i = 0; i < styles.size(); ++i)
    d.Section("SkinStyle" + std::to_string(i)).OptionalKey("Name", styles[i].name).OptionalKey("Skin", styles[i].file);
  return d.Text();
}

std::vector<std::pair<float, Colour>> Vertical(Colour top, Colour bottom) { return {{0.0f, top}, {1.0f, bottom}}; }

TitleLook Gel(Colour top, Colour bottom, Colour outline, int radius, Colour minC, Colour maxC, Colour closeC,
              IconLook icon, Colour iconC, float gloss = 0.9f) {
  TitleLook l;
  l.gradient = Vertical(top, bottom);
  l.gloss = gloss;
  l.outline = outline;
  l.cornerRadius = radius;
  l.buttons = ButtonLook::Gel;
  l.minColour = minC, l.maxColour = maxC, l.closeColour = closeC;
  l.icon = icon, l.iconColour = iconC;
  return l;
}

TitleLook Plain(std::vector<std::pair<float, Colour>> gradient, Texture texture, float gloss, Colour outline,
                int radius, ButtonLook buttons, Colour buttonC, Colour closeC, Colour glyph, IconLook icon,
                Colour iconC) {
  TitleLook l;
  l.gradient = std::move(gradient);
  l.texture = texture;
  l.gloss = gloss;
  l.outline = outline;
  l.cornerRadius = radius;
  l.buttons = buttons;
  l.minColour = l.maxColour = buttonC;
  l.closeColour = closeC;
  l.glyph = glyph;
  l.icon = icon, l.iconColour = iconC;
  return l;
}

TitleLook CarbonLook(Colour tint, Colour accent) {
  TitleLook l = Plain(Vertical(Mix(Rgb(72, 72, 76), tint, 0.35f), Mix(Rgb(20, 20, 22), tint, 0.15f)),
                      Texture::Carbon, 0.35f, Rgb(0, 0, 0), 7, ButtonLook::Flat, Rgb(74, 74, 80), accent,
                      Rgb(255, 255, 255), IconLook::Window, accent);
  l.accentLine = true;
  l.accent = accent;
  return l;
}

bool WriteFolderOf(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  return !ec;
}

}  // namespace

bool WriteSkin(const fs::path& installDir, const SkinDesign& design) {
  const fs::path dir = installDir / design.folder;
  if (!WriteFolderOf(dir)) return false;
  bool ok = true;
  if (design.look) ok &= TitleBarFrames(*design.look, design.pictureWidth, design.frameHeight).Save(dir / "top.bmp");
  if (design.basic) ok &= DrawBasicTitle(design.basicLeft, design.basicRight, 120, 18).Save(dir / "title.bmp");
  if (design.wallpaper) ok &= DrawWallpaper(Darken(design.background, 0.2f), Darken(design.background, 0.7f), 320, 240)
                                .Save(dir / "wallpaper.bmp");
  if (design.iconTheme)
    ok &= WriteText(dir / (design.folder + ".ith"), "[IconTheme]\r\nName=" + design.name + " icons\r\n");
  const std::string description = design.descriptionFile.empty() ? design.folder + ".uis" : design.descriptionFile;
  ok &= WriteText(dir / description, DescriptionText(design, design.folder + "\\top.bmp"));
  if (!design.styles.empty()) {
    ok &= WriteText(dir / (design.folder + ".SSD"), StyleFileText(design.styles));
    for (std::size_t i = 0; i < design.styles.size(); ++i) {
      const StyleDesign& style = design.styles[i];
      if (!style.look || !style.file) continue;
      const std::string picture = "top" + std::to_string(i) + ".bmp";
      ok &= TitleBarFrames(*style.look, design.pictureWidth, design.frameHeight).Save(dir / picture);
      ok &= WriteText(dir / *style.file, DescriptionText(design, design.folder + "\\" + picture));
    }
  }
  // Last: writing the files above moved the folder's time.
  ok &= SetLastWriteTime(dir, design.modified);
  return ok;
}

std::vector<SkinDesign> DemoSkinDesigns() {
  std::vector<SkinDesign> s;
  auto add = [&](std::string folder, std::string name, std::optional<std::string> author,
                 std::optional<std::string> notes, std::optional<TitleLook> look, Moment when) -> SkinDesign& {
    SkinDesign design;
    design.folder = std::move(folder);
    design.name = std::move(name);
    design.author = std::move(author);
    design.notes = std::move(notes);
    design.look = std::move(look);
    design.modified = when;
    s.push_back(std::move(design));
    return s.back();
  };

  add("Aurora", "Aurora", "Mira Lindqvist", "Glassy teal title bars with round gel buttons.",
      Gel(Rgb(96, 204, 226), Rgb(18, 106, 150), Rgb(8, 66, 98), 9, Rgb(240, 190, 60), Rgb(80, 190, 90),
          Rgb(226, 70, 58), IconLook::Orb, Rgb(255, 214, 90)),
      {2021, 3, 14, 9, 30})
      .background = Rgb(20, 90, 120);

  {
    TitleLook l = Plain({{0.0f, Rgb(216, 164, 100)}, {0.5f, Rgb(168, 108, 52)}, {1.0f, Rgb(108, 64, 28)}},
                        Texture::Brushed, 0.3f, Rgb(66, 38, 14), 6, ButtonLook::Ring, Rgb(255, 236, 200),
                        Rgb(255, 130, 90), Rgb(255, 236, 200), IconLook::Diamond, Rgb(255, 216, 120));
    add("BronzeAge", "Bronze Age", "Tomas Ferreira", "Brushed bronze with engraved ring buttons.", l,
        {2019, 11, 2, 17, 5});
  }

  {
    SkinDesign& carbon = add("Carbon", "Carbon", "Studio Nine",
                           "Carbon fibre weave. Three styles: graphite, red and blue accents.",
                           CarbonLook(Rgb(80, 80, 80), Rgb(200, 200, 205)), {2022, 6, 1, 8, 0});
    carbon.styles = {StyleDesign{"Carbon Graphite", std::nullopt, std::nullopt},
                     StyleDesign{"Carbon Red", "Carbon_Red.uis", CarbonLook(Rgb(140, 20, 20), Rgb(220, 36, 36))},
                     StyleDesign{"Carbon Blue", "Carbon_Blue.uis", CarbonLook(Rgb(20, 50, 140), Rgb(40, 120, 240))}};
    carbon.background = Rgb(24, 24, 26);
  }

  add("Daybreak", "Daybreak", "Sofia Reyes", "Warm sunrise colours, soft gel buttons.",
      Gel(Rgb(255, 198, 142), Rgb(232, 106, 108), Rgb(150, 60, 60), 10, Rgb(255, 232, 150), Rgb(255, 182, 120),
          Rgb(214, 64, 88), IconLook::Orb, Rgb(255, 242, 170), 0.55f),
      {2020, 8, 21, 6, 45});

  add("EmeraldGlass", "Emerald Glass", "Ines Okafor", "Deep green glass.",
      Gel(Rgb(124, 222, 152), Rgb(18, 116, 58), Rgb(8, 66, 28), 9, Rgb(196, 242, 206), Rgb(124, 212, 152),
          Rgb(230, 72, 60), IconLook::Leaf, Rgb(176, 240, 120), 1.0f),
      {2023, 1, 9, 12, 0});

  {
    TitleLook l = Plain(Vertical(Rgb(246, 250, 255), Rgb(188, 214, 240)), Texture::None, 0.6f, Rgb(118, 148, 184),
                        8, ButtonLook::Flat, Rgb(160, 190, 226), Rgb(230, 88, 100), Rgb(255, 255, 255),
                        IconLook::Diamond, Rgb(110, 176, 240));
    TitleLook night = Plain(Vertical(Rgb(92, 112, 156), Rgb(36, 48, 84)), Texture::None, 0.5f, Rgb(20, 28, 56), 8,
                            ButtonLook::Flat, Rgb(70, 90, 136), Rgb(214, 70, 96), Rgb(230, 238, 255),
                            IconLook::Diamond, Rgb(170, 200, 255));
    SkinDesign& frost = add("Frost", "Frost", "Pavel Novak", "Frosted glass, by day and by night.", l,
                          {2021, 12, 24, 22, 10});
    frost.styles = {StyleDesign{"Frost Day", std::nullopt, std::nullopt},
                    StyleDesign{"Frost Night", "Frost_Night.uis", night}};
    frost.background = Rgb(170, 196, 226);
  }

  add("Graphite", "Graphite", "Studio Nine", "Flat and dark, with a bright close button.",
      Plain(Vertical(Rgb(62, 65, 70), Rgb(46, 48, 52)), Texture::None, 0.0f, Rgb(30, 31, 34), 4, ButtonLook::Flat,
            Rgb(62, 65, 70), Rgb(232, 17, 35), Rgb(236, 236, 236), IconLook::Window, Rgb(80, 160, 255)),
      {2024, 2, 29, 15, 20});

  {
    TitleLook l = Plain(Vertical(Rgb(34, 54, 96), Rgb(12, 24, 52)), Texture::None, 0.25f, Rgb(6, 12, 30), 6,
                        ButtonLook::Ring, Rgb(232, 200, 120), Rgb(240, 112, 90), Rgb(232, 200, 120),
                        IconLook::Orb, Rgb(240, 200, 90));
    l.accentLine = true;
    l.accent = Rgb(230, 190, 90);
    SkinDesign& harbor = add("Harbor", "Harbor Lights", "Kenji Watanabe",
                               "Night harbour blue with a golden rim and ring buttons.", l, {2020, 2, 2, 20, 2});
    harbor.pictureWidth = 320;  // wider than a card's strip: the card shows its left part
  }

  add("Lagoon", "Lagoon", "Ana Sousa", "Shallow water turquoise.",
      Gel(Rgb(122, 236, 226), Rgb(0, 148, 160), Rgb(0, 90, 100), 12, Rgb(250, 250, 250), Rgb(160, 240, 255),
          Rgb(255, 120, 100), IconLook::Orb, Rgb(255, 246, 200), 0.8f),
      {2022, 9, 30, 11, 11});

  {
    TitleLook l = Plain(Vertical(Rgb(44, 44, 112), Rgb(8, 8, 40)), Texture::Stars, 0.2f, Rgb(4, 4, 20), 8,
                        ButtonLook::Ring, Rgb(200, 200, 255), Rgb(255, 140, 200), Rgb(200, 200, 255),
                        IconLook::Orb, Rgb(230, 230, 255));
    SkinDesign& midnight = add("Midnight", "Midnight", "Mira Lindqvist",
                             "Night sky with a matching wallpaper and icon theme.", l, {2023, 10, 31, 23, 59});
    midnight.wallpaper = true;
    midnight.iconTheme = true;
    midnight.background = Rgb(20, 20, 70);
  }

  add("NordicPine", "Nordic Pine", "Erik Dahl", "Pine wood and moss.",
      Plain(Vertical(Rgb(164, 124, 84), Rgb(108, 74, 44)), Texture::Grain, 0.15f, Rgb(60, 38, 20), 5,
            ButtonLook::Flat, Rgb(92, 112, 80), Rgb(170, 60, 40), Rgb(246, 236, 214), IconLook::Leaf,
            Rgb(124, 176, 92)),
      {2019, 5, 17, 7, 40});

  {
    SkinDesign& orchid =
        add("Orchid", "Orchid", "Lena Park", "Pastel petals in two styles, lilac and rose.",
            Gel(Rgb(232, 194, 242), Rgb(168, 108, 198), Rgb(108, 60, 130), 11, Rgb(255, 222, 240), Rgb(222, 202, 255),
                Rgb(238, 108, 158), IconLook::Diamond, Rgb(255, 236, 255), 0.7f),
            {2021, 6, 5, 14, 0});
    orchid.styles = {StyleDesign{"Orchid Lilac", std::nullopt, std::nullopt},
                     StyleDesign{"Orchid Rose", "Orchid_Rose.uis",
                               Gel(Rgb(250, 196, 210), Rgb(200, 90, 120), Rgb(120, 40, 70), 11, Rgb(255, 230, 236),
                                   Rgb(255, 200, 220), Rgb(220, 60, 90), IconLook::Diamond, Rgb(255, 240, 245),
                                   0.7f)}};
  }

  {
    SkinDesign& basic = add("ClassicSteel", "Classic Steel", "Orrisoft Labs",
                          "A Basic skin: a plain title band, no buttons of its own.", std::nullopt,
                          {2018, 4, 1, 10, 0});
    basic.basic = true;
    basic.basicLeft = Rgb(10, 36, 106);
    basic.basicRight = Rgb(166, 202, 240);
  }

  add("Retro", "Retro Classic", "Tomas Ferreira", "The bevelled buttons of old.",
      Plain(Vertical(Rgb(16, 40, 150), Rgb(0, 0, 112)), Texture::None, 0.0f, Rgb(0, 0, 60), 2, ButtonLook::Classic,
            Rgb(212, 208, 200), Rgb(212, 208, 200), Rgb(0, 0, 0), IconLook::Window, Rgb(0, 128, 128)),
      {2020, 12, 31, 23, 59});

  {
    TitleLook l = Plain({{0.0f, Rgb(255, 164, 64)}, {0.55f, Rgb(230, 82, 92)}, {1.0f, Rgb(118, 40, 120)}},
                        Texture::Scanlines, 0.4f, Rgb(80, 20, 60), 9, ButtonLook::Pill, Rgb(255, 240, 230),
                        Rgb(96, 20, 84), Rgb(255, 244, 236), IconLook::Orb, Rgb(255, 222, 120));
    add("SunsetStrip", "Sunset Strip", "Diego Mar\xEDn", "Neon evening on the boulevard.", l,
        {2021, 1, 1, 0, 0});
  }
  return s;
}

bool WriteDemoSkins(const fs::path& installDir) {
  bool ok = WriteFolderOf(installDir);
  for (const SkinDesign& design : DemoSkinDesigns()) ok &= WriteSkin(installDir, design);
  return ok;
}

bool WriteBulkSkins(const fs::path& installDir, int count) {
  static const char* const kWords[] = {"Amber", "Basalt", "Cobalt", "Dune",  "Ember", "Fjord", "Glacier",
                                       "Harbor", "Indigo", "Juniper", "Kelp", "Lumen", "Marble", "Nimbus"};
  static const char* const kAuthors[] = {"Mira Lindqvist", "Tomas Ferreira", "Studio Nine", "Ines Okafor",
                                         "Pavel Novak", "Kenji Watanabe", "", "Ana Sousa"};
  const fs::path art = installDir / ".art";  // starts with '.': never a skin itself
  bool ok = WriteFolderOf(art) &&
            TitleBarFrames(DemoSkinDesigns().front().look.value(), 150, 30).Save(art / "top.bmp");
  for (int i = 0; i < count && ok; ++i) {
    char folder[32];
    std::snprintf(folder, sizeof folder, "Bulk%05d", i);
    const fs::path dir = installDir / folder;
    ok &= WriteFolderOf(dir);
    Description d;
    d.Section("TitlebarSkin")
        .Key("SkinName", std::string(kWords[i % 14]) + " " + kWords[(i / 14) % 14] + " " + std::to_string(i))
        .Key("SkinAuthor", kAuthors[i % 8])
        .Key("SpecialNotes", "A generated skin for measurements.")
        .Section("Personality")
        .Key("top", ".art\\top.bmp")
        .Key("TopFrame", "2")
        .Key("ButtonCount", "3");
    ok &= WriteText(dir / (std::string(folder) + ".uis"), d.Text());
    ok &= SetLastWriteTime(dir, Moment{2015 + i % 10, 1 + i % 12, 1 + i % 28, i % 24, i % 60});
  }
  return ok;
}

}  // namespace skingen
