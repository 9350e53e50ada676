// Lids and locks: opening and closing, the panel and its key, the rusted
// trunk, and the dial of the combination lock.
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/light.hpp"
#include "game/movement.hpp"
#include "game/verbs/actions.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

namespace {

namespace obj = world::obj;
namespace particle = world::particle;
using core::objects;
using parser::nounText;
using parser::objectNumber;

// Expects an object that has a lid and is closed, with objectNumber still naming it; openObject()
// checks both first. The cases are the lids with a condition or an answer of their own, and any
// other lid simply opens.
void openClosed(world::GameObject& thing) {
    switch (objectNumber) {
        case obj::WORMS:
            toolkit::writeLine("That opens up a whole new " + thing.name.str() + "!");
            thing.open = 1;
            break;
        case obj::PANEL:
            if (dogBlocks()) return;
            // The key has to be in hand, and it is not used up.
            if (parser::checkHeld(obj::BRASS_KEY)) {
                core::printTextEntry(world::text::PANEL_OPENS);
                thing.open = 1;
            } else {
                toolkit::writeLine("You don't have the appropriate key.");
            }
            break;
        // The lock does not open by this verb; setDial() is what sets its open flag.
        case obj::LOCK:
            if (dogBlocks()) return;
            toolkit::writeLine("You'll have to use the right combination.");
            break;
        // The trunk stays shut here. breakObject() deals with it by putting the wrecked trunk in
        // its place.
        case obj::TRUNK:
            toolkit::writeLine("The old trunk's hinges have rusted shut.");
            break;
        default:
            thing.open = 1;
            toolkit::writeLine("The " + nounText + " is now open.");
    }
}

// The dial's text as a number: leading spaces, an optional sign, then decimal
// digits or "$" and hexadecimal digits, and nothing after them.
std::optional<int64_t> numberFrom(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // A sign or a "$" with no digit after it is no number.
    if (i == text.size()) return std::nullopt;
    constexpr int64_t LIMIT = int64_t{1} << 31;  // beyond 32 bits
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char may hold,
        // hence the cast.
        const auto c = static_cast<unsigned char>(text[i]);
        const bool digit = base == 10 ? std::isdigit(c) != 0 : std::isxdigit(c) != 0;
        if (!digit) return std::nullopt;
        value = value * base + (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
        // Checked after each digit, so value is at most 2^31 before the next multiplication and
        // cannot overflow 64 bits, however long the text is.
        if (value > LIMIT) return std::nullopt;
    }
    if (negative) value = -value;
    // 2147483648 itself passes the loop so that -2147483648 can be formed; without a minus sign it
    // is refused here.
    if (value >= LIMIT) return std::nullopt;
    return value;
}

}  // namespace

void openObject() {
    // Parsing comes before the test for darkness, because that test needs to know where the object
    // is.
    if (!parser::parseObject()) return;
    world::GameObject& thing = objects[objectNumber];
    // What is in hand can be opened in the dark.
    if (thing.location == core::currentRoom && tooDark()) return;
    if (!thing.hasLid) {
        toolkit::writeLine("Tough job, opening " + parser::withIndefiniteArticle(nounText) + "!");
        return;
    }
    if (!thing.open) {
        openClosed(thing);
        return;
    }
    // Opening the cage again sends the cocky off.
    if (objectNumber == obj::CAGE && parser::isPresent(obj::COCKY)) {
        core::printTextEntry(world::text::COCKY_FLIES_OFF);
        objects[obj::COCKY].location = world::LOC_GONE;
    } else {
        toolkit::writeLine("It's already open.");
    }
}

void closeObject() {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    world::GameObject& thing = objects[objectNumber];
    if (!thing.hasLid) {
        toolkit::writeLine("That does not seem possible!");
    } else if (!thing.open) {
        toolkit::writeLine("It can't get any more closed than it already is!");
    } else if (objectNumber == obj::PANEL || objectNumber == obj::WOMAN) {
        // With the flag cleared, opening the panel again goes through openClosed() and needs the
        // brass key once more.
        thing.open = 0;
        toolkit::writeLine("The safe door swings shut and locks automatically.");
    } else if (objectNumber == obj::WRECKED_TRUNK) {
        toolkit::writeLine("This trunk is beyond closing!");
    } else {
        thing.open = 0;
        toolkit::writeLine("The " + nounText + " is now closed.");
    }
}

// Looks at the word after the verb before parsing the object. In "break trunk" that word is the
// object itself, so it is put back for parseObject(); in "break into trunk" it is a filler and
// stays consumed.
void breakObject() {
    if (tooDark()) return;
    if (!parser::lookupWord()) return;
    const world::VocabEntry& word = parser::lastMatch;
    const bool object = word.kind == world::WordKind::noun ||
                        (word.kind == world::WordKind::particle && word.number == particle::IT);
    // 'break into the trunk' and 'break open the trunk' drop their second word.
    const bool dropped = (word.kind == world::WordKind::particle && word.number == particle::IN) ||
                         (word.kind == world::WordKind::verb && word.number == world::verb::OPEN);
    if (object)
        parser::prependWord(word.word);
    else if (!dropped)
        parser::notMakingSense();
    // notMakingSense() returns here like any other call, so the flag has to be tested before going
    // on to parse an object.
    if (!core::commandOk) return;

    if (!parser::parseObject()) return;
    if (objectNumber != obj::TRUNK) {
        // Worn, not just carried: the ring must be on for the trunk to give way.
        toolkit::writeLine("Getting a little frustrated, are we?");
    } else if (objects[obj::RING].worn) {
        core::printTextEntry(world::text::TRUNK_BREAKS);
        objects[obj::TRUNK].location = world::LOC_GONE;
        objects[obj::WRECKED_TRUNK].location = core::currentRoom;
    } else {
        toolkit::writeLine("You try, but you're just not strong enough!");
    }
}

void setDial() {
    // Darkness and the dog are settled before the lock is looked for, so "What dial ?" is not
    // printed in either case.
    if (tooDark() || dogBlocks()) return;
    world::GameObject& lock = objects[obj::LOCK];
    if (!parser::isPresent(obj::LOCK)) {
        toolkit::writeLine("What dial ?");
        return;
    }
    if (lock.open) {
        toolkit::writeLine("Do we enjoy playing with locks that are already open?");
        return;
    }
    // Turning the dial without naming a number is allowed and changes nothing.
    if (parser::lineIsBlank()) {
        toolkit::writeLine("click!");
        return;
    }
    if (!parser::expectParticle({particle::TO})) return;

    // The rest of the line, without the space that ends every command line.
    parser::stripLeadingSpaces();
    // A reference, so the trimming below changes the shared command line itself.
    std::string& text = parser::commandLine;
    // numberFrom() accepts nothing after the digits, so "123 " would be refused with its closing
    // space. The test for empty text is needed because pop_back() on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    const std::optional<int64_t> value = numberFrom(text);
    // The range is checked on the value, not on the spelling: "$3E7" is 999 and passes, "$3E8" is
    // 1000 and is refused.
    if (!value || *value < 0 || *value > 999) {
        toolkit::writeLine("You can only set the dial to numbers from 0 to 999");
        return;
    }
    if (*value != core::safeCombination) {
        toolkit::writeLine("Click!");
        return;
    }
    core::printTextEntry(world::text::DIAL_OPENS);
    // The scroll goes straight into the player's hands. Setting open along with it makes later
    // attempts stop at the "already open" answer, so the lock hands it over once.
    objects[obj::SCROLL].location = world::LOC_CARRIED;
    lock.open = 1;
}

}  // namespace bm::game
