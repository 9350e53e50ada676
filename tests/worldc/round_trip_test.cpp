/*
 * Checks that dumping loses nothing: a built world is written to data files, dumped to YAML, read
 * and built again, and the two pairs of files must match byte for byte. expectRoundTrip() is that
 * path, and the tests feed it a hand-made awkward world, random bytes and the world source in
 * data/. The last test leaves the round trip aside and runs the checks over the world in data/.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/world/temp_dir.hpp"
#include "tools/worldc/build.hpp"
#include "tools/worldc/checks.hpp"
#include "tools/worldc/dump.hpp"
#include "tools/worldc/source.hpp"
#include "world/ids.hpp"

namespace bm::worldc {
namespace {

namespace fs = std::filesystem;

class RoundTrip : public ::testing::Test {
protected:
    static std::string contents(const fs::path& p) {
        // Binary mode keeps CR LF pairs and odd bytes as they are on disk, so the comparison sees
        // the real contents on any platform.
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Dumps the built files, builds the dump and compares both files byte for byte.
    void expectRoundTrip(const BuiltWorld& built) {
        writeDataFiles(built, dir_ / "first");
        std::ostringstream dump;
        dumpFile((dir_ / "first/gamefile.dat").string(), (dir_ / "first/gametext.dat").string(), dump);
        // The unnamed stream is closed at the end of this statement, so the dump is complete on
        // disk before readSource opens it.
        std::ofstream(dir_ / "dump.yaml") << dump.str();
        try {
            writeDataFiles(buildWorld(readSource(dir_ / "dump.yaml")), dir_ / "second");
        } catch (const SourceError& e) {
            // A SourceError here means the dump wrote YAML that the reader refuses, so the dump is
            // printed beside the message. FAIL leaves just this function; a caller that loops goes
            // on with its next round.
            FAIL() << e.what() << "\n" << dump.str();
        }
        EXPECT_EQ(contents(dir_ / "first/gamefile.dat"), contents(dir_ / "second/gamefile.dat"))
            << dump.str();
        EXPECT_EQ(contents(dir_ / "first/gametext.dat"), contents(dir_ / "second/gametext.dat"))
            << dump.str();
    }

    bm::testing::TempDir temp_;
    // Refers to the path inside temp_, so it has to be declared after it: members are initialised
    // in the order of declaration.
    const fs::path& dir_ = temp_.path();
};

TEST_F(RoundTrip, OddBytesAndAwkwardTextsComeBack) {
    WorldSource s;
    world::WorldImage& w = s.world;
    w.rooms[3].name.assign("Hall \"north\" \\ \x94");  // ö
    w.rooms[3].name.bytes[200] = 0x5A;                 // behind the name's end
    // Neither 0 nor 1, so a dump that knew just true and false would lose it.
    w.rooms[3].dark = 2;
    w.rooms[3].exits[world::NORTHWEST] = -32768;
    w.objects[0].location = 3;
    w.objects[0].size = 417;  // a save file's combination
    // The explicit length of 3 keeps the zero byte; built from the bare literal the name would end
    // after "a".
    w.objects[4].name.assign(std::string("a\0b", 3));
    w.objects[4].reserved1 = {1, 2};
    w.objects[4].reserved2 = {0xFF, 0};
    w.objects[4].location = -150;
    // 0 and 151 are the two ends of the range that a source's fits list accepts.
    w.objects[4].setFits(0);
    w.objects[4].setFits(151);
    w.objects[7].name.bytes[0] = 200;
    w.objects[8].location = 999;
    w.objects[9].location = world::LOC_CARRIED;
    w.rooms[3].visited = 1;
    s.roomText[3].text = Block{"Plain line.", " ", "Another."};
    // Spaces at the start and end of a line are what YAML's plain and block forms easily drop or
    // misread, so the dump has to protect them.
    s.objectText[0].text = Block{"  Indented first.", "trailing  "};
    s.objectText[4].text = Block{"tab\there \xff", "and ends with", " "};
    s.objectText[5].line = 1;  // shares room 3's block
    s.entryText[9].text = Block{std::string(300, 'x')};
    s.entryText[12].line = 2;  // inside a block
    s.looseText.push_back(TextRef{40, Block{"Nobody points here."}, {}});
    s.textLineCount = 60;
    expectRoundTrip(buildWorld(s));
}

// Any image and any text file of CR LF lines, whatever bytes they hold.
TEST_F(RoundTrip, RandomImagesAndTextsComeBack) {
    // A fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        world::ImageBytes image{};
        for (uint8_t& b : image)
            b = static_cast<uint8_t>(round % 2 == 1 || random() % 8 == 0 ? random() : 0);
        std::string text;
        for (int line = static_cast<int>(random() % 40); line > 0; --line) {
            for (int n = static_cast<int>(random() % 6); n > 0; --n) {
                const auto stored = static_cast<char>(random());
                // A CR would blur where a line ends, and 26 is the old DOS end-of-file mark.
                // Skipped characters are not drawn again, so a line may come out shorter than n or
                // empty.
                if (stored != '\r' && stored != 26) text.push_back(stored);
            }
            text += "\r\n";
        }
        BuiltWorld built;
        // The image is decoded straight into a world, bypassing readSource and buildWorld, so it
        // can hold values that no source would be written with.
        built.world = world::decodeWorld(image);
        built.text = text;
        expectRoundTrip(built);
    }
}

TEST_F(RoundTrip, TheGamesOwnWorldComesBack) {
    const fs::path data = fs::path(BM_SOURCE_DIR) / "data";
    bool any = false;
    for (const auto& entry : fs::directory_iterator(data))
        any = any || entry.path().extension() == ".yaml";
    if (!any) GTEST_SKIP() << "data/ has no world source yet";
    expectRoundTrip(buildWorld(readSource(data)));
}

TEST(GameWorld, PassesEveryCheck) {
    const fs::path data = fs::path(BM_SOURCE_DIR) / "data";
    bool any = false;
    for (const auto& entry : fs::directory_iterator(data))
        any = any || entry.path().extension() == ".yaml";
    if (!any) GTEST_SKIP() << "data/ has no world source yet";
    const BuiltWorld built = buildWorld(readSource(data));
    const Findings findings = checkWorld(built.world, TextLines(splitTextFile(built.text)));
    for (const Finding& f : findings.list()) {
        // Warnings are let through. ADD_FAILURE does not stop the test, so one run lists all the
        // errors.
        if (f.level == Level::error) ADD_FAILURE() << f.subject << ": " << f.message;
    }
}

}  // namespace
}  // namespace bm::worldc
