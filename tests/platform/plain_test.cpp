#include "platform/plain/plain.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/screen.hpp"

namespace bm::platform {
namespace {

std::string streamed(const std::string& cp437) {
    std::istringstream in;
    std::ostringstream out;
    PlainBackend plain(in, out, true);
    for (char ch : cp437)
        plain.textOut(static_cast<uint8_t>(ch));
    return out.str();
}

// A run (no 7, 8, 10 or 13 in it) streams as its characters one by one do.
TEST(PlainStream, ARunStreamsAsItsCharactersOneByOne) {
    std::string run = "There is a knife here. ";
    for (int c = 0; c < 256; ++c) {
        if (c != 7 && c != 8 && c != 10 && c != 13) run += static_cast<char>(c);
    }
    run += "\xDB\xDB end";
    std::istringstream in;
    std::ostringstream out;
    PlainBackend plain(in, out, true);
    plain.textRun(run);
    EXPECT_EQ(out.str(), streamed(run));
    plain.textRun("");
    EXPECT_EQ(out.str(), streamed(run));
}

TEST(PlainStream, WritesUtf8LinesWithoutControlCharacters) {
    struct Case {
        const char* cp437;
        const char* utf8;
    };
    const Case cases[] = {
        {"Taken.\r\n", "Taken.\n"},
        {"\r\n\r\n", "\n\n"},
        {"a\x07"
         "b",
         "ab"},  // a beep prints nothing
        {"ab\x08\x08xy", "abxy"},
        {"\xDB\x94\x01", "█ö☺"},
        {"\x18\x19\x1A\x1B", "↑↓→←"},
        {"\xC9\xCD\xBB", "╔═╗"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(streamed(c.cp437), c.utf8) << c.cp437;
}

TEST(PlainStream, ReadsLinesAsCp437UntilTheInputEnds) {
    std::istringstream in("look\nKnödel\r\n\n5 €\nlast");
    std::ostringstream out;
    PlainBackend plain(in, out, true);
    EXPECT_EQ(plain.readLine(), "look");
    EXPECT_EQ(plain.readLine(),
              "Kn\x94"
              "del");  // ö, its CR LF gone
    EXPECT_EQ(plain.readLine(), "");
    EXPECT_EQ(plain.readLine(), "5 ?");  // no euro sign on a PC
    EXPECT_EQ(plain.readLine(), "last");
    EXPECT_EQ(plain.readLine(), std::nullopt);
}

TEST(PlainStream, PromptIsOutBeforeTheLineIsRead) {
    std::istringstream in("north\n");
    std::stringstream out;
    PlainBackend plain(in, out, true);
    for (char ch : std::string("Your Command? "))
        plain.textOut(static_cast<uint8_t>(ch));
    plain.readLine();
    EXPECT_EQ(out.str(), "Your Command? ");
    EXPECT_TRUE(plain.echoInput());
    EXPECT_FALSE(plain.keyWaiting());
}

TEST(PlainStream, AKeyReadTakesALineAsEnterAndEndsTheRunAtTheEnd) {
    std::istringstream in("anything\n");
    std::ostringstream out;
    PlainBackend plain(in, out, false);
    EXPECT_EQ(plain.readKey(), 13);
    try {
        plain.readKey();
        FAIL() << "the run goes on after the input ended";
    } catch (const RunEnded& e) {
        EXPECT_EQ(e.status, 0);
    }
}

TEST(PlainStream, TheScreenPassesItsTextThrough) {
    std::istringstream in;
    std::ostringstream out;
    PlainBackend plain(in, out, true);
    install(plain);
    screen().reset();
    screen().write("You are in the kitchen.\r\n");
    {
        Muted quiet;
        screen().write("Front verandah");  // the status window
    }
    screen().write("\x07There is a knife here.\r\n");
    EXPECT_EQ(out.str(), "You are in the kitchen.\nThere is a knife here.\n");
}

}  // namespace
}  // namespace bm::platform
