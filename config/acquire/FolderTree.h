// Whole folder trees: removing a staging folder, and moving a finished one
// into a skin folder that already exists. Reparse points are removed as
// entries, never followed.
#pragma once

#include <string>

// Removes `folder` and everything below it; failures are ignored.
void RemoveTree(const std::wstring& folder);

// Moves every file below `from` to the same place below `into`, replacing
// files there and making missing folders. False when something could not
// be moved (what was moved stays moved).
bool MergeTreeInto(const std::wstring& from, const std::wstring& into);
