// Which of the world's texts the transcript tests show a player: every room
// description, object description and numbered text of the game's own world
// that no transcript of that world prints must be named in unprinted.txt with
// the reason why, and nothing named there may be printed by one after all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "platform/cp437.hpp"
#include "platform/headless/headless.hpp"
#include "platform/platform.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = BM_SOURCE_DIR;
const fs::path BUILD = BM_BINARY_DIR;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool playsTheGamesWorld(const fs::path& input) {
    std::ifstream in(input);
    for (std::string line; std::getline(in, line) && line.starts_with("#");) {
        if (line.find("world:") != std::string::npos) return line.find("world: game") != std::string::npos;
    }
    return false;
}

// Everything the transcripts of the game's own world print.
std::string printedByTranscripts() {
    std::string all;
    for (const char* folder : {"tests/transcripts", "tests/walkthrough"}) {
        for (const auto& entry : fs::directory_iterator(SOURCE / folder)) {
            const fs::path& input = entry.path();
            if (input.extension() != ".in" || !playsTheGamesWorld(input)) continue;
            all += readFile(fs::path(input).replace_extension(".out"));
        }
    }
    return all;
}

// The names in unprinted.txt: one "what: why" a line; # starts a comment.
std::map<std::string, std::string> namedUnprinted() {
    std::map<std::string, std::string> named;
    std::ifstream in(SOURCE / "tests/walkthrough/unprinted.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        named[line.substr(0, colon)] = colon == std::string::npos ? "" : line.substr(colon + 1);
    }
    return named;
}

// Code page 437 as plain mode prints it, line by line.
std::string asPrinted(const std::string& cp437) {
    std::string out;
    std::istringstream lines(cp437);
    for (std::string line; std::getline(lines, line);)
        out += platform::cp437ToUtf8(line) + "\n";
    return out;
}

class Texts {
public:
    Texts() {
        platform::install(backend_);
        std::string error;
        const std::optional<world::WorldImage> world = world::readImageFile(BUILD / "gamefile.dat", error);
        if (!world) throw std::runtime_error("gamefile.dat: " + error);
        world_ = *world;
        core::openTextFile(BUILD / "gametext.dat");
    }

    // Every record that points at a block, by a name such as "room 12",
    // with the block as the game prints it in plain mode.
    std::map<std::string, std::string> blocks() {
        std::map<std::string, std::string> all;
        for (int r = 1; r <= world::ROOM_COUNT; ++r)
            add(all, "room " + std::to_string(r), world_.rooms[r].textLine);
        for (int o = 0; o < world::OBJECT_COUNT; ++o)
            add(all, "object " + std::to_string(o), world_.objects[o].descriptionLine);
        for (int k = 1; k <= world::TEXT_ENTRIES; ++k)
            add(all, "text " + std::to_string(k), world_.textIndex.textLine[k]);
        return all;
    }

private:
    void add(std::map<std::string, std::string>& all, const std::string& name, int32_t line) {
        if (line < 1) return;  // no block of its own
        backend_.clearText();
        core::printTextBlock(line);
        all[name] = asPrinted(backend_.lines());
    }

    platform::HeadlessBackend backend_{true};
    world::WorldImage world_;
};

TEST(WorldTexts, EveryTextNoTranscriptPrintsIsNamedWithItsReason) {
    ASSERT_TRUE(fs::exists(BUILD / "gamefile.dat")) << "build the world first";
    const std::string printed = printedByTranscripts();
    const std::map<std::string, std::string> named = namedUnprinted();
    Texts texts;
    std::vector<std::string> unnamed, printedAfterAll;
    std::set<std::string> known;
    for (const auto& [name, block] : texts.blocks()) {
        known.insert(name);
        const bool shown = printed.find(block) != std::string::npos;
        if (!shown && !named.contains(name)) unnamed.push_back(name);
        if (shown && named.contains(name)) printedAfterAll.push_back(name);
    }
    for (const std::string& name : unnamed)
        ADD_FAILURE() << name << " is printed by no transcript; reach it or give the reason in unprinted.txt";
    for (const std::string& name : printedAfterAll)
        ADD_FAILURE() << name << " is printed after all; take it out of unprinted.txt";
    for (const auto& [name, why] : named) {
        if (!known.contains(name)) ADD_FAILURE() << name << " in unprinted.txt has no block in the world";
        if (why.find_first_not_of(' ') == std::string::npos) ADD_FAILURE() << name << " needs a reason";
    }
}

}  // namespace
}  // namespace bm
