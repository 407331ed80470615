#include "config/skins/CardPictureCache.h"

#include <memory>

#include "config/skins/SkinBitmap.h"
#include "config/skins/SkinProfile.h"
#include "logic/ini/ProfileText.h"
#include "logic/skins/CardLayout.h"
#include "logic/skins/SkinPaths.h"

namespace {

const PictureLimits kCardPictureLimits{kMaxCardPictureWidth, kMaxCardPictureHeight};

// The skin's picture: its "top" frames, or for a Basic skin (no loadable
// "top") the title band named by "ActiveTitle".
struct CardPicture {
  SkinPicture picture;
  bool basic = false;
  int frames = 1;
};

CardPicture LoadCardPicture(const std::string& installDir, const std::string& folder) {
  const std::string descriptionPath = logic::SkinFilePath(installDir, folder, ".uis");
  std::unique_ptr<logic::ProfileSource> description =
      logic::FitsPathLimit(descriptionPath) ? OpenSkinProfile(descriptionPath) : std::make_unique<logic::ProfileText>();
  CardPicture card;
  card.picture = LoadSkinBitmap(
      logic::InstallRelativePath(installDir, description->GetString("Personality", "top", "")), kCardPictureLimits);
  card.basic = !card.picture;
  if (card.basic)
    card.picture = LoadSkinBitmap(
        logic::InstallRelativePath(installDir, description->GetString("TitleBarSkin", "ActiveTitle", "")),
        kCardPictureLimits);
  card.frames = logic::PictureFrames(description->GetInt("PERSONALITY", "TopFrame", 2), card.basic);
  return card;
}

// Cuts what an item of `itemHeight` shows out of the picture.
CardStrip CutStrip(const CardPicture& card, int itemHeight) {
  CardStrip strip;
  strip.basic = card.basic;
  if (!card.picture) return strip;
  const logic::StripPlacement place = logic::PlaceStrip(0, itemHeight, card.picture.width, card.picture.height, card.frames);
  if (!place.Visible()) return strip;
  fw::WindowDc screen(nullptr);
  fw::Bitmap bitmap(CreateCompatibleBitmap(screen.Get(), place.width, place.height));
  fw::MemoryDc from(CreateCompatibleDC(screen.Get())), to(CreateCompatibleDC(screen.Get()));
  if (!bitmap || !from || !to) return strip;
  {
    fw::SelectScope source(from.Get(), card.picture.bitmap.Get());
    fw::SelectScope target(to.Get(), bitmap.Get());
    BitBlt(to.Get(), 0, 0, place.width, place.height, from.Get(), 0, 0, SRCCOPY);
  }
  strip.bitmap = std::move(bitmap);
  strip.width = place.width;
  strip.height = place.height;
  return strip;
}

}  // namespace

CardPictureCache::CardPictureCache(std::string installDir, std::size_t budgetBytes)
    : installDir_(std::move(installDir)), budget_(budgetBytes) {}

void CardPictureCache::Reset(std::string installDir) {
  installDir_ = std::move(installDir);
  entries_.clear();
  uses_.clear();
  bytes_ = 0;
}

CardPictureCache::Entry* CardPictureCache::Find(const Key& key) {
  auto found = entries_.find(key);
  if (found == entries_.end()) return nullptr;
  uses_.splice(uses_.begin(), uses_, found->second.use);
  return &found->second;
}

// Counted at four bytes a pixel, what a screen of true colour takes.
CardPictureCache::Entry& CardPictureCache::Add(Key key, Entry entry, std::size_t pixels) {
  entry.bytes = sizeof(Entry) + 2 * key.size() + pixels * 4;
  uses_.push_front(key);
  entry.use = uses_.begin();
  bytes_ += entry.bytes;
  Entry& placed = entries_.emplace(std::move(key), std::move(entry)).first->second;
  Evict();
  return placed;
}

const CardStrip& CardPictureCache::Strip(const std::string& folder, int itemHeight) {
  Key key = "strip\n" + std::to_string(itemHeight) + "\n" + folder;
  if (Entry* found = Find(key)) return found->strip;
  Entry entry;
  entry.strip = CutStrip(LoadCardPicture(installDir_, folder), itemHeight);
  const std::size_t pixels = static_cast<std::size_t>(entry.strip.width) * entry.strip.height;
  return Add(std::move(key), std::move(entry), pixels).strip;
}

HBITMAP CardPictureCache::Card(const std::string& look) {
  Entry* found = Find("card\n" + look);
  return found ? found->card.Get() : nullptr;
}

void CardPictureCache::KeepCard(const std::string& look, HDC canvas, int width, int height) {
  Entry entry;
  entry.card.Reset(CreateCompatibleBitmap(canvas, width, height));
  fw::MemoryDc copy(CreateCompatibleDC(canvas));
  if (!entry.card || !copy) return;
  {
    fw::SelectScope keep(copy.Get(), entry.card.Get());
    BitBlt(copy.Get(), 0, 0, width, height, canvas, 0, 0, SRCCOPY);
  }
  Add("card\n" + look, std::move(entry), static_cast<std::size_t>(width) * height);
}

// Drops the least recently painted strips until the rest fit the budget; the
// strip just added always stays, so the paint asking for it can use it.
void CardPictureCache::Evict() {
  while (bytes_ > budget_ && uses_.size() > 1) {
    auto last = entries_.find(uses_.back());
    bytes_ -= last->second.bytes;
    entries_.erase(last);
    uses_.pop_back();
  }
}
