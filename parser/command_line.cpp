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

// F3 brings back the last line. The field is redrawn with it, so that nothing
// is left on the screen of a longer line that was being typed (plain mode
// prints the recalled line after the prompt instead). Returns the key as the
// editor's loop takes it: a key whose action ends the line counts as Enter.
uint8_t actOnExitKey(uint8_t key, std::string& work, toolkit::ScreenPos field) {
    if (key == toolkit::KEY_F3) {
        work = lastLine;
        if (!platform::plainMode()) toolkit::redrawField(work, FIELD_COLUMNS, field);
        return key;
    }
    const KeyAction action = functionKeys[key];
    return action != nullptr && action(work) == KeyOutcome::endLine ? toolkit::KEY_ENTER : key;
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

bool readCommandLine(std::string_view prompt) {
    platform::commandPrompt();
    const std::string shown = shownPrompt(prompt);
    toolkit::endLine();
    toolkit::write(platform::plainMode() ? shown + ' '
                                         : shown);  // plain mode: with the editor's blank column
    const auto field = static_cast<toolkit::ScreenPos>(static_cast<int>(shown.size()) * 100 + 121);
    std::string work = " ";
    toolkit::EditKeys how;
    uint8_t key = 0;
    do {
        how.cancel = keysWithActions;
        how.accept.set(toolkit::KEY_F3, !lastLine.empty());
        key = actOnExitKey(toolkit::editLine(work, toolkit::printableKeys, field, FIELD_COLUMNS, how), work,
                           field);
        how.cursorAtEnd = key == toolkit::KEY_F3;  // behind the recalled text
        if (platform::plainMode() && key != toolkit::KEY_ENTER)
            promptAgain(shown, key == toolkit::KEY_F3 ? std::string_view(work) : std::string_view());
    } while (key != toolkit::KEY_ENTER);
    // In plain mode the editor has already ended the line that Enter ended.
    if (!platform::plainMode()) toolkit::endLine();
    toolkit::endLine();

    lastLine = work;
    commandLine = normalised(work);
    if (containsBadLanguage(commandLine)) {
        answerBadLanguage();
        return false;
    }
    return true;
}

}  // namespace bm::parser
