// The turn loop: the game's main program.
#pragma once

namespace bm::game {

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

// Games follow one another until the run ends (through quit or end of input).
[[noreturn]] void runGames();

// Registers the handlers of the game core (movement, light, save and
// restore) and its events and keys.
void registerCore();

}  // namespace bm::game
