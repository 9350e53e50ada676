/*
 * Plays out the random events: sounds and messages, creature attacks, a riddle, a thief and the
 * wand's mischief. The public functions take no arguments, so that they fit the event table, where
 * a draw of the roll selects one. Some only print or play tones, while the attacks, the thief and
 * the wand also change object locations or flags in the shared state. An event whose condition
 * fails, such as an absent cocky, returns without a word.
 */
#include "core/events.hpp"

#include <array>
#include <initializer_list>
#include <string>

#include "core/text_blocks.hpp"
#include "core/world.hpp"
#include "parser/object_checks.hpp"
#include "platform/platform.hpp"
#include "ui/windows.hpp"

namespace bm::core {

namespace {

using platform::playTones;
using platform::SILENCE;

void writeLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        ui::writeLine(line);
}

// Brings the creature into the player's room and raises the two flags before the entry is printed.
// Callers pass an object number and a text entry number, and play their own tones afterwards.
void attack(int creature, int textEntry) {
    objects[creature].location = currentRoom;
    describeRoom = true;
    underAttack = true;
    printTextEntry(textEntry);
}

void sharkAttack() {
    attack(obj::SHARK, 39);
    playTones({{110, 600}, SILENCE, {140, 400}, SILENCE, {110, 600}, SILENCE, {140, 400}});
    // The long phrase above sounds once, then this short pair sounds four times.
    for (int i = 0; i < 4; ++i)
        playTones({{110, 400}, SILENCE, {140, 200}});
}

void voices() {
    ui::endLine();
    ui::writeLine("You think you might have heard some voices, but you aren't sure !");
}

void strangeSmell() {
    ui::endLine();
    ui::writeLine("You notice a really strange smell............!");
}

void flutteringPaper() {
    playTones({{440, 200}});
    ui::endLine();
    writeLines({"A piece of paper flutters through the air and lands at your feet.",
                "You bend to pick it up, but it gets struck by lightning before you", "manage to do so."});
    ui::endLine();
}

void elf() {
    playTones({{300, 200}});
    ui::endLine();
    writeLines({"A small cloud materialises magically in front of you and an elf tries to",
                "communicate with you.....but before you can comprehend any of it, she",
                "evaporates just as magically as she appeared."});
    ui::endLine();
}

using Vision = void (*)();
// voicesOrShark picks from this table with random(4), which gives 0..3, so a vision added here
// needs the bound there raised with it.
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

constexpr int THIEVES_DEN = 45;

}  // namespace

void thunderEvent() {
    playTones({{55, 200}, {27, 200}, {15, 400}});
    ui::endLine();
    writeLines({"The ground beneath your feet suddenly seems to shake and you are frightened",
                "by an enormous thunderclap. Big rolling clouds obscure the sun and a strong",
                "wind has come up. You can hear the corellas making a racket overhead and the",
                "whole atmosphere is so strongly charged, the hair on your neck is standing up."});
    playTones({{50, 200}, {22, 200}, {15, 800}});
}

void ratAttack() {
    attack(obj::RAT, 37);
    playTones({{220, 200}, {110, 200}});
}

void waspAttack() {
    attack(obj::WASP, 41);
    playTones({{55, 800}, SILENCE, {60, 800}});
}

void voicesOrShark() {
    // The shark belongs to the boat rooms; in any other room the same draw gives one of the
    // harmless visions.
    if (inBoatRoom()) {
        sharkAttack();
    } else {
        VISIONS[platform::random(4)]();
    }
}

void riddle() {
    playTones({{440, 200}});
    ui::endLine();
    printTextEntry(45);
    const std::string answer = platform::readPlainLine();
    // On the screen the answer stays where it was typed; the reply goes below it.
    if (!platform::plainMode()) ui::endLine();
    // The comparison is exact apart from the first letter, which may be small or capital; any
    // other difference counts as wrong. Both replies are a defeat, and neither branch changes the
    // state of the game.
    if (answer == "xwqwtvbfvwzlpqrc" || answer == "Xwqwtvbfvwzlpqrc") {
        ui::writeLine("Sorry, you just weren't fast enough !");
    } else {
        ui::writeLine("Wrong....ah well,  better luck next time.");
    }
}

// Things inside a carried container are not carried themselves, so they go
// along inside it.
void thief() {
    printTextEntry(43);
    playTones({{440, 400}, SILENCE, {880, 200}});
    int stolen = 0;
    // Starts at 1 because object 0 is the player's own record, not a thing to steal.
    for (int i = 1; i < OBJECT_COUNT; ++i) {
        if (!inHand(i)) continue;
        ui::write(objects[i].name.view());
        ui::writeLine(": ");
        // Only the location changes, so a stolen object stays in the game, lying in room 45. From
        // here on inHand is false for it.
        objects[i].location = THIEVES_DEN;
        ++stolen;
    }
    // The count decides the closing line: with empty hands the loop has printed no names, and the
    // disappointed message stands alone.
    ui::writeLine(stolen == 0 ? "He was, however, greatly disappointed with his haul in this case!"
                              : "Stolen");
}

void cockyChatter() {
    if (!parser::isPresent(obj::COCKY)) return;
    ui::endLine();
    // The bound must match the size of COCKY_PHRASES: random(11) gives 0..10, the indexes of its
    // eleven entries.
    ui::writeLine(std::string("\"") + COCKY_PHRASES[platform::random(11)] + "\"");
    ui::endLine();
}

// The wand itself is carried, so the search for a carried object always ends.
void wandMischief() {
    if (!inHand(obj::WAND)) return;
    ui::endLine();
    printTextEntry(15);
    ui::endLine();
    int victim = 0;
    do {
        // Draws 1..150, which leaves out object 0, the player. Numbers of things not in hand are
        // simply drawn again.
        victim = platform::random(150) + 1;
    } while (!inHand(victim));
    // The wand can be its own victim: if it is all the player carries, it is the thing that goes
    // to one of the near rooms.
    objects[victim].location = randomNearRoom();
}

}  // namespace bm::core
