// One save slot: savegame.dat beside the world file.
#pragma once

namespace bm::game {

void saveGame();
void restoreGame();
void restartGame();
void quitGame();

// Enters verbs 47, 48, 87, 99 and the keys F5, F6, F7, F10.
void registerSaveRestore();

}  // namespace bm::game
