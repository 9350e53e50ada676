#include "core/text_blocks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/state.hpp"
#include "platform/headless/headless.hpp"
#include "platform/platform.hpp"
#include "tests/world/temp_dir.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/text_file.hpp"

namespace bm::core {
namespace {

std::string stored(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(static_cast<uint8_t>(c) + world::TEXT_OFFSET);
    return out;
}

// Lines joined by CR LF, each stored shifted.
std::string file(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& line : lines)
        out += stored(line) + "\r\n";
    return out;
}

class TextBlocks : public ::testing::Test {
protected:
    void SetUp() override { platform::install(backend_); }

    void use(const std::string& bytes) {
        dir_.write("gametext.dat", bytes);
        openTextFile(dir_.file("gametext.dat"));
    }

    // Each block is printed twice: first read through the file, then again
    // from what was learnt of its lines.
    std::string print(int32_t line) {
        const std::string first = printOnce(line);
        EXPECT_EQ(printOnce(line), first) << "line " << line << " printed again";
        return first;
    }

    std::string printOnce(int32_t line) {
        backend_.clearText();
        printTextBlock(line);
        return backend_.lines();
    }

    platform::HeadlessBackend backend_{true};
    testing::TempDir dir_;
};

TEST_F(TextBlocks, BlocksRunToTheNextEmptyLine) {
    use(file({"First one.", "Still first.", "", "Second.", "", "", "Third."}));
    EXPECT_EQ(print(1), "First one.\nStill first.\n");
    EXPECT_EQ(print(2), "Still first.\n");
    EXPECT_EQ(print(4), "Second.\n");
    EXPECT_EQ(print(7), "Third.\n");
}

TEST_F(TextBlocks, LineOneZeroAndNegativeNumbersPrintTheFirstBlock) {
    use(file({"First.", "", "Second."}));
    for (int32_t line : {1, 0, -1, -70000})
        EXPECT_EQ(print(line), "First.\n") << line;
}

TEST_F(TextBlocks, AnEmptyLineOrALineBeyondTheEndPrintsNothing) {
    use(file({"First.", "", "Second."}));
    EXPECT_EQ(print(2), "");
    EXPECT_EQ(print(4), "");
    EXPECT_EQ(print(1000000), "");
}

TEST_F(TextBlocks, TheSameLinePrintsTheSameTextEveryTime) {
    use(file({"First.", "", "Second."}));
    EXPECT_EQ(print(3), "Second.\n");
    EXPECT_EQ(print(1), "First.\n");
    EXPECT_EQ(print(3), "Second.\n");
}

TEST_F(TextBlocks, OnlyTheFirst255CharactersOfALineArePrinted) {
    use(file({std::string(300, 'a'), "next", "", "after"}));
    EXPECT_EQ(print(1), std::string(255, 'a') + "\nnext\n");
    EXPECT_EQ(print(2), "next\n");
    EXPECT_EQ(print(4), "after\n");
}

TEST_F(TextBlocks, ALineThatDecodesToASpaceIsNotEmpty) {
    use(file({"Para one.", " ", "Para two.", "", "Next."}));
    EXPECT_EQ(print(1), "Para one.\n \nPara two.\n");
}

TEST_F(TextBlocks, CarriageReturnEndsALineAndALoneLineFeedDoesNot) {
    // CR alone ends a line; LF directly after a CR is skipped with it; a lone
    // LF is a character of the line (stored 10 decodes to 10 - K).
    const std::string lf(1, '\n');
    use(stored("one") + "\r" + stored("two") + "\r\n" + stored("th") + lf + stored("ree") + "\r\n\r\n" +
        stored("x"));
    const std::string decodedLf(1, static_cast<char>(static_cast<uint8_t>(10 - world::TEXT_OFFSET)));
    EXPECT_EQ(print(1), "one\ntwo\nth" + decodedLf + "ree\n");
    EXPECT_EQ(print(5), "x\n");  // the last line needs no line end
}

TEST_F(TextBlocks, Byte26EndsTheFile) {
    use(stored("one") + "\r\n" + stored("tw") + "\x1a" + stored("o") + "\r\n" + stored("three") + "\r\n");
    EXPECT_EQ(print(1), "one\ntw\n");
    EXPECT_EQ(print(3), "");
}

// Far more lines than the game's file has, more than the reader remembers;
// every thousandth line is empty.
TEST_F(TextBlocks, LinesAreFoundFarIntoALongFile) {
    std::string bytes;
    for (int i = 1; i <= 70000; ++i)
        bytes += (i % 1000 == 0 ? "" : stored("line " + std::to_string(i))) + "\r\n";
    use(bytes);
    EXPECT_EQ(print(4998), "line 4998\nline 4999\n");
    EXPECT_EQ(print(69998), "line 69998\nline 69999\n");
    EXPECT_EQ(print(1), print(1));
    EXPECT_EQ(print(70000), "");
    EXPECT_EQ(print(70001), "");
    EXPECT_EQ(print(4998), "line 4998\nline 4999\n");
}

// Line ends are counted many at a time; a file of nothing but line ends,
// with and without line feeds, counts every one of them.
TEST_F(TextBlocks, AFileOfEmptyLinesCountsEveryLineEnd) {
    std::string crlf, cr;
    for (int i = 0; i < 5000; ++i) {
        crlf += "\r\n";
        cr += "\r";
    }
    use(crlf + stored("end"));
    EXPECT_EQ(print(5001), "end\n");
    EXPECT_EQ(print(5000), "");
    use(cr + stored("end"));
    EXPECT_EQ(print(5001), "end\n");
}

// The file is read in pieces; a line end or a long line that straddles two
// pieces is read as if the file came in one, wherever the pieces end.
TEST_F(TextBlocks, ALineEndAcrossTwoReadsIsOneLineEnd) {
    for (std::size_t size : {4096u, 8192u, 16384u, 32768u, 65536u}) {
        for (std::size_t n = size - 3; n <= size + 1; ++n) {
            use(std::string(n, 'a') + "\r\n" + stored("next") + "\r\n\r\n" + stored("after"));
            EXPECT_EQ(print(1), std::string(255, static_cast<char>('a' - world::TEXT_OFFSET)) + "\nnext\n")
                << n;
            EXPECT_EQ(print(2), "next\n") << n;
            EXPECT_EQ(print(4), "after\n") << n;
        }
    }
}

TEST_F(TextBlocks, Byte26FarIntoTheFileEndsIt) {
    use(std::string(40000, 'a') + "\r\n" + stored("two") + "\x1a" + stored("x") + "\r\n" + stored("three"));
    EXPECT_EQ(print(2), "two\n");
    EXPECT_EQ(print(3), "");
}

TEST_F(TextBlocks, TextEntriesPrintTheBlockTheirLineNumberNames) {
    use(file({"First.", "", "Entry seven."}));
    textIndex.textLine[7] = 3;
    backend_.clearText();
    printTextEntry(7);
    EXPECT_EQ(backend_.lines(), "Entry seven.\n");
}

// What was learnt of the file's lines holds only while it is the same file:
// changed in any of these ways between two blocks, it shows its new text.
TEST_F(TextBlocks, AFileChangedBetweenTwoBlocksShowsItsNewText) {
    struct Change {
        const char* what;
        std::string first, second;   // its two blocks, at other places than the old ones
        bool replaced;               // written to another file, renamed over the text file
        std::chrono::seconds later;  // its time of last change, against the old one's
    };
    const Change changes[] = {
        {"the same size, a later time", "Newer first words", "Two.", false, std::chrono::seconds(1)},
        {"another size, the same time", "Newer words.", "Newer.", false, {}},
        {"another file of the same size and time", "Newer first words", "Two.", true, {}},
    };
    const std::filesystem::path text = dir_.file("gametext.dat");
    for (const Change& change : changes) {
        use(file({"Old words.", "", "Old second."}));
        EXPECT_EQ(print(1), "Old words.\n") << change.what;
        EXPECT_EQ(print(3), "Old second.\n") << change.what;
        const auto time = std::filesystem::last_write_time(text);
        dir_.write(change.replaced ? "replacement" : "gametext.dat", file({change.first, "", change.second}));
        if (change.replaced) std::filesystem::rename(dir_.file("replacement"), text);
        std::filesystem::last_write_time(text, time + change.later);
        EXPECT_EQ(print(1), change.first + "\n") << change.what;
        EXPECT_EQ(print(3), change.second + "\n") << change.what;
    }
}

TEST_F(TextBlocks, ATextFileThatIsGoneStopsTheRunAtTheNextBlock) {
    use(file({"First."}));
    std::filesystem::remove(dir_.file("gametext.dat"));
    try {
        printTextBlock(1);
        FAIL() << "printed";
    } catch (const platform::RunEnded& e) {
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(std::string(e.what()),
                  dir_.file("gametext.dat").string() + ": No such file or directory (error 2)");
    }
}

}  // namespace
}  // namespace bm::core
