/*
 * Forwards text and line ends unchanged to the screen that platform::screen() returns.
 */
#include "platform/screen.hpp"
#include "ui/windows.hpp"

namespace bm::ui {

void write(std::string_view text) { platform::screen().write(text); }

void writeLine(std::string_view text) {
    write(text);
    endLine();
}

void endLine() { platform::screen().newLine(); }

}  // namespace bm::ui
