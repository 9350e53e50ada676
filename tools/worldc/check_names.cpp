#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tools/worldc/checks.hpp"
#include "world/ids.hpp"
#include "world/name_checks.hpp"

namespace bm::worldc {

namespace {

constexpr int MAX_NAMED = 150;  // the vocabulary's room for world names

// Objects the player must be able to name: they have no word of their own in
// the vocabulary. (The names the game prints are checked with the vocabulary.)
bool needsName(const world::GameObject& o, int i) {
    static const int required[] = {world::obj::LICENCE,  world::obj::WIZARD,    world::obj::MERMAID,
                                   world::obj::PANTRY,   world::obj::BOWL,      world::obj::LEMON,
                                   world::obj::UTE,      world::obj::TRACTOR,   world::obj::POSTCARD,
                                   world::obj::OCTOPUS,  world::obj::KANGAROOS, world::obj::CURTAIN,
                                   world::obj::CAGE,     world::obj::FROG,      world::obj::ROSES,
                                   world::obj::SIGNPOST, world::obj::NEWSPAPER, world::obj::BERLEY,
                                   world::obj::AIR,      world::obj::TELESCOPE, world::obj::BROCHURE};
    return !world::printedByName(o) &&
           std::find(std::begin(required), std::end(required), i) != std::end(required);
}

// The game lists the boat once examined, the hoard once chanted up and
// object 90 once the man has drunk; every other object is printed with an
// article only if it starts listed, carryable or inside another.
bool printedWithArticle(const world::GameObject& o, int i) {
    return world::printedByName(o) || i == world::obj::BOAT || i == world::obj::HOARD || i == 90;
}

void checkAdvice(const world::GameObject& o, int i, const std::string& s, Findings& f) {
    const std::string name = o.name.str();
    if (name.front() == '*')
        f.warning(s, "its name \"" + name +
                         "\" begins with '*': it prints as \"a *...\" and take all cannot name it");
    for (const char* arrow : {"<-", "->"}) {
        if (name.find(arrow) != std::string::npos)
            f.error(s, "its name holds \"" + std::string(arrow) +
                           "\", which the inventory panel shows as an arrow");
    }
    if (name.front() == 'h' && printedWithArticle(o, i))
        f.warning(s, "its name \"" + name + "\" begins with 'h' and prints as \"an " + name + "\"");
}

// The vocabulary's own findings, each under the object it names.
void checkVocabulary(const world::WorldImage& w, Findings& f) {
    for (const std::string& problem : world::checkWorldNames(w)) {
        int a = 0, b = 0;
        if (std::sscanf(problem.c_str(), "objects %d and %d", &a, &b) == 2)
            f.error(objectSubject(b), problem);
        else if (std::sscanf(problem.c_str(), "object %d", &a) == 1)
            f.error(objectSubject(a), problem.substr(problem.find(' ', 7) + 1));
        else if (const auto at = problem.find("must name object "); at != std::string::npos)
            f.error(objectSubject(std::atoi(problem.c_str() + at + 17)), problem);
        else
            f.error("world", problem);
    }
}

}  // namespace

void checkNames(const world::WorldImage& w, Findings& f) {
    int named = 0;
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        const world::GameObject& o = w.objects[i];
        const std::string name = o.name.str();
        if (name.empty()) {
            if (needsName(o, i))
                f.error(objectSubject(i), "needs a name: it has no word of its own to be typed");
            continue;
        }
        ++named;
        checkAdvice(o, i, objectSubject(i), f);
    }
    if (named > MAX_NAMED)
        f.error("world", std::to_string(named) + " objects have names; the vocabulary has room for 150");
    static const struct {
        int object;
        const char* name;
    } fixedNames[] = {{world::obj::RAT, "rat"}, {world::obj::FROG, "frog"}};
    for (const auto& fixed : fixedNames) {
        if (w.objects[fixed.object].name.str() != fixed.name)
            f.error(objectSubject(fixed.object), std::string("its name must be \"") + fixed.name + "\"");
    }
    checkVocabulary(w, f);
}

}  // namespace bm::worldc
