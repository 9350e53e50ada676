#include "tests/robustness/saves.hpp"

#include <fstream>
#include <iterator>

#include "core/state.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::robustness {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::filesystem::path saveFile(testing::GameHarness& game) { return game.directory() / "savegame.dat"; }

std::string snapshot() {
    using namespace core;
    using namespace world;
    const ImageBytes image = encodeWorld(currentWorld());
    std::string s(image.begin(), image.end());
    for (int n : {int{currentRoom}, int{safeCombination}, int{matchTurns}, int{dogCalmTurns},
                  int{hutWarnings}, int{underAttack}, int{describeRoom}})
        s += "|" + std::to_string(n);
    return s;
}

}  // namespace bm::robustness
