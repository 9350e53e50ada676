// Walking, the special exits, the hut, the boat.
#pragma once

namespace bm::core {

void goDirection(int direction);
void enter();
void leave();
void go();
void row();
void swim();
void approachHut();

}  // namespace bm::core
