/*
 * Sends the toolkit's plain text and line ends on to the platform's screen object.
 */
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"

namespace bm::toolkit {

void write(std::string_view text) { platform::screen().write(text); }

void writeLine(std::string_view text) {
    write(text);
    endLine();
}

void endLine() { platform::screen().newLine(); }

}  // namespace bm::toolkit
