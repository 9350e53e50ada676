// Walking, the special exits, the hut, the boat.
#pragma once

namespace bm::game {

void goDirection(int direction);
void enter();
void leave();
void go();
void row();
void swim();
void approachHut();

bool dogBlocks();  // prints the growl and returns true while the dog bars the way

}  // namespace bm::game
