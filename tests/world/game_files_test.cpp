// The names of the game's files, as its messages print them.
#include <gtest/gtest.h>

#include "core/data_files.hpp"
#include "core/state.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::core {
namespace {

using world::ImageBytes;
using world::WorldImage;

TEST(GameFiles, ADirectoryAndANameMakeOnePath) {
    struct Case {
        const char* dir;
        const char* joined;
    };
    const Case cases[] = {
        {"", "gamefile.dat"},
        {".", "./gamefile.dat"},
        {"./", "./gamefile.dat"},
        {"/", "/gamefile.dat"},
        {"game", "game/gamefile.dat"},
        {"/opt/game/", "/opt/game/gamefile.dat"},
        {"/opt/game//", "/opt/game//gamefile.dat"},  // kept as given, as is a double slash inside
        {"a//b", "a//b/gamefile.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joinPath(c.dir, "gamefile.dat"), c.joined) << '"' << c.dir << '"';
        setGameDirectory(c.dir);
        EXPECT_EQ(gameFile("gamefile.dat"), c.joined) << '"' << c.dir << '"';
    }
    setGameDirectory("");
}

}  // namespace
}  // namespace bm::core
