// Put: the one verb with two objects, and its short forms that stand for
// wear, drop and putting out the match.
#include <algorithm>
#include <array>
#include <string>

#include "core/state.hpp"
#include "game/light.hpp"
#include "game/verbs/actions.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

namespace {

namespace particle = world::particle;
using core::objects;
using parser::lastMatch;
using world::WordKind;

constexpr std::array putParticles{particle::IT,  particle::ON,      particle::UNDER,
                                  particle::IN,  particle::THROUGH, particle::BEHIND,
                                  particle::OUT, particle::DOWN,    particle::OFF};

// putInto picks one of these with platform::random(3), so the number there has to change along
// with the length of this list.
const std::array putAnswers{"OK, consider it put.", "Wow, it actually fits!", "Well put!"};

// The working values of one put command.
struct PutCommand {
    int item = 0;
    // Kept as a copy because later lookups overwrite parser::lastMatch, and nounText comes to name
    // the container.
    std::string itemWord;
    int particle = 0;
    // False means that a preposition has still to be found after the item, and put() then calls
    // readPutParticle a second time.
    bool particleRead = false;
};

bool isPutParticle(int p) {
    return std::find(putParticles.begin(), putParticles.end(), p) != putParticles.end();
}

// A word that is neither verb nor particle leaves the command untouched, so in 'put cape on' the
// first call passes over 'cape' and the second one reads 'on'. The function returns nothing, which
// is why put() tests core::commandOk after each call.
void readPutParticle(PutCommand& put) {
    // "down" is found as the verb before the particle.
    if (lastMatch.kind == WordKind::verb) {
        if (lastMatch.number != world::verb::GO_DOWN) {
            parser::notMakingSense();
            return;
        }
        // The match is rewritten as a particle with its word kept, so the tests below treat 'down'
        // like any other preposition.
        lastMatch = {lastMatch.word, particle::DOWN, WordKind::particle};
    }
    if (lastMatch.kind != WordKind::particle) return;
    put.particle = lastMatch.number;
    put.particleRead = true;
    if (!isPutParticle(put.particle)) {
        parser::notMakingSense();
        return;
    }
    // A pronoun is no preposition: it stands for the item.
    if (put.particle == particle::IT) put.particleRead = false;
}

void ignoramus() { toolkit::writeLine("Ever heard of prepositions, Ignoramus?"); }

// Hands the item back to the verb that the short form stands for.
void runAs(const PutCommand& put, const char* verb, void (*handler)()) {
    // The item was already consumed from the line. Putting its word back lets the handler's own
    // parseObject find it, so 'put cape on' reaches wear() as if 'cape' had been typed after that
    // verb.
    parser::prependWord(put.itemWord);
    parser::verbText = verb;
    handler();
}

// Reached when nothing is left on the line. Prepositions that need a second object, such as in or
// under, fall to the default and are refused.
void shortForm(const PutCommand& put) {
    switch (put.particle) {
        case particle::OFF:
            toolkit::writeLine("It's no use putting it off, you'll have to do it eventually!");
            break;
        case particle::ON:
            parser::verbNumber = world::verb::WEAR;
            runAs(put, "put on", wear);
            break;
        case particle::DOWN:
            parser::verbNumber = world::verb::DROP;
            runAs(put, "put down", drop);
            break;
        case particle::OUT:
            runAs(put, "put out", blowOutMatch);
            break;
        default:
            parser::notMakingSense();
    }
}

// Adds up direct contents only. A container lying inside this one counts with its own size,
// whatever it holds itself.
int sizeOfContents(int container) {
    int sum = 0;
    for (int j = 1; j < world::OBJECT_COUNT; ++j) {
        if (objects[j].location == -container) sum += objects[j].size;
    }
    return sum;
}

void putInto(const PutCommand& put, int target) {
    world::GameObject& container = objects[target];
    world::GameObject& item = objects[put.item];
    // The three tests run from kind to lid to room, and the first that fails gives the answer.
    // Nothing has moved by then, so the item stays in hand.
    if (!container.fitsHas(put.item)) {
        toolkit::writeLine("Sorry, that's an advento-physical impossibilty!");
        return;
    }
    if (container.hasLid && !container.open) {
        toolkit::writeLine("That's a bit hard, what with the " + parser::nounText + " being closed and all.");
        return;
    }
    // An exact fit is allowed. With a capacity of 10 and contents of 4 and 3, an item of size 3
    // goes in, while one of size 4 makes 11 and is refused.
    if (item.size + sizeOfContents(target) > container.capacity) {
        toolkit::writeLine("Sorry sport, not enough room in there.");
        return;
    }
    // The negated container number marks the item as inside it, which is what sizeOfContents looks
    // for next time. Negation yields an int, hence the cast to the narrower field.
    item.location = static_cast<int16_t>(-target);
    toolkit::writeLine(putAnswers[static_cast<std::size_t>(platform::random(3))]);
    if (target == world::obj::HEATER) {
        toolkit::writeLine("You notice a short burst of flame as the " + put.itemWord + " burns to a crisp!");
        // The item overrides its new place at once, so burnt things take up no room in the heater.
        item.location = world::LOC_GONE;
    }
}

// The second parseObject makes objectNumber and nounText refer to the target, which is why the
// item is reached through `put` here. Only 'in' can change the world; the other prepositions just
// get an answer.
void longForm(const PutCommand& put) {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    switch (put.particle) {
        case particle::ON:
            toolkit::writeLine("Sorry, the " + parser::nounText + " refuses to wear " +
                               parser::withIndefiniteArticle(put.itemWord) + "!");
            break;
        case particle::UNDER:
            toolkit::writeLine("It's no use hiding it, mate!");
            break;
        case particle::BEHIND:
            toolkit::writeLine("It's no use hiding it, sport!");
            break;
        case particle::THROUGH:
            toolkit::writeLine("Yechh!  Awful sentence!  Try another.");
            break;
        case particle::IN:
            putInto(put, parser::objectNumber);
            break;
        default:  // out, down, off: said and done
            break;
    }
}

}  // namespace

void put() {
    PutCommand command;
    // Trace of 'put flower in bowl': 'flower' is looked up as a noun, handed back and parsed as
    // the item, 'in' is read as the particle, and 'bowl' is still on the line, so longForm parses
    // it as the target.
    if (!parser::lookupWord()) return;
    readPutParticle(command);
    if (!core::commandOk) return;
    if (command.particleRead) {
        if (!parser::lookupWord()) return;  // 'put on the cape': the item follows the preposition
    }
    if (lastMatch.kind != WordKind::noun) {
        toolkit::writeLine("Could you please put that another way..");
        core::commandOk = false;
        return;
    }

    // lookupWord has consumed the noun, and parseObject reads from the line, so the word has to go
    // back first.
    parser::prependWord(lastMatch.word);
    if (!parser::parseObject()) return;
    if (!parser::checkHeld(parser::objectNumber)) return;
    // 'put cape' ends here, while 'put on cape' passes, because its preposition came before the
    // item.
    if (parser::lineIsBlank() && !command.particleRead) {
        ignoramus();
        return;
    }
    command.item = parser::objectNumber;
    command.itemWord = lastMatch.word;

    if (!parser::lookupWord()) return;
    // Two nouns in a row, as in 'put cape bowl', lack the preposition that says how they relate.
    if (lastMatch.kind == WordKind::noun) {
        ignoramus();
        return;
    }
    if (!command.particleRead) {
        readPutParticle(command);
        if (!core::commandOk) return;
        if (!command.particleRead) {
            parser::notMakingSense();
            return;
        }
    }

    // What remains on the line decides the form: nothing means that the preposition completes the
    // verb, and more text is taken as a target.
    if (parser::lineIsBlank())
        shortForm(command);
    else
        longForm(command);
}

}  // namespace bm::game
