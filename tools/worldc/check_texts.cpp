/*
 * Checks the game's text lines and the line numbers that rooms, objects and index entries hold
 * into them. checkTexts first looks at the lines by themselves. It then passes each record's line
 * number to checkPointer, which tests that it starts a block, and to checkShape, which measures
 * that block against the screen.
 */
#include <algorithm>

#include "tools/worldc/checks.hpp"
#include "world/ids.hpp"
#include "world/vocabulary.hpp"

namespace bm::worldc {

namespace {

constexpr std::size_t MAX_LINE = 255, MAIN_WIDTH = 78, PAGE_WIDTH = 79;
constexpr int MAIN_ROWS = 22, PAGE_ROWS = 24;

bool isPage(int k) {
    return k == world::text::GAME_PLAN || k == world::text::CASTLE_PLAN || k == world::text::ABOUT;
}

void checkLines(const TextLines& text, Findings& f) {
    for (int n = 1; n <= text.count(); ++n) {
        const std::string s = "text line " + std::to_string(n);
        const std::string& stored = text.stored(n);
        if (stored.size() > MAX_LINE) f.warning(s, "is over 255 characters; the rest is never printed");
        if (stored.find('\n') != std::string::npos) f.warning(s, "holds a stored byte 10");
        for (char c : text.decoded(n)) {
            // Only the first such character of a line is reported. std::to_string promotes the
            // char to int, so the message shows its code.
            if (c == 7 || c == 8 || c == 10 || c == 13) {
                f.error(s, "decodes to the control character " + std::to_string(c) +
                               " (it would act on the screen)");
                break;
            }
        }
    }
}

// A record's line must be the first line of a block.
void checkPointer(const TextLines& text, int32_t line, const std::string& s, Findings& f) {
    // The cases exclude one another, so a record gets at most one of these errors.
    if (line < 1) {
        f.error(s, "its text line is " + std::to_string(line) + ": it would print the file's first block");
    } else if (line > text.count()) {
        f.error(s, "its text line " + std::to_string(line) + " is past the end of the text file");
    } else if (!text.startsBlock(line)) {
        f.error(s, "its text line " + std::to_string(line) + " is not the first line of a block");
    }
}

void checkShape(const TextLines& text, int32_t line, bool page, const std::string& s, Findings& f) {
    // checkPointer reports a line that starts no block, and there is then nothing to measure.
    if (!text.startsBlock(line)) return;
    const int length = text.blockLength(line);
    const std::size_t width = page ? PAGE_WIDTH : MAIN_WIDTH;
    for (int n = line; n < line + length; ++n) {
        if (std::min(text.stored(n).size(), MAX_LINE) > width) {
            f.warning(s, "line " + std::to_string(n) + " is over " + std::to_string(width) + " characters");
            break;
        }
    }
    // A block of 23 lines draws the warning in the main window, which takes 22, but fits on a
    // page, which takes 24.
    if (length > (page ? PAGE_ROWS : MAIN_ROWS))
        f.warning(s, "its block has " + std::to_string(length) + " lines and will scroll");
}

}  // namespace

void checkTexts(const world::WorldImage& w, const TextLines& text, Findings& f) {
    checkLines(text, f);
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        checkPointer(text, w.rooms[r].textLine, roomSubject(r), f);
        checkShape(text, w.rooms[r].textLine, false, roomSubject(r), f);
    }
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        const world::GameObject& o = w.objects[i];
        // Objects with neither a name nor a built-in noun need no description. The player, object
        // 0, is checked even though it is meant to be nameless.
        if (i != 0 && o.name.empty() && !world::hasBuiltInNoun(i)) continue;
        checkPointer(text, o.descriptionLine, objectSubject(i), f);
        checkShape(text, o.descriptionLine, false, objectSubject(i), f);
    }
    for (int k = 1; k <= world::TEXT_ENTRIES; ++k) {
        const int32_t line = w.textIndex.textLine[k];
        if (k == 20 || k == 49 || k == 50) {
            if (line != 0) f.warning(entrySubject(k), "is not used by the game and is meant to be 0");
            continue;
        }
        checkPointer(text, line, entrySubject(k), f);
        checkShape(text, line, isPage(k), entrySubject(k), f);
    }
}

}  // namespace bm::worldc
