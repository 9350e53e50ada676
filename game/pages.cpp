// The panels and pages opened from the command line: the function-key panel,
// the inventory panel, the about and plan pages and the blank prompt screen.
#include "game/pages.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

namespace {

// Positions pack the column times 100 plus the row: 4004 is column 40, row 4, and 303 is column 3,
// row 3.
constexpr toolkit::ScreenPos PANEL_POS = 4004;
constexpr toolkit::ScreenPos FIRST_PANEL_LINE = 303;

// The padding brings the title to 22 characters, four fewer than the 26 of the separator below.
// Change one and the other has to follow.
constexpr std::string_view FUNCTION_KEYS_TITLE = "    Function Keys     ";
// 204, 24 times 205, 185: joins the two sides of the frame.
const std::string PANEL_SEPARATOR = "\xCC" + std::string(24, '\xCD') + "\xB9";  // ╠═╣

constexpr std::array<std::string_view, 10> functionKeyLines{
    "F1    = Help        ", "F2    = Inventory   ", "F3    = Repeat Line ", "F4    = About       ",
    "F5    = Save Game   ", "F6    = Restore Game", "F7    = Restart Game", "Ctl-P = Game Plan   ",
    "Ctl-T = Castle Plan",  "F10   = Quit Game   ",
};

// Strips the outer spaces and keeps the inner ones, so "F1    = Help        " becomes "F1    =
// Help". A row of nothing but spaces gives an empty view. The result points into the caller's text
// and must not outlive it.
std::string_view trimmed(std::string_view row) {
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// Plain mode: a panel is its text rows, each on a line of its own.
void writePanelRows(std::string_view title, const std::vector<std::string>& rows) {
    toolkit::writeOwnLine(trimmed(title));
    for (const std::string& row : rows)
        toolkit::writeOwnLine(trimmed(row));
}

// The row sits in the low digits, so adding i moves i rows down: index 0 gives 303 and index 9
// gives 312.
toolkit::ScreenPos panelLine(std::size_t i) {
    return static_cast<toolkit::ScreenPos>(FIRST_PANEL_LINE + static_cast<int>(i));
}

// Counts from 1 because object 0 is the player, not a thing to carry.
std::vector<std::string> carriedNames() {
    std::vector<std::string> names;
    for (int i = 1; i < world::OBJECT_COUNT; ++i) {
        const world::GameObject& o = core::objects[static_cast<std::size_t>(i)];
        if (o.location == world::LOC_CARRIED) names.push_back(parser::withIndefiniteArticle(o.name.str()));
    }
    return names;
}

// Pads the title to the longest name, since openBox is given a title but no width. The 23 for
// empty hands leaves room for the 22 characters of the line shown instead of names. Spaces go on
// in pairs, so the length stays odd: 9 grows to 23 exactly, but a longest name of 12 gives 13.
// Names shorter than the word itself add no padding.
std::string inventoryTitle(const std::vector<std::string>& names) {
    std::size_t width = 23;
    if (!names.empty()) {
        width = std::max_element(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
                    return a.size() < b.size();
                })->size();
    }
    std::string title = "INVENTORY";
    while (title.size() < width)
        title = " " + title + " ";
    return title;
}

// The typed line is left untouched, and stay returns the player to the prompt.
parser::KeyOutcome blankPromptKey(std::string&) {
    showBlankPrompt();
    return parser::KeyOutcome::stay;
}

parser::KeyOutcome functionKeyPanelKey(std::string&) {
    showFunctionKeyPanel();
    return parser::KeyOutcome::stay;
}

// Unlike the function-key panel, showInventoryPanel does not call leavePending itself, so the key
// handler does. Plain mode opens no box and skips it.
parser::KeyOutcome inventoryPanelKey(std::string&) {
    showInventoryPanel();
    if (!platform::plainMode()) toolkit::leavePending();
    return parser::KeyOutcome::stay;
}

// The about page and the two plans: text entry k in its colours.
template <uint8_t attr, int k>
parser::KeyOutcome textScreenKey(std::string&) {
    showTextScreen(attr, k);
    return parser::KeyOutcome::stay;
}

}  // namespace

// The box height of 12 is the title, the separator and the ten key lines. A key added to
// functionKeyLines needs a taller box here.
void showFunctionKeyPanel() {
    if (platform::plainMode()) {
        writePanelRows(FUNCTION_KEYS_TITLE, {functionKeyLines.begin(), functionKeyLines.end()});
        return;
    }
    platform::Muted muted;
    toolkit::openBox(world::attr::BLACK_ON_GREY, FUNCTION_KEYS_TITLE, 12, PANEL_POS);
    toolkit::writeAt(PANEL_SEPARATOR, 102);
    for (std::size_t i = 0; i < functionKeyLines.size(); ++i)
        toolkit::writeAt(functionKeyLines[i], panelLine(i));
    toolkit::leavePending();
}

void showInventoryPanel() {
    std::vector<std::string> names = carriedNames();
    const std::string title = inventoryTitle(names);
    const int count = static_cast<int>(names.size());
    // Comes after the title and the count are worked out, so both still see an empty list. With
    // nothing carried the box is 3 high and this line fills row 3; with two things it is 5 high
    // and they take rows 3 and 4.
    if (names.empty()) names.emplace_back("a good sense of humour");
    if (platform::plainMode()) {
        writePanelRows(title, names);
        return;
    }
    platform::Muted muted;
    toolkit::openBox(world::attr::RED_ON_GREY, title, count + 3, PANEL_POS);
    for (std::size_t i = 0; i < names.size(); ++i)
        toolkit::writeAt(names[i], panelLine(i));
}

// Covers the full 80 by 25 screen with entry k until Enter or Esc. The wait has to stand before
// closeWindow, or the page would vanish as soon as it was drawn.
void showTextScreen(uint8_t attr, int k) {
    toolkit::openWindow(attr, 80, 25, 0);
    core::printTextEntry(k);
    toolkit::readKey(toolkit::keys({toolkit::KEY_ENTER, toolkit::KEY_ESC}));
    toolkit::closeWindow();
}

void showBlankPrompt() {
    toolkit::openWindow(world::attr::WHITE_ON_BLACK, 80, 25, 0);
    if (platform::plainMode()) {
        toolkit::writeOwnLine("C:>");
    } else {
        toolkit::write("C:>");
    }
    toolkit::readKey(toolkit::keys({toolkit::KEY_ENTER, toolkit::KEY_ESC}));
    toolkit::closeWindow();
}

void registerHelpKeys() {
    parser::setFunctionKey(toolkit::KEY_ESC, blankPromptKey);
    parser::setFunctionKey(toolkit::KEY_F1, functionKeyPanelKey);
    parser::setFunctionKey(toolkit::KEY_F2, inventoryPanelKey);
    // A key handler receives only the typed line, so the colour and the text entry are fixed as
    // template arguments, which makes each page a handler of its own.
    parser::setFunctionKey(toolkit::KEY_F4, textScreenKey<world::attr::WHITE_ON_RED, world::text::ABOUT>);
    parser::setFunctionKey(toolkit::KEY_CTRL_P,
                           textScreenKey<world::attr::CYAN_ON_BLUE, world::text::GAME_PLAN>);
    parser::setFunctionKey(toolkit::KEY_CTRL_T,
                           textScreenKey<world::attr::CYAN_ON_BLUE, world::text::CASTLE_PLAN>);
}

}  // namespace bm::game
