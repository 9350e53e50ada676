// Fishing and the small verbs tied to rooms and objects.
#pragma once

namespace bm::game {

void fish();
void pat();
void ringBell();
void flush();
void sit();
void waitTurn();
void clean();
void rudeAct();

}  // namespace bm::game
