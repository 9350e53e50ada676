// Panels and pages opened from the command line.
#pragma once

#include <cstdint>

namespace bm::game {

void showFunctionKeyPanel();
void showInventoryPanel();
void showTextScreen(uint8_t attr, int k);
void showBlankPrompt();

// Enters F1, F2, F4, Esc, Ctrl-P and Ctrl-T into the function-key table.
void registerHelpKeys();

}  // namespace bm::game
