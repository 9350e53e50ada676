#include <cstdlib>
#include <optional>
#include <string>

#include "core/turn_loop.hpp"
#include "core/world.hpp"
#include "parser/parser.hpp"
#include "platform/headless/headless.hpp"
#include "tests/fuzz/fuzz_game.hpp"
#include "tests/fuzz/fuzz_targets.hpp"
#include "tests/fuzz/probe_script.hpp"
#include "ui/command_line.hpp"

namespace bm::fuzz {

namespace {

// Everything a restore may change.
struct Snapshot {
    core::ImageBytes world;
    int16_t room;
    int16_t combination;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
    return {core::encodeWorld(core::currentWorld()), core::currentRoom, core::safeCombination};
}

// What the game must hold after restoring `save`: its rooms and objects, the
// text index it already had, the saved room not yet visited.
Snapshot restored(core::WorldImage save) {
    save.textIndex = core::textIndex;
    const int16_t room = save.objects[core::obj::PLAYER].location;
    save.rooms[room].visited = 0;
    return {core::encodeWorld(save), room, save.objects[core::obj::PLAYER].size};
}

std::optional<core::WorldImage> usableSave(Bytes file) {
    if (file.size() < core::WORLD_IMAGE_SIZE) return std::nullopt;
    core::WorldImage save = core::decodeWorld(file.first<core::WORLD_IMAGE_SIZE>());
    if (core::findOutOfRange(save)) return std::nullopt;
    return save;
}

bool says(const std::string& output, const char* text) { return output.find(text) != std::string::npos; }

// The restore verb, answered with y, and what it printed.
std::string restoreVerb(platform::HeadlessBackend& backend) {
    backend.clearText();
    backend.pushLine("restore");
    backend.pushLine("y");
    ui::readCommandLine("Your Command?");
    parser::parseVerb();
    core::dispatchCommand();
    return backend.lines();
}

}  // namespace

int fuzzRestore(const uint8_t* data, std::size_t size) {
    const Bytes file(data, size);
    const std::filesystem::path dir = scratchDirectory("restore", gameWorld());
    writeFile(dir / "savegame.dat", file);

    platform::HeadlessBackend backend(true);
    setUpRun(backend, dir, 1, true);
    backend.pushLine("");
    core::startRun();
    core::startGame();

    const std::optional<core::WorldImage> save = usableSave(file);
    const Snapshot before = snapshot();
    const std::string said = restoreVerb(backend);
    if (save) {
        if (!says(said, "Game restored successfully") || !(snapshot() == restored(*save))) std::abort();
    } else if (!says(said, "The saved game is damaged") || !(snapshot() == before)) {
        std::abort();
    }

    if (size > core::WORLD_IMAGE_SIZE) {
        const std::string_view tail(reinterpret_cast<const char*>(data) + core::WORLD_IMAGE_SIZE,
                                    size - core::WORLD_IMAGE_SIZE);
        for (const std::string& line : splitLines(tail))
            backend.pushLine(line);
    }
    for (const std::string& line : probeScript(core::currentWorld()))
        backend.pushLine(line);
    for (const char* line : {"save", "y", "restore", "y", "look"})
        backend.pushLine(line);
    playOn();
    return 0;
}

}  // namespace bm::fuzz
