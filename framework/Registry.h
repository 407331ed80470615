// Reading registry values the one way the programs do: keys opened for
// reading only, text values within a buffer size like the profile
// functions' buffers.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "framework/Handles.h"

namespace fw {

// The key opened with query access only (another product's key is not ours
// to create, and more access fails for users who are not administrators);
// an empty handle when it cannot be opened.
RegKey OpenKeyToRead(HKEY root, const char* path);

// The text of a REG_SZ or REG_EXPAND_SZ value, up to its first NUL, when it
// fits `bufferSize` bytes with its terminator; empty when the value is
// missing, not text, or longer.
std::string QueryRegText(HKEY key, const char* name, std::size_t bufferSize);

}  // namespace fw
