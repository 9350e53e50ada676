/*
 * Cuts the raw bytes into lines, still shifted, and looks them up by number, decoding only on
 * request.
 */
#include "tools/worldc/text_file.hpp"

#include "world/text_file.hpp"

namespace bm::worldc {

std::vector<std::string> splitTextFile(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    for (; i < bytes.size() && bytes[i] != 26; ++i) {
        if (bytes[i] != '\r') {
            line.push_back(bytes[i]);
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    // A last line without its CR counts only when it has characters: "a\r" gives one line, not
    // two.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string TextLines::decoded(int line) const {
    return line > count() ? std::string() : world::decodeTextLine(stored(line));
}

int TextLines::blockLength(int line) const {
    // Stops past the last line at the latest, where empty() is true.
    int n = 0;
    while (!empty(line + n))
        ++n;
    return n;
}

}  // namespace bm::worldc
