/*
 * Sets up a throwaway game in a fresh directory, feeds it typed lines and hands back what it
 * prints. Both constructors put the two data files in place and then call startUp, which installs
 * the devices, registers the handlers and passes the title screen. command and play queue lines in
 * the back end, run the game's own code on them and catch platform::RunEnded, the exception that
 * ends a run. The world and the installed devices are shared by the whole process, so harnesses
 * should not be used side by side in one process.
 */
#include "tests/support/game_harness.hpp"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "core/data_files.hpp"
#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/register.hpp"
#include "game/turn_loop.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "world/ids.hpp"
#include "world/save_file.hpp"
#include "world/text_file.hpp"
#include "world/vocabulary.hpp"

namespace bm::testing {

namespace {

constexpr int ROOM_BLOCKS = world::ROOM_COUNT;
constexpr int ENTRY_BLOCKS = world::TEXT_ENTRIES;

// Installed when a harness goes, so no one plays tones into a dead recorder.
ToneRecorder afterwards;

// Block j (from 1) of the blank text file: one line and its empty line.
int32_t blockLine(int j) { return 2 * j - 1; }

// The process id keeps test processes running side by side apart, and the counter keeps the
// harnesses of one process apart.
std::filesystem::path freshDirectory() {
    static int count = 0;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("bm-game-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    // A process that was killed may have left a directory under the same id; its old files must
    // not show up in this game.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void storeLine(std::string& file, const std::string& text) {
    // Every character is shifted by TEXT_OFFSET, while the line end is stored as it is. The sum is
    // cut to one byte.
    for (char c : text)
        file.push_back(static_cast<char>(static_cast<uint8_t>(c) + world::TEXT_OFFSET));
    file += "\r\n";
}

// The output of one command without the editor's prompt line before it. The
// headless back end does not echo, so the editor's line end closes the prompt
// line as the terminal's echo of Enter would.
std::string afterPrompt(const std::string& text) {
    // Whatever precedes the prompt goes too: "Your Command? \nDark.\n" becomes "Dark.\n". Text
    // without a prompt is returned whole, and a prompt line that never ends gives an empty string.
    const std::size_t prompt = text.find("Your Command?");
    if (prompt == std::string::npos) return text;
    const std::size_t end = text.find('\n', prompt);
    return end == std::string::npos ? std::string() : text.substr(end + 1);
}

}  // namespace

int32_t GameHarness::roomTextLine(int room) { return blockLine(room); }
int32_t GameHarness::entryTextLine(int k) { return blockLine(ROOM_BLOCKS + k); }
int32_t GameHarness::objectTextLine(int object) { return blockLine(ROOM_BLOCKS + ENTRY_BLOCKS + object + 1); }

world::WorldImage GameHarness::blankWorld() {
    world::WorldImage world;
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        world.rooms[r].name.assign("Room " + std::to_string(r));
        world.rooms[r].textLine = roomTextLine(r);
    }
    for (int k = 1; k <= world::TEXT_ENTRIES; ++k)
        world.textIndex.textLine[k] = entryTextLine(k);
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        world.objects[i].location = world::LOC_GONE;
        world.objects[i].descriptionLine = objectTextLine(i);
    }
    // Comes after the loop, which has put every object, the player included, at LOC_GONE.
    world.objects[world::obj::PLAYER].location = 1;
    world.objects[world::obj::PLAYER].weight = 999;
    return world;
}

std::string GameHarness::blankText() {
    std::string file;
    auto block = [&file](const std::string& text) {
        storeLine(file, text);
        file += "\r\n";
    };
    // Rooms, then entries, then objects: the line numbers that blankWorld stores are computed for
    // this order, so changing it would give rooms and objects each other's texts.
    for (int r = 1; r <= world::ROOM_COUNT; ++r)
        block("Room " + std::to_string(r) + " description.");
    for (int k = 1; k <= world::TEXT_ENTRIES; ++k)
        block("Text " + std::to_string(k) + ".");
    for (int i = 0; i < world::OBJECT_COUNT; ++i)
        block("Object " + std::to_string(i) + " description.");
    return file;
}

GameHarness::GameHarness(uint32_t seed) : dir_(freshDirectory()) {
    const world::ImageBytes image = world::encodeWorld(blankWorld());
    writeFile(dir_ / "gamefile.dat", std::string(image.begin(), image.end()));
    writeFile(dir_ / "gametext.dat", blankText());
    startUp(seed);
}

GameHarness::GameHarness(const std::filesystem::path& worldDir, uint32_t seed) : dir_(freshDirectory()) {
    for (const char* name : {"gamefile.dat", "gametext.dat"})
        std::filesystem::copy_file(worldDir / name, dir_ / name);
    startUp(seed);
}

void GameHarness::startUp(uint32_t seed) {
    platform::screen().reset();
    platform::install(backend_);
    platform::installSpeaker(speaker_);
    platform::setFast(true);
    platform::seedRandom(seed);
    core::setGameDirectory(dir_.string());
    world::setSaveFiles(nullptr);

    game::registerSubsystems();
    game::setEventsEnabled(false);

    // A fresh run: nothing before the first command was understood.
    core::commandOk = false;
    core::hutWarnings = 0;
    game::startRun();
    // The Enter that the title screen waits for; it must be queued before startGame reads it.
    backend_.pushLine("");
    game::startGame();
    // Drops the text and tones of the start, so a test sees only what it caused itself.
    backend_.clearText();
    speaker_.steps.clear();
}

GameHarness::~GameHarness() {
    world::setSaveFiles(nullptr);
    platform::installSpeaker(afterwards);
    std::error_code error;
    // The overload with an error code does not throw on a file system error, which would end the
    // process if it left a destructor.
    std::filesystem::remove_all(dir_, error);
}

// at() throws for a number outside the table instead of touching other memory.
world::Room& GameHarness::room(int n) { return core::rooms.at(n); }

world::GameObject& GameHarness::object(int n) { return core::objects.at(n); }

world::GameObject& GameHarness::place(int n, std::string name, int16_t location) {
    world::GameObject& o = object(n);
    o.name.assign(name);
    o.location = location;
    rebuildVocabulary();
    return o;
}

void GameHarness::rebuildVocabulary() { parser::buildVocabulary(); }

void GameHarness::events(bool on) { game::setEventsEnabled(on); }

std::string GameHarness::command(const std::string& line, const std::vector<std::string>& replies) {
    backend_.clearText();
    backend_.pushLine(line);
    // The replies are queued before the command runs, because it reads them while it is still
    // running.
    for (const std::string& reply : replies)
        backend_.pushLine(reply);
    // Forgets the end of an earlier run, so runEnded() speaks of this call alone.
    ended_.reset();
    try {
        // When the editor returns false, nothing is parsed or dispatched, and the result is only
        // what the editor itself printed.
        if (parser::readCommandLine("Your Command?")) {
            parser::parseVerb();
            game::dispatchCommand();
        }
    } catch (const platform::RunEnded& end) {
        ended_ = end.status;
    }
    return afterPrompt(backend_.lines());
}

std::string GameHarness::play(const std::vector<std::string>& lines) {
    backend_.clearText();
    for (const std::string& line : lines)
        backend_.pushLine(line);
    ended_.reset();
    try {
        // The loop has no exit of its own: it ends when RunEnded is thrown, by a quit or because
        // the queued lines have run out.
        for (;;) {
            game::playTurn();
            if (core::stopGame) game::startGame();
        }
    } catch (const platform::RunEnded& end) {
        ended_ = end.status;
    }
    return backend_.lines();
}

}  // namespace bm::testing
