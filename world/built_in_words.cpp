/*
 * Builds the vocabulary that typed words are looked up in, from a fixed table of words and the
 * names of the game's objects. Each table row ties several words or phrases to one number and
 * kind. The rows go in first, in table order, and the object names follow by object number, so the
 * place of a row is part of its meaning. The same table also answers whether an object has nouns
 * of its own there, whatever its name may be. The table is constant data, and its size is checked
 * during compilation.
 */
#include <string>

#include "world/ids.hpp"
#include "world/vocabulary.hpp"

namespace bm::world {

namespace {

// The longest rows, those of EXIT and HEAT, fill all seven places. An eighth word in a row does
// not compile until this is raised; shorter rows have their remaining places set to null.
constexpr int MAX_WORDS_PER_NUMBER = 7;

// The words that reach one verb, object or particle, in the order they are
// added. A leading asterisk marks a noun printed without an article.
struct BuiltInWords {
    // Says how the number is to be read: as a verb, an object or a particle. The same number may
    // occur under several kinds, so a row is identified by both together.
    WordKind kind;
    // For a noun this is the object's index, the same one buildVocabulary uses for object names.
    // The numbers have gaps: 11, 12 and 22, for instance, have no row.
    int16_t number;
    // An entry may be a phrase with spaces, such as "get out of". Unused places are null, so every
    // loop over a row must test for that before using a word.
    const char* words[MAX_WORDS_PER_NUMBER];
};

// Short names for the rows below. The kinds share some words: "fish" is a verb and also object 23,
// "down" a verb and also a particle. Moving a row across the groups would therefore change which
// meaning is found.
constexpr WordKind V = WordKind::verb;
constexpr WordKind N = WordKind::noun;
constexpr WordKind P = WordKind::particle;

// Verbs first, then nouns, then particles: where a word appears twice the
// earlier entry is the one the lookup returns.
constexpr BuiltInWords builtInWords[] = {
    // clang-format off
    {V, verb::GO_NORTH, {"n", "north"}},
    {V, verb::GO_NORTHEAST, {"ne", "northeast"}},
    {V, verb::GO_EAST, {"east", "e"}},
    {V, verb::GO_SOUTHEAST, {"se", "southeast"}},
    {V, verb::GO_SOUTH, {"s", "south"}},
    {V, verb::GO_SOUTHWEST, {"sw", "southwest"}},
    {V, verb::GO_WEST, {"west", "w"}},
    {V, verb::GO_NORTHWEST, {"nw", "northwest"}},
    {V, verb::GO_UP, {"u", "up", "climb", "ascend"}},
    {V, verb::GO_DOWN, {"descend", "d", "down"}},
    {V, verb::ENTER, {"get in", "get into", "enter"}},
    {V, verb::EXIT, {"exit", "leave", "run away", "flee", "escape", "get out", "get out of"}},
    {V, verb::LOOK, {"l", "look", "look at room", "l at room", "gaze"}},
    {V, verb::TAKE, {"take", "pick", "pick up", "get", "collect"}},
    {V, verb::DROP, {"drop", "discard"}},
    {V, verb::EXAMINE, {"examine"}},
    {V, verb::INVENTORY, {"i", "inventory"}},
    {V, verb::GO, {"go", "walk", "jump", "run"}},
    {V, verb::SWITCH_LIGHT_ON, {"switch light on", "switch on", "turn on light", "turn light on"}},
    {V, verb::SWITCH_LIGHT_OFF, {"switch light off", "switch off", "turn off light", "turn light off"}},
    {V, verb::FLUSH, {"flush"}},
    {V, verb::FISH, {"fish", "go fishing"}},
    {V, verb::LOOK_THROUGH, {"look through", "read"}},
    {V, verb::MOVE, {"move"}},
    {V, verb::FEED, {"feed"}},
    {V, verb::PAT, {"pat"}},
    {V, verb::CHEAT, {"cheat"}},
    {V, verb::CLOSE, {"close", "shut"}},
    {V, verb::GIVE, {"give", "offer"}},
    {V, verb::WEAR, {"wear"}},
    {V, verb::TAKE_OFF, {"take off", "remove"}},
    {V, verb::OPEN, {"open"}},
    {V, verb::YES, {"yes", "affirmative"}},
    {V, verb::NO, {"no", "negative", "pfui"}},
    {V, verb::WAIT, {"wait"}},
    {V, verb::TURN_DIAL, {"turn dial", "set dial", "point dial"}},
    {V, verb::ROW, {"row"}},
    {V, verb::KILL, {"kill", "attack", "bazooka", "f8", "hit", "biffo", "kick"}},
    {V, verb::TALK, {"talk", "speak"}},
    {V, verb::HELLO, {"hello", "g'day", "hi"}},
    {V, verb::DRINK, {"drink", "guzzle"}},
    {V, verb::POINT_WAND, {"point wand"}},
    {V, verb::USE_STAFF, {"use staff"}},
    {V, verb::NIXVERSTEH, {"nixversteh", "say nixversteh"}},
    {V, verb::THANK_YOU, {"thank you", "thanks", "ta", "danke", "merci"}},
    {V, verb::DIE, {"die", "drop dead"}},
    {V, verb::RESTORE, {"restore"}},
    {V, verb::SAVE, {"save"}},
    {V, verb::RING_DOORBELL, {"ring doorbell", "ring bell", "push", "press"}},
    {V, verb::BREAK, {"break"}},
    {V, verb::SEARCH_FOR, {"search for"}},
    {V, verb::STRIKE, {"strike", "light"}},
    {V, verb::HEAT, {"heat", "heat spell-buster", "hold", "hold spellbuster over flame", "heat spellbuster with flame",
             "put match under spell-buster", "hold buster over flame"}},
    {V, verb::CUT, {"cut"}},
    {V, verb::POUR_TAHINI, {"pour tahini"}},
    {V, verb::CRUSH, {"crush", "crush pine"}},
    {V, verb::ADD, {"add", "add brandy"}},
    {V, verb::RUB, {"rub", "rub mixture"}},
    {V, verb::CHANT, {"chant", "chant spellskipissoffski"}},
    {V, verb::KISS, {"kiss"}},
    {V, verb::EAT, {"eat"}},
    {V, verb::SMELL, {"smell", "sniff"}},
    {V, verb::BURN, {"burn"}},
    {V, verb::KNOCK, {"knock"}},
    {V, verb::GO_TO, {"go to", "walk to"}},
    {V, verb::SWIM, {"swim"}},
    {V, verb::OK, {"ok", "o.k."}},
    {V, verb::PUT, {"put"}},
    {V, verb::WHOS_THERE, {"who's there"}},
    {V, verb::SMILE, {"smile", "grin"}},
    {V, verb::WHOSE_THERE, {"whos there", "whose there"}},
    {V, verb::EXTINGUISH, {"extinguish"}},
    {V, verb::HELP, {"help", "?"}},
    {V, verb::SING, {"sing", "yodel"}},
    {V, verb::VOMIT, {"vomit", "throw up", "regurgitate", "chunder", "spew"}},
    {V, verb::SWEAR, {"swear"}},
    {V, verb::SCHEISSE, {"scheisse", "arschloch", "arsch", "dummkopf"}},
    {V, verb::MERDE, {"merde", "salaud"}},
    {V, verb::TURN, {"turn"}},
    {V, verb::WANK, {"wank", "masturbate", "suck"}},
    {V, verb::CLEAN, {"clean", "wash", "scrub"}},
    {V, verb::WHY, {"why"}},
    {V, verb::BURP, {"burp"}},
    {V, verb::LISTEN, {"listen"}},
    {V, verb::BECAUSE, {"because"}},
    {V, verb::SIT, {"sit"}},
    {V, verb::RESTART, {"restart"}},
    {V, verb::AGAIN, {"again"}},
    {V, verb::LAUGH, {"laugh", "giggle", "chuckle"}},
    {V, verb::SLEEP, {"sleep", "rest", "lie down", "lay down"}},
    {V, verb::GOOD, {"good"}},
    {V, verb::PRAY, {"pray"}},
    {V, verb::SHOUT, {"shout", "yell", "scream", "holler"}},
    {V, verb::STAB, {"stab"}},
    {V, verb::ASK, {"ask"}},
    {V, verb::FEEL, {"feel", "touch", "fondle"}},
    {V, verb::TASTE, {"taste"}},
    {V, verb::ABOUT, {"about", "version", "ver"}},
    {V, verb::QUIT, {"quit", "end", "stop", "halt", "q", "bye"}},
    {V, verb::FART, {"fart"}},
    {V, verb::OL, {"ol"}},
    {V, verb::TURN_ON_RADIO, {"turn on radio", "switch on radio", "push toggle", "flip"}},

    {N, 0, {"me", "self", "myself", "yourself"}},
    {N, 1, {"weapon", "knife"}},
    {N, 2, {"*wine"}},
    {N, 3, {"net"}},
    {N, 4, {"*orchids", "*flowers"}},
    {N, 5, {"*binoculars"}},
    {N, 6, {"wand"}},
    {N, 7, {"vial", "grey", "*fishoil"}},
    {N, 8, {"cloudy", "potion"}},
    {N, 9, {"staff"}},
    {N, 10, {"cape"}},
    {N, 13, {"rod"}},
    {N, 14, {"*worms", "can"}},
    {N, 15, {"box"}},
    {N, 16, {"egg", "gold egg", "golden egg"}},
    {N, 17, {"cabinet"}},
    {N, 18, {"ball", "crystal ball"}},
    {N, 19, {"bag", "*dog food", "*dogfood", "*goodo", "*food"}},
    {N, 20, {"*oars"}},
    {N, 21, {"painting", "picture"}},
    {N, 23, {"fish"}},
    {N, 24, {"bird"}},
    {N, 25, {"dog", "guard dog", "*duchess", "dane"}},
    {N, 26, {"brass key", "key"}},
    {N, 27, {"lock", "dial"}},
    {N, 28, {"woman", "witch", "lady"}},
    {N, 29, {"scroll"}},
    {N, 30, {"empty bottle"}},
    {N, 31, {"trunk"}},
    {N, 32, {"mirror"}},
    {N, 33, {"empty potion bottle"}},
    {N, 36, {"ring", "gold ring"}},
    {N, 37, {"diary", "leatherbound diary"}},
    {N, 38, {"wrecked trunk", "broken trunk"}},
    {N, 39, {"spellbuster", "buster"}},
    {N, 41, {"*brandy"}},
    {N, 42, {"*tahini"}},
    {N, 43, {"tree"}},
    {N, 44, {"cone"}},
    {N, 45, {"flower", "exotic flower"}},
    {N, 46, {"box of matches", "matchbox", "matches"}},
    {N, 47, {"match"}},
    {N, 49, {"*hair", "mix", "mixture", "magic mix"}},
    {N, 52, {"*pictures", "*photographs", "*photos"}},
    {N, 59, {"shower"}},
    {N, 60, {"dunny"}},
    {N, 61, {"trapdoor"}},
    {N, 62, {"*bats", "*pink bats"}},
    {N, 63, {"pile", "*firewood"}},
    {N, 65, {"*benches", "bench"}},
    {N, 66, {"*couches", "*chairs", "low table"}},
    {N, 67, {"heater"}},
    {N, 68, {"bookwall"}},
    {N, 69, {"bbq", "barbie"}},
    {N, 70, {"*trees"}},
    {N, 71, {"*socks"}},
    {N, 72, {"entrance door", "door"}},
    {N, 73, {"*dirty dishes", "*dishes"}},
    {N, 74, {"*filth", "*crap"}},
    {N, 75, {"fire"}},
    {N, 76, {"*tackle"}},
    {N, 77, {"toolchest", "toolbox", "chest"}},
    {N, 78, {"*bloo loo", "*blooloo"}},
    {N, 81, {"gate"}},
    {N, 82, {"*odds and ends"}},
    {N, 83, {"*plants", "*exotic plants", "*no exotic plants"}},
    {N, 84, {"*bicycles", "*no bicycles"}},
    {N, 85, {"*common sense", "*no common sense"}},
    {N, 86, {"*laying boxes"}},
    {N, 87, {"*straw"}},
    {N, 89, {"man"}},
    {N, 94, {"*poles"}},
    {N, 96, {"window"}},
    {N, 98, {"doorbell", "bell"}},
    {N, 99, {"cocky", "polly"}},
    {N, 101, {"frame"}},
    {N, 105, {"old garage"}},
    {N, 106, {"hole"}},
    {N, 107, {"glass", "glass pane", "*pane", "*panes"}},
    {N, 108, {"*brass hinges", "hinge", "*hinges"}},
    {N, 109, {"handle"}},
    {N, 110, {"*locks"}},
    {N, 111, {"chandelier"}},
    {N, 113, {"paper", "scrap"}},
    {N, 116, {"mag"}},
    {N, 117, {"reptile"}},
    {N, 118, {"rodent"}},
    {N, 123, {"fence"}},
    {N, 125, {"palm"}},
    {N, 129, {"cottage"}},
    {N, 132, {"slip"}},
    {N, 136, {"castle", "royal mansion"}},
    {N, 139, {"water"}},
    {N, 140, {"poodle", "wally"}},

    {P, particle::IT, {"it", "them", "him", "her"}},
    {P, particle::TO, {"to"}},
    {P, particle::ALL, {"all", "everything"}},
    {P, particle::WITH, {"with"}},
    {P, particle::AT, {"at"}},
    {P, particle::ON, {"on", "onto", "on top of"}},
    {P, particle::UNDER, {"under"}},
    {P, particle::IN, {"in", "into", "inside"}},
    {P, particle::THROUGH, {"through"}},
    {P, particle::BEHIND, {"behind"}},
    {P, particle::OUT, {"out"}},
    {P, particle::FOR, {"for"}},
    {P, particle::DOWN, {"down"}},
    {P, particle::OFF, {"off"}},
    {P, particle::UP, {"up"}},
    // clang-format on
};

// Evaluated by the compiler for the check below. It counts filled places, not different words: the
// row {"n", "north"} adds 2, and "down" counts once as a verb and once as a particle. Object names
// are not included, since they are known only when buildVocabulary runs.
constexpr int countBuiltInWords() {
    int count = 0;
    for (const BuiltInWords& row : builtInWords) {
        for (const char* word : row.words) {
            // Without this test each row would count as seven, whatever it holds.
            if (word != nullptr) ++count;
        }
    }
    return count;
}
// Adding or removing a word in the table means changing BUILT_IN_WORDS with it, or the build stops
// here.
static_assert(countBuiltInWords() == BUILT_IN_WORDS);

}  // namespace

// Returns the vocabulary together with the error of the first object name that could not be added.
// The caller should look at the error before using the words: when it is set, the names of later
// objects have not been entered. The span has a fixed length, so exactly OBJECT_COUNT objects must
// be given.
BuiltVocabulary buildVocabulary(std::span<const GameObject, OBJECT_COUNT> objects) {
    BuiltVocabulary built;
    // The table goes in ahead of the names, so where an object's name equals a table word, the
    // table's entry is the earlier one and wins the lookup.
    for (const BuiltInWords& row : builtInWords) {
        for (const char* word : row.words) {
            if (word != nullptr) built.vocabulary.add(word, row.number, row.kind);
        }
    }
    // The loop ends at the first failure because each name assigns built.error anew; going on
    // would let a later success wipe the failure out. Object 0 takes part like the others.
    for (int i = 0; i < OBJECT_COUNT && !built.error; ++i) {
        const std::string name = objects[i].name.str();
        // Objects without a name are skipped, so no empty word enters the vocabulary. A named
        // object is reached by its name as well as its table words: number 25 by "dog" or "guard
        // dog" and by whatever name it carries.
        if (!name.empty()) built.error = built.vocabulary.add(name, static_cast<int16_t>(i), WordKind::noun);
    }
    return built;
}

// Looks at the table alone and needs no vocabulary built first. It is true for 0, which has "me"
// and "self", and false for 11, even if that object has a name that buildVocabulary would add.
bool hasBuiltInNoun(int object) {
    for (const BuiltInWords& row : builtInWords) {
        // The kind must be compared too: verbs and particles are numbered separately, and one
        // whose number equals the object's would otherwise pass for a noun.
        if (row.kind == WordKind::noun && row.number == object) return true;
    }
    return false;
}

}  // namespace bm::world
