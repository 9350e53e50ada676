// Talking to, asking, feeling and shouting at someone. None of them changes
// the world.
#pragma once

namespace bm::game {

void talkTo();
void askAbout();
void feel();
void shoutAt();

// Enters the four verbs into the dispatch table.
void registerConversation();

}  // namespace bm::game
