/*
 * Prints blocks of the game's text file, either from a given line or by entry number through the
 * shared text index. Each print reads its block from the file, and a failed read ends the run.
 */
#include "core/text_blocks.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/data_files.hpp"
#include "core/state.hpp"
#include "toolkit/windows.hpp"
#include "world/text_file.hpp"

namespace bm::core {

namespace {

std::string textFile = "gametext.dat";

std::vector<std::string> readBlock(int32_t first) {
    std::vector<std::string> lines;
    if (const std::string error = world::readTextBlock(textFile, first, lines); !error.empty())
        dataFileFailure(textFile, error);
    return lines;
}

}  // namespace

void openTextFile(const std::string& path) {
    textFile = path;
    // The result is dropped; reading the first block makes an unusable file stop the run now
    // instead of at the first text.
    readBlock(1);
}

void printTextBlock(int32_t line) {
    for (const std::string& text : readBlock(std::max(line, 1))) {
        toolkit::write(text);
        toolkit::endLine();
    }
}

void printTextEntry(int k) {
    // Entry numbers outside the index print nothing.
    if (k >= 1 && k <= world::TEXT_ENTRIES) printTextBlock(textIndex.textLine[k]);
}

}  // namespace bm::core
