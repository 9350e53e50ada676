// The dispatch table of verbs and the table of random events.
#pragma once

#include <initializer_list>

#include "world/ids.hpp"

namespace bm::core {

inline constexpr int VERB_COUNT = world::verb::COUNT;
inline constexpr int EVENT_DRAWS = 500;  // the event roll is 0..499

using Handler = void (*)();

struct VerbHandler {
    int verb;
    Handler handler;
};

// Each subsystem enters its own handlers; a verb without one answers
// "That's not available yet.". Entering a second handler for a verb, or a
// number that is no verb, stops the start-up (status 2): each verb has one
// place where it is wired. Entering the same handler again changes nothing.
void setHandler(int verb, Handler handler);
void setHandlers(std::initializer_list<VerbHandler> table);
Handler handlerFor(int verb);
void runHandler(int verb);  // the handler of a verb, or "That's not available yet."

// The contents listing that follows an open container in the room's object
// list; the object verbs enter it, as they own the listing.
using ContentsLister = void (*)(int container);
void setContentsLister(ContentsLister lister);
ContentsLister contentsLister();

// The event table: draws from..to of the 0..499 roll run `event`.
void setEvent(int from, int to, Handler event);
Handler eventFor(int roll);

}  // namespace bm::core
