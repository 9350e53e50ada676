// The turn loop: the game's main program, its dispatch table of verbs and its
// table of random events.
#pragma once

namespace bm::core {

inline constexpr int VERB_COUNT = 102;

using Handler = void (*)();

// Each subsystem enters its own handlers; a verb without one answers
// "That's not available yet.".
void setHandler(int verb, Handler handler);
Handler handlerFor(int verb);

// The contents listing that follows an open container in the room's object
// list; the object verbs enter it, as they own the listing.
using ContentsLister = void (*)(int container);
void setContentsLister(ContentsLister lister);

// The event table: draws from..to of the 0..499 roll run `event`.
void setEvent(int from, int to, Handler event);

// --no-events: the turn loop draws no random event.
void setEventsEnabled(bool enabled);

// Program start (toolkit, speaker off, startupTextAttr, the random seed).
void startRun();

// Game start: title screen, world, vocabulary, combination and resets.
void startGame();

// One turn of the loop.
void playTurn();

// The steps of a turn, for tests that drive a game command by command.
void advanceTimers();        // after an understood command: timers, two-room objects, the event draw
void describeCurrentRoom();  // as far as describeRoom and the room's flags ask
void dispatchCommand();      // the parsed verb: the attack filter, "Huh?", its handler
void runHandler(int verb);   // the handler of a verb, or "That's not available yet."

// Games follow one another until the run ends (through quit or end of input).
[[noreturn]] void runGames();

// Registers the handlers of the game core (movement, light, save and
// restore) and its events and keys.
void registerCore();

}  // namespace bm::core
