// The object verbs that other subsystems call directly.
#pragma once

namespace bm::actions {

void listContents(int n);  // n = 0: what the player carries
void take();
void drop();
void wear();
void takeOff();
void give();
void feed();
void deathSequence(int k);  // k: text entry printed first, 0 for none

// Enters every handler of this folder into the turn loop's dispatch table.
void registerActions();

}  // namespace bm::actions
