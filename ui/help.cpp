// The panels and pages opened from the command line: the function-key panel,
// the inventory panel, the about and plan pages and the blank prompt screen.
#include "ui/help.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/text_blocks.hpp"
#include "core/world.hpp"
#include "parser/vocabulary.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "ui/command_line.hpp"
#include "ui/windows.hpp"

namespace bm::ui {

namespace {

constexpr ScreenPos PANEL_POS = 4004;
constexpr ScreenPos FIRST_PANEL_LINE = 303;

constexpr std::string_view FUNCTION_KEYS_TITLE = "    Function Keys     ";
// 204, 24 times 205, 185: joins the two sides of the frame.
const std::string PANEL_SEPARATOR = "\xCC" + std::string(24, '\xCD') + "\xB9";  // ╠═╣

constexpr std::array<std::string_view, 10> functionKeyLines{
    "F1    = Help        ", "F2    = Inventory   ", "F3    = Repeat Line ", "F4    = About       ",
    "F5    = Save Game   ", "F6    = Restore Game", "F7    = Restart Game", "Ctl-P = Game Plan   ",
    "Ctl-T = Castle Plan",  "F10   = Quit Game   ",
};

constexpr int ABOUT_TEXT = 30, GAME_PLAN = 28, CASTLE_PLAN = 29;

// The result is a view into the argument, so that text must outlive it. "  ab " has its first
// letter at 2 and its last at 3, which gives 2 characters from position 2; a row of spaces gives
// an empty view.
std::string_view trimmed(std::string_view row) {
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// Plain mode: a panel is its text rows, each on a line of its own.
void writePanelRows(std::string_view title, const std::vector<std::string>& rows) {
    writeOwnLine(trimmed(title));
    for (const std::string& row : rows)
        writeOwnLine(trimmed(row));
}

// Row 0 goes to 303 and each further row adds one, so the tenth function key stands at 312.
ScreenPos panelLine(std::size_t i) { return static_cast<ScreenPos>(FIRST_PANEL_LINE + static_cast<int>(i)); }

// Goes by object number, which fixes the order of the panel; object 0 is passed over.
std::vector<std::string> carriedNames() {
    std::vector<std::string> names;
    for (int i = 1; i < core::OBJECT_COUNT; ++i) {
        const core::GameObject& o = core::objects[static_cast<std::size_t>(i)];
        if (o.location == core::LOC_CARRIED) names.push_back(parser::withIndefiniteArticle(o.name.str()));
    }
    return names;
}

std::string inventoryTitle(const std::vector<std::string>& names) {
    // Used when nothing is carried: wide enough for the 22 characters of the line that
    // showInventoryPanel puts in then.
    std::size_t width = 23;
    if (!names.empty()) {
        width = std::max_element(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
                    return a.size() < b.size();
                })->size();
    }
    std::string title = "INVENTORY";
    // A space goes on both sides at once, so the title stays centred but may end one wider than
    // asked: for width 12 it grows from 9 to 11 to 13. Names shorter than the title leave it
    // unpadded.
    while (title.size() < width)
        title = " " + title + " ";
    return title;
}

KeyOutcome blankPromptKey(std::string&) {
    showBlankPrompt();
    return KeyOutcome::stay;
}

KeyOutcome functionKeyPanelKey(std::string&) {
    showFunctionKeyPanel();
    return KeyOutcome::stay;
}

KeyOutcome inventoryPanelKey(std::string&) {
    showInventoryPanel();
    // Plain mode has opened no box, so there is none to leave pending. The function-key panel
    // makes this call itself; this panel leaves it to whoever shows it.
    if (!platform::plainMode()) leavePending();
    return KeyOutcome::stay;
}

// The about page and the two plans: text entry k in its colours.
template <uint8_t attr, int k>
KeyOutcome textScreenKey(std::string&) {
    showTextScreen(attr, k);
    return KeyOutcome::stay;
}

}  // namespace

void showFunctionKeyPanel() {
    if (platform::plainMode()) {
        writePanelRows(FUNCTION_KEYS_TITLE, {functionKeyLines.begin(), functionKeyLines.end()});
        return;
    }
    // Lives until the function returns, so it spans the box and all its rows.
    platform::Muted muted;
    openBox(0x70, FUNCTION_KEYS_TITLE, 12, PANEL_POS);
    writeAt(PANEL_SEPARATOR, 102);
    for (std::size_t i = 0; i < functionKeyLines.size(); ++i)
        writeAt(functionKeyLines[i], panelLine(i));
    leavePending();
}

void showInventoryPanel() {
    std::vector<std::string> names = carriedNames();
    const std::string title = inventoryTitle(names);
    const int count = static_cast<int>(names.size());
    if (names.empty()) names.emplace_back("a good sense of humour");
    if (platform::plainMode()) {
        writePanelRows(title, names);
        return;
    }
    platform::Muted muted;
    openBox(0x74, title, count + 3, PANEL_POS);
    for (std::size_t i = 0; i < names.size(); ++i)
        writeAt(names[i], panelLine(i));
}

void showTextScreen(uint8_t attr, int k) {
    openWindow(attr, 80, 25, 0);
    core::printTextEntry(k);
    // Other keys get a beep and the wait goes on; in plain mode one line of input is enough. The
    // window must stay open until then and be closed once.
    readKey(keys({KEY_ENTER, KEY_ESC}));
    closeWindow();
}

void showBlankPrompt() {
    openWindow(0x0F, 80, 25, 0);
    if (platform::plainMode()) {
        writeOwnLine("C:>");
    } else {
        write("C:>");
    }
    readKey(keys({KEY_ENTER, KEY_ESC}));
    closeWindow();
}

void registerHelpKeys() {
    setFunctionKey(KEY_ESC, blankPromptKey);
    setFunctionKey(KEY_F1, functionKeyPanelKey);
    setFunctionKey(KEY_F2, inventoryPanelKey);
    // A handler receives only the command line's string, so colours and entry number are template
    // arguments, and each combination is a function of its own.
    setFunctionKey(KEY_F4, textScreenKey<0x4F, ABOUT_TEXT>);
    setFunctionKey(KEY_CTRL_P, textScreenKey<0x1B, GAME_PLAN>);
    setFunctionKey(KEY_CTRL_T, textScreenKey<0x1B, CASTLE_PLAN>);
}

}  // namespace bm::ui
