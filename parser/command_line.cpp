// The command line: the prompt, the 50-column field, the function keys and the
// normalised line handed to the parser.
#include "parser/command_line.hpp"

#include <algorithm>
#include <array>

#include "parser/bad_language.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"

namespace bm::parser {

std::string lastLine;
bool lineAccepted = false;

namespace {

constexpr int FIELD_COLUMNS = 50;
constexpr std::size_t MAX_LINE = 255;

std::array<KeyAction, 256> functionKeys{};
toolkit::KeySet keysWithActions;  // the keys whose entry in functionKeys is set

// Enter and F3 are the editor's own keys.
bool editorsOwn(uint8_t key) { return key == toolkit::KEY_ENTER || key == toolkit::KEY_F3; }

// The parser's prompts begin with the lower-case verb words.
std::string shownPrompt(std::string_view prompt) {
    std::string shown(prompt.substr(0, MAX_LINE));
    if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z')
        shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
    return shown;
}

// The field is redrawn with the recalled line, so that nothing is left on the
// screen of a longer line that was being typed (plain mode prints the recalled
// line after the prompt instead).
void recallLastLine(std::string& work, toolkit::ScreenPos field) {
    work = lastLine;
    if (!platform::plainMode()) toolkit::redrawField(work, FIELD_COLUMNS, field);
    toolkit::pushedKey = toolkit::KEY_END;  // the cursor starts behind the recalled text
}

void actOnExitKey(std::string& work, toolkit::ScreenPos field) {
    if (toolkit::lastExitKey == toolkit::KEY_F3) {
        recallLastLine(work, field);
        return;
    }
    const KeyAction action = functionKeys[toolkit::lastExitKey];
    if (action != nullptr && action(work) == KeyOutcome::endLine) toolkit::lastExitKey = toolkit::KEY_ENTER;
}

// Plain mode shows the prompt again after a key's action, and after F3 the
// line it brought back, which the next line read goes on from.
void promptAgain(const std::string& shown, std::string_view recalled) {
    if (platform::screen().whereX() != 1) toolkit::endLine();
    toolkit::write(shown);
    toolkit::write(" ");
    toolkit::write(recalled);
}

// What the parser relies on: no leading spaces, one space at the end, no
// hyphens, no capitals.
std::string normalised(const std::string& work) {
    std::string line = work.substr(std::min(work.find_first_not_of(' '), work.size()));
    line += ' ';
    line.erase(std::remove(line.begin(), line.end(), '-'), line.end());
    for (char& c : line) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return line;
}

}  // namespace

void setFunctionKey(uint8_t key, KeyAction action) {
    if (editorsOwn(key)) return;
    functionKeys[key] = action;
    keysWithActions.set(key, action != nullptr);
}

void readCommandLine(std::string_view prompt) {
    lineAccepted = false;
    const std::string shown = shownPrompt(prompt);
    toolkit::endLine();
    toolkit::write(platform::plainMode() ? shown + ' '
                                         : shown);  // plain mode: with the editor's blank column
    const auto field = static_cast<toolkit::ScreenPos>(static_cast<int>(shown.size()) * 100 + 121);
    std::string work = " ";
    do {
        toolkit::cancelKeys = keysWithActions;
        if (!lastLine.empty()) toolkit::acceptKeys.set(toolkit::KEY_F3);
        toolkit::editLine(work, toolkit::printableKeys, field, FIELD_COLUMNS);
        actOnExitKey(work, field);
        if (platform::plainMode() && toolkit::lastExitKey != toolkit::KEY_ENTER) {
            promptAgain(
                shown, toolkit::lastExitKey == toolkit::KEY_F3 ? std::string_view(work) : std::string_view());
        }
    } while (toolkit::lastExitKey != toolkit::KEY_ENTER);
    // In plain mode the editor has already ended the line that Enter ended.
    if (!platform::plainMode()) toolkit::endLine();
    toolkit::endLine();

    lastLine = work;
    commandLine = normalised(work);
    if (containsBadLanguage(commandLine)) {
        answerBadLanguage();
        return;
    }
    lineAccepted = true;
}

void resetCommandLine() { lastLine.clear(); }

}  // namespace bm::parser
