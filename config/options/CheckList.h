// Check lists: owner-drawn multiple-selection list boxes (LBS_OWNERDRAWFIXED,
// LBS_HASSTRINGS, LBS_MULTIPLESEL) whose selection is the tick. A row whose
// label begins with "-" is a group header: it is shown bold, without the "-"
// and without a glyph, and carries no setting. The Settings page, the System
// page and the per-application settings dialog all draw their rows here.
//
// A dialog that holds a check list:
//   OnInitDialog: FillCheckList(list, labels), then tick rows with
//                 fw::ListSetSelected and scroll back with LB_SETTOPINDEX 0;
//   WM_DRAWITEM:  OnDrawItem(listId, ...) -> DrawCheckListItem(list, item);
//   reading:      fw::ListIsSelected(list, row) is the tick.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

constexpr int kCheckListRowHeight = 20;
// The tick glyph: a 13 x 13 box at this x, centred vertically in its row.
constexpr int kCheckGlyphSize = 13;
constexpr int kCheckGlyphLeft = 30;

// Whether a label names a group header rather than a check item.
bool IsCheckListHeader(const std::string& label);

// Sets the row height and appends the labels in their order.
void FillCheckList(HWND list, const std::vector<std::string>& labels);

// Draws the tick glyph (ticked or not) with its top-left corner at (x, y).
void DrawCheckGlyph(HDC dc, int x, int y, bool ticked);

// Draws one row for a WM_DRAWITEM of a check list: composed off screen and
// copied to the item's rectangle in one step. A focused check item shows its
// text on the highlight colour with a focus rectangle around it.
void DrawCheckListItem(HWND list, const DRAWITEMSTRUCT& item);
