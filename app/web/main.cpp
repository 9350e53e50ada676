// brindlemoor in the web browser: the game on the page's screen, its data
// files packed with the program in /game, the save kept in the browser.
#include <optional>

#include "core/data_files.hpp"
#include "game/register.hpp"
#include "game/turn_loop.hpp"
#include "platform/platform.hpp"
#include "platform/web/web.hpp"

int main() {
    using namespace bm;
    platform::WebBackend backend;
    platform::WebSpeaker speaker;
    platform::install(backend);
    platform::installSpeaker(speaker);
    core::setGameDirectory("/game");
    platform::loadStoredFile(core::gameFile("savegame.dat"));
    try {
        platform::seedRandom(std::nullopt);
        game::registerSubsystems();
        game::startRun();
        game::runGames();
    } catch (const platform::RunEnded& e) {
        backend.flush();
        platform::runEnded(e.status, e.what());
    }
    return 0;
}
