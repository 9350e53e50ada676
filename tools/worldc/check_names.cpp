#include <map>

#include "tools/worldc/checks.hpp"

namespace bm::worldc {

namespace {

constexpr int MAX_NAMED = 150;  // the vocabulary's room for world names

// The fragments the bad-language filter refuses anywhere in a typed line.
const char* const badFragments[] = {"fuck",  "shit",    "cunt",  " arse",  " ass",  " dick",
                                    " poo ", "bastard", " poop", "bloody", "screw "};

bool needsName(const core::GameObject& o, int i) {
    static const int required[] = {11,  12,  22,  23,  26,  29,  30,  33,  34,  35,  36,  38,
                                   40,  48,  49,  50,  53,  55,  56,  88,  90,  91,  93,  97,
                                   100, 103, 104, 112, 114, 118, 120, 121, 122, 126, 134, 141};
    for (int n : required) {
        if (n == i) return true;
    }
    const bool carryable = o.weight != 999 && o.size != 999;
    return o.listed || (carryable && o.location != core::LOC_GONE) || o.location < 0;
}

void checkTypeable(const std::string& name, const std::string& s, Findings& f) {
    if (name.front() == ' ' || name.back() == ' ' || name.find("  ") != std::string::npos)
        f.error(s, "its name \"" + name + "\" has a leading, trailing or doubled space");
    for (char c : name) {
        const auto ch = static_cast<uint8_t>(c);
        if (ch < 32 || ch > 126) {
            f.error(s, "its name \"" + name + "\" holds a character that cannot be typed");
            break;
        }
    }
    if (name.find('-') != std::string::npos)
        f.error(s, "its name \"" + name + "\" holds '-', which the command line removes");
    for (char c : name) {
        if (c >= 'A' && c <= 'Z') {
            f.error(s, "its name \"" + name + "\" holds capitals; it can never be typed");
            break;
        }
    }
    if (name.front() == '*')
        f.warning(s, "its name \"" + name +
                         "\" begins with '*': it prints as \"a *...\" and take all cannot name it");
    for (const char* mark : {"^", "|", "<-", "->"}) {
        if (name.find(mark) != std::string::npos)
            f.error(s, "its name holds \"" + std::string(mark) + "\", a marker");
    }
    if (name.find('*', 1) != std::string::npos) f.error(s, "its name holds '*', the beep marker");
    const std::string typed = "x " + name + " ";
    for (const char* bad : badFragments) {
        if (typed.find(bad) != std::string::npos)
            f.error(s,
                    "typing its name \"" + name + "\" would trip the bad-language filter (\"" + bad + "\")");
    }
    if (name.front() == 'h')
        f.warning(s, "its name \"" + name + "\" begins with 'h' and prints as \"an " + name + "\"");
}

}  // namespace

void checkNames(const core::WorldImage& w, Findings& f) {
    std::map<std::string, int> owner;
    int named = 0;
    for (int i = 0; i < core::OBJECT_COUNT; ++i) {
        const core::GameObject& o = w.objects[i];
        const std::string s = objectSubject(i);
        const std::string name = o.name.str();
        if (name.empty()) {
            if (needsName(o, i)) f.error(s, "needs a name: the game prints it, or the player must type it");
            continue;
        }
        ++named;
        const auto [it, fresh] = owner.emplace(name, i);
        if (!fresh)
            f.error(s, "its name \"" + name + "\" is also object " + std::to_string(it->second) + "'s");
        checkTypeable(name, s, f);
    }
    if (named > MAX_NAMED)
        f.error("world", std::to_string(named) + " objects have names; the vocabulary has room for 150");
    static const struct {
        int object;
        const char* name;
    } fixedNames[] = {{core::obj::RAT, "rat"}, {core::obj::FROG, "frog"}};
    for (const auto& fixed : fixedNames) {
        if (w.objects[fixed.object].name.str() != fixed.name)
            f.error(objectSubject(fixed.object), std::string("its name must be \"") + fixed.name + "\"");
    }
}

}  // namespace bm::worldc
