#include <string>

#include "world/vocabulary.hpp"

namespace bm::world {

namespace {

constexpr int MAX_WORDS_PER_NUMBER = 7;

// The words that reach one verb, object or particle, in the order they are
// added. A leading asterisk marks a noun printed without an article.
struct BuiltInWords {
    WordKind kind;
    int16_t number;
    const char* words[MAX_WORDS_PER_NUMBER];
};

constexpr WordKind V = WordKind::verb;
constexpr WordKind N = WordKind::noun;
constexpr WordKind P = WordKind::particle;

// Verbs first, then nouns, then particles: where a word appears twice the
// earlier entry is the one the lookup returns.
constexpr BuiltInWords builtInWords[] = {
    // clang-format off
    {V, 1, {"n", "north"}},
    {V, 2, {"ne", "northeast"}},
    {V, 3, {"east", "e"}},
    {V, 4, {"se", "southeast"}},
    {V, 5, {"s", "south"}},
    {V, 6, {"sw", "southwest"}},
    {V, 7, {"west", "w"}},
    {V, 8, {"nw", "northwest"}},
    {V, 9, {"u", "up", "climb", "ascend"}},
    {V, 10, {"descend", "d", "down"}},
    {V, 11, {"get in", "get into", "enter"}},
    {V, 12, {"exit", "leave", "run away", "flee", "escape", "get out", "get out of"}},
    {V, 13, {"l", "look", "look at room", "l at room", "gaze"}},
    {V, 14, {"take", "pick", "pick up", "get", "collect"}},
    {V, 15, {"drop", "discard"}},
    {V, 16, {"examine"}},
    {V, 17, {"i", "inventory"}},
    {V, 18, {"go", "walk", "jump", "run"}},
    {V, 19, {"switch light on", "switch on", "turn on light", "turn light on"}},
    {V, 20, {"switch light off", "switch off", "turn off light", "turn light off"}},
    {V, 21, {"flush"}},
    {V, 22, {"fish", "go fishing"}},
    {V, 23, {"look through", "read"}},
    {V, 24, {"move"}},
    {V, 25, {"feed"}},
    {V, 26, {"pat"}},
    {V, 27, {"cheat"}},
    {V, 28, {"close", "shut"}},
    {V, 29, {"give", "offer"}},
    {V, 30, {"wear"}},
    {V, 31, {"take off", "remove"}},
    {V, 32, {"open"}},
    {V, 33, {"yes", "affirmative"}},
    {V, 34, {"no", "negative", "pfui"}},
    {V, 35, {"wait"}},
    {V, 36, {"turn dial", "set dial", "point dial"}},
    {V, 37, {"row"}},
    {V, 38, {"kill", "attack", "bazooka", "f8", "hit", "biffo", "kick"}},
    {V, 39, {"talk", "speak"}},
    {V, 40, {"hello", "g'day", "hi"}},
    {V, 41, {"drink", "guzzle"}},
    {V, 42, {"point wand"}},
    {V, 43, {"use staff"}},
    {V, 44, {"nixversteh", "say nixversteh"}},
    {V, 45, {"thank you", "thanks", "ta", "danke", "merci"}},
    {V, 46, {"die", "drop dead"}},
    {V, 47, {"restore"}},
    {V, 48, {"save"}},
    {V, 49, {"ring doorbell", "ring bell", "push", "press"}},
    {V, 50, {"break"}},
    {V, 51, {"search for"}},
    {V, 52, {"strike", "light"}},
    {V, 53, {"heat", "heat spell-buster", "hold", "hold spellbuster over flame", "heat spellbuster with flame",
             "put match under spell-buster", "hold buster over flame"}},
    {V, 54, {"cut"}},
    {V, 55, {"pour tahini"}},
    {V, 56, {"crush", "crush pine"}},
    {V, 57, {"add", "add brandy"}},
    {V, 58, {"rub", "rub mixture"}},
    {V, 59, {"chant", "chant spellskipissoffski"}},
    {V, 60, {"kiss"}},
    {V, 61, {"eat"}},
    {V, 62, {"smell", "sniff"}},
    {V, 63, {"burn"}},
    {V, 64, {"knock"}},
    {V, 65, {"go to", "walk to"}},
    {V, 66, {"swim"}},
    {V, 67, {"ok", "o.k."}},
    {V, 68, {"put"}},
    {V, 69, {"who's there"}},
    {V, 70, {"smile", "grin"}},
    {V, 71, {"whos there", "whose there"}},
    {V, 72, {"extinguish"}},
    {V, 73, {"help", "?"}},
    {V, 74, {"sing", "yodel"}},
    {V, 75, {"vomit", "throw up", "regurgitate", "chunder", "spew"}},
    {V, 76, {"swear"}},
    {V, 77, {"scheisse", "arschloch", "arsch", "dummkopf"}},
    {V, 78, {"merde", "salaud"}},
    {V, 79, {"turn"}},
    {V, 80, {"wank", "masturbate", "suck"}},
    {V, 81, {"clean", "wash", "scrub"}},
    {V, 82, {"why"}},
    {V, 83, {"burp"}},
    {V, 84, {"listen"}},
    {V, 85, {"because"}},
    {V, 86, {"sit"}},
    {V, 87, {"restart"}},
    {V, 88, {"again"}},
    {V, 89, {"laugh", "giggle", "chuckle"}},
    {V, 90, {"sleep", "rest", "lie down", "lay down"}},
    {V, 91, {"good"}},
    {V, 92, {"pray"}},
    {V, 93, {"shout", "yell", "scream", "holler"}},
    {V, 94, {"stab"}},
    {V, 95, {"ask"}},
    {V, 96, {"feel", "touch", "fondle"}},
    {V, 97, {"taste"}},
    {V, 98, {"about", "version", "ver"}},
    {V, 99, {"quit", "end", "stop", "halt", "q", "bye"}},
    {V, 100, {"fart"}},
    {V, 101, {"ol"}},
    {V, 102, {"turn on radio", "switch on radio", "push toggle", "flip"}},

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

    {P, 1, {"it", "them", "him", "her"}},
    {P, 2, {"to"}},
    {P, 3, {"all", "everything"}},
    {P, 4, {"with"}},
    {P, 5, {"at"}},
    {P, 6, {"on", "onto", "on top of"}},
    {P, 7, {"under"}},
    {P, 8, {"in", "into", "inside"}},
    {P, 9, {"through"}},
    {P, 10, {"behind"}},
    {P, 11, {"out"}},
    {P, 12, {"for"}},
    {P, 13, {"down"}},
    {P, 14, {"off"}},
    {P, 15, {"up"}},
    // clang-format on
};

constexpr int countBuiltInWords() {
    int count = 0;
    for (const BuiltInWords& row : builtInWords) {
        for (const char* word : row.words) {
            if (word != nullptr) ++count;
        }
    }
    return count;
}
static_assert(countBuiltInWords() == BUILT_IN_WORDS);

}  // namespace

BuiltVocabulary buildVocabulary(std::span<const GameObject, OBJECT_COUNT> objects) {
    BuiltVocabulary built;
    for (const BuiltInWords& row : builtInWords) {
        for (const char* word : row.words) {
            if (word != nullptr) built.vocabulary.add(word, row.number, row.kind);
        }
    }
    for (int i = 0; i < OBJECT_COUNT && !built.error; ++i) {
        const std::string name = objects[i].name.str();
        if (!name.empty()) built.error = built.vocabulary.add(name, static_cast<int16_t>(i), WordKind::noun);
    }
    return built;
}

bool hasBuiltInNoun(int object) {
    for (const BuiltInWords& row : builtInWords) {
        if (row.kind == WordKind::noun && row.number == object) return true;
    }
    return false;
}

}  // namespace bm::world
