#include "platform/plain/plain.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/cp437.hpp"
#include "platform/screen.hpp"

namespace bm::platform {
namespace {

// The plain back end on streams in memory: this input, and the output kept.
// The back end goes first, letting out what it holds, then the streams close.
class Plain {
    struct Freed {
        char* bytes = nullptr;
        ~Freed() { std::free(bytes); }
    };
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    std::string input_;
    Freed output_;
    size_t outputSize_ = 0;
    File in_;
    File out_;

public:
    PlainBackend backend;

    explicit Plain(std::string input = "", bool echo = true)
        : input_(std::move(input)),
          in_(fmemopen(input_.data(), input_.size(), "r"), std::fclose),
          out_(open_memstream(&output_.bytes, &outputSize_), std::fclose),
          backend(in_.get(), out_.get(), echo) {}

    // What the back end has let out of the stream's buffer so far.
    std::string flushed() const {
        return output_.bytes == nullptr ? "" : std::string(output_.bytes, outputSize_);
    }
    std::string output() {
        backend.flush();
        return flushed();
    }
};

std::string streamed(const std::string& cp437) {
    Plain plain;
    for (char ch : cp437)
        plain.backend.textOut(static_cast<uint8_t>(ch));
    return plain.output();
}

// A run (no 7, 8, 10 or 13 in it) streams as its characters one by one do.
TEST(PlainStream, ARunStreamsAsItsCharactersOneByOne) {
    std::string run = "There is a knife here. ";
    for (int c = 0; c < 256; ++c) {
        if (c != 7 && c != 8 && c != 10 && c != 13) run += static_cast<char>(c);
    }
    run += "\xDB\xDB end";
    run += "0123456789abcdefghij\xDBklmnopqrstuvwxyzABCDEFGHIJKLMNOP";  // a glyph amid a long ASCII stretch
    Plain plain;
    plain.backend.textRun(run);
    EXPECT_EQ(plain.output(), streamed(run));
    plain.backend.textRun("");
    EXPECT_EQ(plain.output(), streamed(run));
}

// Short runs are scanned in steps of their own: another character at every
// place of every length up to past sixteen.
TEST(PlainStream, AShortRunStreamsAsItsCharactersOneByOne) {
    for (std::size_t n = 1; n <= 20; ++n) {
        for (std::size_t at = 0; at <= n; ++at) {  // at == n: none
            std::string run(n, 'x');
            if (at < n) run[at] = '\xDB';
            Plain plain;
            plain.backend.textRun(run);
            ASSERT_EQ(plain.output(), streamed(run)) << n << " " << at;
        }
    }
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
        {"~\x7F", "~⌂"},  // the last printable ASCII, and the house after it
    };
    for (const Case& c : cases)
        EXPECT_EQ(streamed(c.cp437), c.utf8) << c.cp437;
}

TEST(PlainStream, ReadsLinesAsCp437UntilTheInputEnds) {
    const std::string longLine(5000, 'x');
    Plain plain("look\nKnödel\r\n\n5 €\n" + longLine + "\nshort\nlast");
    EXPECT_EQ(plain.backend.readLine(), "look");
    EXPECT_EQ(plain.backend.readLine(),
              "Kn\x94"
              "del");  // ö, its CR LF gone
    EXPECT_EQ(plain.backend.readLine(), "");
    EXPECT_EQ(plain.backend.readLine(), "5 ");  // no euro sign on a PC
    EXPECT_EQ(plain.backend.readLine(), longLine);
    EXPECT_EQ(plain.backend.readLine(), "short");  // nothing left of the long line before
    EXPECT_EQ(plain.backend.readLine(), "last");
    EXPECT_EQ(plain.backend.readLine(), std::nullopt);
    EXPECT_EQ(plain.backend.readLine(), std::nullopt);
}

// What no key types is left out, never replaced: control characters (as
// bytes or as their glyphs), characters without a code page 437 form and
// malformed UTF-8.
TEST(PlainStream, ALineKeepsOnlyWhatCanBeTyped) {
    struct Case {
        std::string utf8;
        std::string cp437;
    };
    const Case cases[] = {
        {"take \x01knife", "take knife"},
        {"lo\tok\x7F", "look"},
        {"take ☺knife⌂", "take knife"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\x82 "},
        {"\xFF"
         "bad\xC3 utf\xE2\x82-8\xC0\xAF",
         "bad utf-8"},
        {"\x1B[Aup", "[Aup"},
    };
    for (const Case& c : cases) {
        Plain plain(c.utf8 + "\n");
        EXPECT_EQ(plain.backend.readLine(), c.cp437) << c.utf8;
    }
}

// A line is read up to a bound far beyond any field, and the rest of it is
// passed over, however long, without being kept.
TEST(PlainStream, AVeryLongLineIsCutAtTheBound) {
    const std::size_t bound = 64 * 1024;
    Plain plain(std::string(bound, 'x') + std::string(3 * bound, 'y') + "\nnext\n" + std::string(bound, 'z'));
    EXPECT_EQ(plain.backend.readLine(), std::string(bound, 'x'));
    EXPECT_EQ(plain.backend.readLine(), "next");
    EXPECT_EQ(plain.backend.readLine(), std::string(bound, 'z'));
    EXPECT_EQ(plain.backend.readLine(), std::nullopt);
}

// A line of printable ASCII is taken as it is, without the conversion: the
// same as the conversion gives.
TEST(PlainStream, PrintableAsciiIsItsOwnCp437) {
    std::string ascii;
    for (char c = 0x20; c < 0x7F; ++c)
        ascii += c;
    ASSERT_EQ(utf8ToCp437(ascii), ascii);
    Plain plain(ascii + "\n");
    EXPECT_EQ(plain.backend.readLine(), ascii);
}

TEST(PlainStream, WhatIsPrintedIsOutBeforeAReadOrAWait) {
    Plain plain("north\n");
    plain.backend.textRun("Your Command? ");
    plain.backend.readLine();
    EXPECT_EQ(plain.flushed(), "Your Command? ");
    plain.backend.textRun("Thud!");
    plain.backend.sleep(0);
    EXPECT_EQ(plain.flushed(), "Your Command? Thud!");
    EXPECT_TRUE(plain.backend.echoInput());
    EXPECT_FALSE(plain.backend.keyWaiting());
}

TEST(PlainStream, AKeyReadTakesALineAsEnterAndEndsTheRunAtTheEnd) {
    Plain plain("anything\n", false);
    EXPECT_FALSE(plain.backend.echoInput());
    EXPECT_EQ(plain.backend.readKey(), 13);
    try {
        plain.backend.readKey();
        FAIL() << "the run goes on after the input ended";
    } catch (const RunEnded& e) {
        EXPECT_EQ(e.status, 0);
    }
}

TEST(PlainStream, TheScreenPassesItsTextThrough) {
    Plain plain;
    install(plain.backend);
    screen().reset();
    screen().write("You are in the kitchen.\r\n");
    {
        Muted quiet;
        screen().write("Front verandah");  // the status window
    }
    screen().write("\x07There is a knife here.\r\n");
    EXPECT_EQ(plain.output(), "You are in the kitchen.\nThere is a knife here.\n");
}

}  // namespace
}  // namespace bm::platform
