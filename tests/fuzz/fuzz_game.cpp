/*
 * Gives the fuzz targets a private disk, a known starting state and a checked game loop. A target
 * first calls scratchDirectory, which fills a folder under one named after the process id, then
 * setUpRun, which resets state shared across the process and points the game at that folder, and
 * then playRun or playOn. Both leave through the exception platform::RunEnded, whose status
 * becomes their return value, while checkTurn aborts the process after a turn that breaks a rule.
 */
#include "tests/fuzz/fuzz_game.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "core/data_files.hpp"
#include "core/state.hpp"
#include "game/register.hpp"
#include "game/turn_loop.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/save_file.hpp"

namespace bm::fuzz {

namespace {

// Removed again when the process ends normally.
class ProcessDirectory {
public:
    // Only computes the path; scratchDirectory creates the folder on disk when it is first needed.
    ProcessDirectory()
        : path_(std::filesystem::temp_directory_path() / ("bm-fuzz-" + std::to_string(::getpid()))) {}
    ~ProcessDirectory() {
        // The error_code overload reports failure without throwing, since an exception leaving a
        // destructor would terminate the process.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    // A copy would delete the same folder when it is destroyed, while the original still uses it.
    ProcessDirectory(const ProcessDirectory&) = delete;
    ProcessDirectory& operator=(const ProcessDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& processDirectory() {
    // Built on the first call and destroyed at normal exit, so all inputs of one process share the
    // folder.
    static const ProcessDirectory dir;
    return dir.path();
}

void registerEverything() {
    // Many inputs run in one process, but the handlers are registered just once.
    static bool done = false;
    if (done) return;
    game::registerSubsystems();
    done = true;
}

}  // namespace

// BM_FUZZ_DATA names a copy of the worlds (scripts/fuzz makes one), so a
// rebuild of the worlds cannot change them under a long run.
std::filesystem::path dataCopy() {
    const char* copy = std::getenv("BM_FUZZ_DATA");
    return copy != nullptr ? copy : "";
}

std::filesystem::path gameWorld() { return dataCopy().empty() ? BM_BINARY_DIR : dataCopy(); }

std::filesystem::path gameSourceDirectory() {
    return dataCopy().empty() ? std::filesystem::path(BM_SOURCE_DIR) / "data" : dataCopy() / "source";
}

const std::vector<std::filesystem::path>& fixtureWorlds() {
    static const std::vector<std::filesystem::path> worlds = [] {
        const std::filesystem::path dir = dataCopy().empty() ? BM_FIXTURES_DIR : dataCopy() / "fixtures";
        std::vector<std::filesystem::path> found;
        // With an error_code a folder that cannot be opened yields an empty range, so the list is
        // empty and callers must allow for that.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
            if (std::filesystem::exists(entry.path() / "gamefile.dat")) found.push_back(entry.path());
        }
        // Directory order is unspecified; sorting keeps a world number in an input tied to the
        // same fixture.
        std::sort(found.begin(), found.end());
        return found;
    }();
    return worlds;
}

std::filesystem::path scratchDirectory(const std::string& name, const std::filesystem::path& world) {
    const std::filesystem::path dir = processDirectory() / name;
    std::filesystem::create_directories(dir);
    for (const char* file : {"gamefile.dat", "gametext.dat"}) {
        std::filesystem::copy_file(world / file, dir / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::error_code error;
    // An earlier input may have saved a game here. A file that is not there is no error.
    std::filesystem::remove(dir / "savegame.dat", error);
    return dir;
}

void writeFile(const std::filesystem::path& path, Bytes bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    writeFile(path, Bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further newline, find returns npos and min cuts it to the text's end. "a\nb"
        // gives "a", then "b" from index 2, and start becomes 4, which ends the loop. "a\n" gives
        // just "a", with no empty line after it.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void setUpRun(platform::Backend& backend, const std::filesystem::path& dir, uint32_t seed, bool events) {
    platform::screen().reset();
    platform::install(backend);
    platform::installSilentSpeaker();
    platform::setFast(true);
    platform::seedRandom(seed);
    core::setGameDirectory(dir.string());
    world::setSaveFiles(nullptr);
    registerEverything();
    game::setEventsEnabled(events);
    // What a fresh process starts with, so one input plays the same alone or
    // after thousands of others.
    core::commandOk = false;
    core::hutWarnings = 0;
}

int playRun() {
    try {
        // Inside the try because the run may already end here, before the first turn.
        game::startRun();
        game::startGame();
    } catch (const platform::RunEnded& end) {
        return end.status;
    }
    return playOn();
}

int playOn() {
    try {
        for (;;) {
            game::playTurn();
            // Checked before a restart, so the state left by a game's last turn is tested and not
            // that of the new game.
            checkTurn();
            if (core::stopGame) game::startGame();
        }
    } catch (const platform::RunEnded& end) {
        return end.status;
    }
}

void checkTurn() {
    using namespace core;
    using namespace world;
    bool sound = currentRoom >= 1 && currentRoom <= ROOM_COUNT && matchTurns >= 0 && dogCalmTurns >= 0 &&
                 hutWarnings >= 0;
    for (const GameObject& o : objects)
        sound = sound && o.location >= -(OBJECT_COUNT - 1);
    const platform::Screen& s = platform::screen();
    sound = sound && s.whereX() >= 1 && s.whereX() <= s.window().width() && s.whereY() >= 1 &&
            s.whereY() <= s.window().height();
    // Between turns no pop-up waits to be closed and the text stream is on.
    sound = sound && !toolkit::popupPending && !s.muted();
    // An abort, unlike assert, also works in builds with NDEBUG, and libFuzzer records the input
    // that caused it.
    if (!sound) std::abort();
}

}  // namespace bm::fuzz
