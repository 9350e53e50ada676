/*
 * Restores the input as a saved game inside a running game and compares the result with a model
 * computed apart from it. usableSave decides whether the file should load; if so, the state must
 * equal restored(), and if not, it must equal the snapshot taken before. Play then goes on from
 * whatever state resulted, with checkTurn after each turn.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include "core/state.hpp"
#include "game/turn_loop.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "platform/headless/headless.hpp"
#include "tests/fuzz/fuzz_game.hpp"
#include "tests/fuzz/fuzz_targets.hpp"
#include "tests/fuzz/probe_script.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::fuzz {

namespace {

// Everything a restore may change.
struct Snapshot {
    world::ImageBytes world;
    int16_t room;
    int16_t combination;
    bool operator==(const Snapshot&) const = default;
};

// Comparing the encoded world covers everything the image holds in one step; the room and the
// combination are kept beside it.
Snapshot snapshot() {
    return {world::encodeWorld(core::currentWorld()), core::currentRoom, core::safeCombination};
}

// What the game must hold after restoring `save`: its rooms and objects, the
// text index it already had, the saved room not yet visited.
Snapshot restored(world::WorldImage save) {
    // The index belongs to the text file in use, so the one in the save must not replace it.
    save.textIndex = core::textIndex;
    const int16_t room = save.objects[world::obj::PLAYER].location;
    save.rooms[room].visited = 0;
    return {world::encodeWorld(save), room, save.objects[world::obj::PLAYER].size};
}

std::optional<world::WorldImage> usableSave(Bytes file) {
    // Must come first, as first<N>() requires at least N elements. A longer file is accepted and
    // only its front decoded.
    if (file.size() < world::WORLD_IMAGE_SIZE) return std::nullopt;
    world::WorldImage save = world::decodeWorld(file.first<world::WORLD_IMAGE_SIZE>());
    if (world::findOutOfRange(save)) return std::nullopt;
    return save;
}

bool says(const std::string& output, const char* text) { return output.find(text) != std::string::npos; }

// The restore verb, answered with y, and what it printed.
std::string restoreVerb(platform::HeadlessBackend& backend) {
    // Drops earlier output, so the messages searched for can come only from this restore.
    backend.clearText();
    backend.pushLine("restore");
    backend.pushLine("y");
    parser::readCommandLine("Your Command?");
    parser::parseVerb();
    game::dispatchCommand();
    return backend.lines();
}

}  // namespace

int fuzzRestore(const uint8_t* data, std::size_t size) {
    const Bytes file(data, size);
    const std::filesystem::path dir = scratchDirectory("restore", gameWorld());
    // Must follow scratchDirectory, which removes any savegame.dat.
    writeFile(dir / "savegame.dat", file);

    platform::HeadlessBackend backend(true);
    setUpRun(backend, dir, 1, true);
    backend.pushLine("");
    game::startRun();
    game::startGame();

    const std::optional<world::WorldImage> save = usableSave(file);
    const Snapshot before = snapshot();
    const std::string said = restoreVerb(backend);
    if (save) {
        if (!says(said, "Game restored successfully") || !(snapshot() == restored(*save))) std::abort();
    } else if (!says(said, "The saved game is damaged") || !(snapshot() == before)) {
        std::abort();
    }

    if (size > world::WORLD_IMAGE_SIZE) {
        const std::string_view tail(reinterpret_cast<const char*>(data) + world::WORLD_IMAGE_SIZE,
                                    size - world::WORLD_IMAGE_SIZE);
        for (const std::string& line : splitLines(tail))
            backend.pushLine(line);
    }
    // Built after the restore, so the objects at hand are those of the world now in play.
    for (const std::string& line : probeScript(core::currentWorld()))
        backend.pushLine(line);
    // Ends with a round trip: the state reached by play is saved and read back.
    for (const char* line : {"save", "y", "restore", "y", "look"})
        backend.pushLine(line);
    // Not playRun, since the run and the game were already started above.
    playOn();
    return 0;
}

}  // namespace bm::fuzz
