// Kissing, drinking, smelling, tasting and eating things.
#pragma once

namespace bm::game {

void kiss();
void drink();
void smell();
void taste();
void eat();

// Enters the five verbs into the dispatch table.
void registerSenses();

}  // namespace bm::game
