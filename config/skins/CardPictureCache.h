// The pictures of the skin cards, read once per catalogue. A card shows a
// strip of its skin's title picture: the left part, at most 150 pixels wide,
// of the first frame, at most the item height - 20 high. The first paint of
// a card reads the skin's description and picture and keeps exactly that
// strip; the finished card is kept too, for each look it is painted in
// (selected or not, faded or not, its size), so a repaint is one copy. The
// owner of a catalogue owns one cache
// beside it and resets it whenever the catalogue is replaced (a rebuild,
// after an install or a removal), so a card never shows a picture its
// catalogue did not list.
//
// Memory is bounded: the strips together take at most `budgetBytes` (the
// least recently painted ones are dropped first), and a picture larger than
// a title strip can sensibly be (kMaxCardPictureWidth x
// kMaxCardPictureHeight) is not read at all: such a skin has no picture.
#pragma once

#include <windows.h>

#include <cstddef>
#include <list>
#include <map>
#include <string>

#include "framework/Handles.h"

constexpr int kMaxCardPictureWidth = 4096;
constexpr int kMaxCardPictureHeight = 1024;
constexpr std::size_t kCardCacheBudget = 8u << 20;

// What a card shows of its skin's picture.
struct CardStrip {
  fw::Bitmap bitmap;  // compatible with the screen; none when the skin has no picture
  int width = 0;
  int height = 0;
  bool basic = false;  // no loadable "top": the picture, if any, is the "ActiveTitle" band
};

class CardPictureCache {
 public:
  explicit CardPictureCache(std::string installDir = {}, std::size_t budgetBytes = kCardCacheBudget);

  // Forgets every strip; later paints read from `installDir`.
  void Reset(std::string installDir);

  // The strip of the skin in `folder` for items `itemHeight` pixels high.
  const CardStrip& Strip(const std::string& folder, int itemHeight);

  // A finished card painted earlier in the look named by `look` (all that
  // the card's pixels depend on), or null.
  HBITMAP Card(const std::string& look);
  // Keeps a copy of the finished card on `canvas` for that look.
  void KeepCard(const std::string& look, HDC canvas, int width, int height);

  std::size_t BytesHeld() const { return bytes_; }

 private:
  using Key = std::string;
  struct Entry {
    CardStrip strip;
    fw::Bitmap card;
    std::size_t bytes = 0;
    std::list<Key>::iterator use;
  };
  Entry* Find(const Key& key);
  Entry& Add(Key key, Entry entry, std::size_t pixels);
  void Evict();

  std::string installDir_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::map<Key, Entry> entries_;
  std::list<Key> uses_;  // most recently painted first
};
