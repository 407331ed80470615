// Drives the Skins page as a user does: waits for its list of cards, picks
// a card by the skin's name and a style in the style box.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace apply_tests {

// Waits (bounded) until the page exists and its catalogue build has ended.
::testing::AssertionResult WaitForSkinList();
// Selects the card of the skin named `name` (with the list's notification,
// so the page refreshes its style box), then style `style` (-1: none).
::testing::AssertionResult SelectSkinCard(const std::string& name, int style = 0);

}  // namespace apply_tests
