/*
 * Plays out the surprises that can interrupt the game: attacks, visions, a riddle, a thief, the
 * parrot's chatter and the wand's tricks. The functions are independent of each other and work
 * through text, tones and the shared state in core. An attack moves its creature into the player's
 * room and raises the attack flag; the thief and the wand change where carried objects are. The
 * parrot and the wand first check their own condition and do nothing if it fails, so they may be
 * called at any time.
 */
#include "game/events.hpp"

#include <array>
#include <initializer_list>
#include <string>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "parser/object_checks.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game {

namespace {

using platform::playTones;
using platform::SILENCE;

void writeLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        toolkit::writeLine(line);
}

// Common start of the three attacks. The creature is fetched from wherever it was, so it need not
// be near beforehand, and underAttack stays set when this returns.
void attack(int creature, int textEntry) {
    core::objects[creature].location = core::currentRoom;
    // The creature has just been put into the room, so the room has to be described anew.
    core::describeRoom = true;
    core::underAttack = true;
    core::printTextEntry(textEntry);
}

void sharkAttack() {
    attack(world::obj::SHARK, world::text::SHARK_FIGHTS);
    playTones({{110, 600}, SILENCE, {140, 400}, SILENCE, {110, 600}, SILENCE, {140, 400}});
    for (int i = 0; i < 4; ++i)
        playTones({{110, 400}, SILENCE, {140, 200}});
}

void voices() {
    toolkit::endLine();
    toolkit::writeLine("You think you might have heard some voices, but you aren't sure !");
}

void strangeSmell() {
    toolkit::endLine();
    toolkit::writeLine("You notice a really strange smell............!");
}

void flutteringPaper() {
    playTones({{440, 200}});
    toolkit::endLine();
    writeLines({"A piece of paper flutters through the air and lands at your feet.",
                "You bend to pick it up, but it gets struck by lightning before you", "manage to do so."});
    toolkit::endLine();
}

void elf() {
    playTones({{300, 200}});
    toolkit::endLine();
    writeLines({"A small cloud materialises magically in front of you and an elf tries to",
                "communicate with you.....but before you can comprehend any of it, she",
                "evaporates just as magically as she appeared."});
    toolkit::endLine();
}

using Vision = void (*)();
// Indexed by the draw in voicesOrShark(). Its random(4) must change along with this size, and an
// element left out would be a null pointer that gets called.
constexpr std::array<Vision, 4> VISIONS = {voices, strangeSmell, flutteringPaper, elf};

constexpr std::array<const char*, 11> COCKY_PHRASES = {
    "Cocky want a cracker!",
    "Who's a pretty boy then?",
    "Pieces of eight..pieces of eight..",
    "Hello cocky-joe!",
    "squaaaark!",
    "Jorby is a dick-head...Jorby is a dick-head..",
    "Look-out!",
    "Let me out.. let me out..",
    "Hello captain..Where's ya leg?",
    "Polly want a cocky!",
    "Polly knows where the treasure is!",
};

}  // namespace

// Also called from the stock answers, when a "yes" or "no" angers the Gods.
void thunderEvent() {
    playTones({{55, 200}, {27, 200}, {15, 400}});
    toolkit::endLine();
    writeLines({"The ground beneath your feet suddenly seems to shake and you are frightened",
                "by an enormous thunderclap. Big rolling clouds obscure the sun and a strong",
                "wind has come up. You can hear the corellas making a racket overhead and the",
                "whole atmosphere is so strongly charged, the hair on your neck is standing up."});
    playTones({{50, 200}, {22, 200}, {15, 800}});
}

void ratAttack() {
    attack(world::obj::RAT, world::text::RAT_FIGHTS);
    playTones({{220, 200}, {110, 200}});
}

void waspAttack() {
    attack(world::obj::WASP, world::text::WASP_FIGHTS);
    playTones({{55, 800}, SILENCE, {60, 800}});
}

void voicesOrShark() {
    // In a boat room the shark is certain; the harmless visions are drawn only elsewhere, with 0
    // to 3 picking one of the four.
    if (core::inBoatRoom()) {
        sharkAttack();
    } else {
        VISIONS[platform::random(4)]();
    }
}

void riddle() {
    playTones({{440, 200}});
    toolkit::endLine();
    core::printTextEntry(world::text::RIDDLE);
    // The answer is read as a raw line and does not pass through the parser, so it is compared as
    // text and not looked up as words.
    const std::string answer = platform::readPlainLine();
    // On the screen the answer stays where it was typed; the reply goes below it.
    if (!platform::plainMode()) toolkit::endLine();
    // Only the first letter may be in either case; a capital elsewhere makes the answer wrong. A
    // match changes the reply and nothing else.
    if (answer == "xwqwtvbfvwzlpqrc" || answer == "Xwqwtvbfvwzlpqrc") {
        toolkit::writeLine("Sorry, you just weren't fast enough !");
    } else {
        toolkit::writeLine("Wrong....ah well,  better luck next time.");
    }
}

// Things inside a carried container are not carried themselves, so they go
// along inside it.
void thief() {
    core::printTextEntry(world::text::BUSHRANGER);
    playTones({{440, 400}, SILENCE, {880, 200}});
    int stolen = 0;
    // Starts at 1, as the wand's draw does too: number 0 is not used as an object.
    for (int i = 1; i < world::OBJECT_COUNT; ++i) {
        if (!core::inHand(i)) continue;
        toolkit::write(core::objects[i].name.view());
        toolkit::writeLine(": ");
        // The loot is moved, not destroyed, and lies in the thieves' den from now on.
        core::objects[i].location = world::room::THIEVES_DEN;
        ++stolen;
    }
    toolkit::writeLine(stolen == 0 ? "He was, however, greatly disappointed with his haul in this case!"
                                   : "Stolen");
}

void cockyChatter() {
    // Without the parrot nearby the event passes silently, without even a blank line.
    if (!parser::isPresent(world::obj::COCKY)) return;
    toolkit::endLine();
    // The std::string is needed because two plain literals or pointers cannot be joined with +.
    // The 11 must match the size of COCKY_PHRASES.
    toolkit::writeLine(std::string("\"") + COCKY_PHRASES[platform::random(11)] + "\"");
    toolkit::endLine();
}

// The wand itself is carried, so the search for a carried object always ends.
void wandMischief() {
    if (!core::inHand(world::obj::WAND)) return;
    toolkit::endLine();
    core::printTextEntry(world::text::WAND_MISCHIEF);
    toolkit::endLine();
    int victim = 0;
    do {
        // random(OBJECT_COUNT - 1) starts at 0, so adding 1 gives numbers from 1 to OBJECT_COUNT -
        // 1. Numbers that are not in hand are simply drawn again.
        victim = platform::random(world::OBJECT_COUNT - 1) + 1;
    } while (!core::inHand(victim));
    // If the wand is the only thing held, it sends itself away.
    core::objects[victim].location = core::randomNearRoom();
}

}  // namespace bm::game
