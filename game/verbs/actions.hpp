// The object verbs that other subsystems call directly.
#pragma once

namespace bm::game {

void listContents(int n);  // n = 0: what the player carries
void take();
void drop();
void wear();
void takeOff();
void give();
void feed();
void deathSequence(int k);  // k: text entry printed first, or world::text::NONE

// Looking and examining.
void look();
void examine();
void lookIn();
void lookBehind();
void searchFor();

// Containers, lids and the locks.
void put();
void openObject();
void closeObject();
void breakObject();
void setDial();

// The potion and the spells.
void cut();
void pourTahini();
void crushCone();
void addBrandy();
void rubMixture();
void chant();
void heatSpellBuster();
void pointWand();
void useStaff();
void sayMagicWord();

// Enters every handler of this folder into the turn loop's dispatch table.
void registerActions();

}  // namespace bm::game
