// A device-independent bitmap held in memory: its description (a clean
// BITMAPINFOHEADER and colour table from our checked reader), its pixel
// bits and, for pictures with a colour table, a logical palette. Files are
// outside input: a file that fails any check of logic/bmp leaves the object
// empty, and nothing outside the file's bytes is ever read.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Handles.h"
#include "logic/options/BackgroundLayout.h"

class CDib {
 public:
  CDib() = default;
  CDib(const CDib&) = delete;
  CDib& operator=(const CDib&) = delete;

  // Reads a ".bmp" file, replacing what was held; false leaves it empty.
  bool Read(const std::string& path);
  void Free();

  bool Empty() const { return bits_.empty(); }
  int Width() const;
  int Height() const;  // rows, also for a top-down picture
  // Entries of the colour table (0 for pictures without one).
  int NumColours() const;
  HPALETTE Palette() const { return palette_.Get(); }

  // Draws the source rectangle of the picture scaled into the destination
  // rectangle. An empty object draws nothing.
  void Draw(HDC dc, const logic::PictureRect& destination, const logic::PictureRect& source) const;

 private:
  const BITMAPINFOHEADER& Header() const;
  void MakePalette();

  std::vector<std::uint8_t> info_;  // BITMAPINFOHEADER and colour table or masks
  std::vector<std::uint8_t> bits_;
  fw::GdiObject<HPALETTE> palette_;
};

// Whether a file can be opened for reading (a folder or a locked file
// cannot); the file dialog's preview keeps its picture for those.
bool CanOpenForReading(const std::string& path);
