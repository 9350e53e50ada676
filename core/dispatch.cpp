/*
 * Keeps a table of functions by verb number, another by event roll, and the one contents lister.
 * The subsystems fill them through the setters; runHandler then calls a verb's entry, while
 * eventFor only hands the event back. An empty slot reads as null.
 */
#include "core/dispatch.hpp"

#include <array>
#include <string>

#include "platform/platform.hpp"
#include "toolkit/windows.hpp"

namespace bm::core {

namespace {

// One slot more than there are verbs, so numbers 1..VERB_COUNT index it directly and slot 0 stays
// null.
std::array<Handler, VERB_COUNT + 1> dispatchTable{};
std::array<Handler, EVENT_DRAWS> eventTable{};
ContentsLister lister = nullptr;

}  // namespace

void setHandler(int verb, Handler handler) {
    if (verb < 1 || verb > VERB_COUNT)
        platform::endRun(2, "verb " + std::to_string(verb) + " is no verb of the dispatch table");
    Handler& entry = dispatchTable[verb];
    if (entry != nullptr && entry != handler)
        platform::endRun(2, "verb " + std::to_string(verb) + " is given a second handler");
    entry = handler;
}

void setHandlers(std::initializer_list<VerbHandler> table) {
    for (const auto& [verb, handler] : table)
        setHandler(verb, handler);
}

Handler handlerFor(int verb) { return verb >= 1 && verb <= VERB_COUNT ? dispatchTable[verb] : nullptr; }

void runHandler(int verb) {
    if (Handler handler = handlerFor(verb)) {
        handler();
    } else {
        toolkit::writeLine("That's not available yet.");
    }
}

void setContentsLister(ContentsLister contents) { lister = contents; }

ContentsLister contentsLister() { return lister; }

void setEvent(int from, int to, Handler event) {
    // Draws outside 0..499 are skipped silently, and where two ranges overlap the later call wins.
    for (int r = from; r <= to; ++r) {
        if (r >= 0 && r < EVENT_DRAWS) eventTable[r] = event;
    }
}

Handler eventFor(int roll) { return roll >= 0 && roll < EVENT_DRAWS ? eventTable[roll] : nullptr; }

}  // namespace bm::core
