// One save slot: savegame.dat beside the world file.
#pragma once

namespace bm::core {

void saveGame();
void restoreGame();
void restartGame();
void quitGame();

}  // namespace bm::core
