// soak_lines: prints COUNT random command lines for a soak of the game in the
// world of GAMEFILE, drawn with SEED: words of the vocabulary (the world's
// object names included) put together as a player might, function keys,
// answers, room names, and now and then a line no player means.
//   soak_lines GAMEFILE SEED COUNT
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/state.hpp"
#include "parser/parser.hpp"
#include "platform/cp437.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace {

using namespace bm;

struct Words {
    std::vector<std::string> verbs, nouns, particles, rooms;
    std::vector<int> verbNumbers;
};

Words wordsOf(const world::WorldImage& world) {
    core::setWorld(world);
    parser::buildVocabulary();
    Words w;
    for (const world::VocabEntry& e : parser::vocabulary) {
        if (e.empty()) continue;
        if (e.kind == world::WordKind::verb) {
            w.verbs.push_back(e.word);
            w.verbNumbers.push_back(e.number);
        } else {
            (e.kind == world::WordKind::noun ? w.nouns : w.particles).push_back(e.word);
        }
    }
    for (int r = 1; r <= world::ROOM_COUNT; ++r)
        w.rooms.push_back(world.rooms[static_cast<std::size_t>(r)].name.str());
    return w;
}

// Quit would end the soak: it is always answered no. A restart is sometimes
// taken (and the title screen's Enter follows).

const std::vector<std::string> keys = {"{F1}", "{F2}", "{F3}",  "{F4}",  "{F5}",     "{F6}",     "{F7}",
                                       "{F8}", "{F9}", "{F10}", "{ESC}", "{CTRL-P}", "{CTRL-T}", "",
                                       "y",    "n",    "Y",     "{f1}",  "{F11}"};
const std::vector<std::string> articles = {"", "", "the ", "a ", "an ", "some "};
const std::vector<std::string> odd = {
    "  TAKE   The  Knife  ",
    "go-north",
    "look!",
    "take knife, lamp.",
    "???",
    "it",
    "take it",
    "drop all",
    "take all",
    "put all in all",
    "\xc3\xb6\xc3\xa9\xe2\x96\x88",
    "\xff\xfe\x80",
    "{F1} {F2}",
    "{",
    "}",
    "y y y",
    "kill kill kill",
};

class Lines {
public:
    Lines(Words words, uint32_t seed) : w_(std::move(words)), draw_(seed) {}

    void print(int count) {
        for (int i = 0; i < count; ++i)
            line();
    }

private:
    template <typename T>
    const T& pick(const std::vector<T>& from) {
        return from[draw_() % from.size()];
    }
    bool oneIn(unsigned n) { return draw_() % n == 0; }

    void out(const std::string& s) { std::cout << s << '\n'; }

    std::string noun() { return pick(articles) + pick(w_.nouns); }

    void command() {
        const std::size_t v = draw_() % w_.verbs.size();
        std::string s = w_.verbs[v];
        if (!oneIn(3)) s += " " + noun();
        if (oneIn(4)) s += " " + pick(w_.particles) + " " + noun();
        if (oneIn(20)) s += " " + pick(w_.verbs);
        out(s);
        if (w_.verbNumbers[v] == world::verb::QUIT) out("n");
        if (w_.verbNumbers[v] == world::verb::RESTART && oneIn(4)) {
            out("y");
            out("");
        }
    }

    std::string junk() {
        std::string s;
        for (int n = static_cast<int>(draw_() % 80); n > 0; --n)
            s.push_back(static_cast<char>(draw_() % 255 + 1));
        std::erase(s, '\n');
        // "q" and a mark would be quit, and the next line might say yes.
        if (!s.empty() && (s[0] == 'q' || s[0] == 'Q')) s[0] = 'x';
        return s;
    }

    void line() {
        switch (draw_() % 20) {
            case 0:
            case 1: {
                const std::string& key = pick(keys);
                out(key);
                if (key == "{F10}") {
                    out("n");
                } else if (oneIn(2)) {
                    out(oneIn(2) ? "y" : "n");
                }
                break;
            }
            case 2:
                out(pick(odd));
                break;
            case 3:
                out(oneIn(2) ? junk()
                             : std::string(static_cast<std::size_t>(draw_() % 400), 'a' + draw_() % 26));
                break;
            case 4:
                out(pick(w_.rooms));
                break;
            default:
                command();
        }
    }

    Words w_;
    std::mt19937 draw_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: soak_lines GAMEFILE SEED COUNT\n";
        return 2;
    }
    std::string error;
    const std::optional<world::WorldImage> world = world::readImageFile(argv[1], error);
    if (!world) {
        std::cerr << argv[1] << ": " << error << '\n';
        return 2;
    }
    Lines lines(wordsOf(*world), static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    lines.print(std::atoi(argv[3]));
    return 0;
}
