#include <string_view>

#include "platform/headless/headless.hpp"
#include "tests/fuzz/fuzz_game.hpp"
#include "tests/fuzz/fuzz_targets.hpp"

namespace bm::fuzz {

namespace {

// The player types each key only when the game waits for one, so a beep has
// nothing typed ahead to throw away.
class OneKeyAtATime : public platform::HeadlessBackend {
public:
    OneKeyAtATime() : HeadlessBackend(false) {}
    bool keyWaiting() override { return false; }
};

std::filesystem::path worldFor(int choice) {
    const auto& fixtures = fixtureWorlds();
    if (choice == 0 || fixtures.empty()) return gameWorld();
    return fixtures[static_cast<std::size_t>(choice - 1) % fixtures.size()];
}

}  // namespace

int fuzzTurns(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool keys = (data[0] & 1) != 0;
    const int world = (data[0] >> 1) & 7;
    const bool typedAhead = (data[0] & 16) != 0;
    const uint32_t seed = data[0] >> 5;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    platform::HeadlessBackend lines(true);
    platform::HeadlessBackend keysTypedAhead(false);
    OneKeyAtATime keysOneByOne;
    platform::HeadlessBackend& backend = !keys ? lines : typedAhead ? keysTypedAhead : keysOneByOne;
    setUpRun(backend, scratchDirectory("turns", worldFor(world)), seed, true);
    // The title screen's Enter, so every input starts at the prompt.
    if (keys) {
        backend.pushKey(13);
        for (char c : input)
            backend.pushKey(static_cast<uint8_t>(c));
    } else {
        backend.pushLine("");
        for (const std::string& line : splitLines(input))
            backend.pushLine(line);
    }
    playRun();
    return 0;
}

}  // namespace bm::fuzz
