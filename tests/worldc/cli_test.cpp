/*
 * Runs the built worldc program as a child process and judges it by its exit status and what it
 * prints. The fixture puts a small YAML source into a temporary directory, worldc() runs one
 * command on it through the shell, and the tests look for message fragments in the merged output.
 * Failed expectations mostly print that output, as it is the best clue to what went wrong.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/world/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string output;
};

// Runs the worldc program, its stdout and stderr together.
Outcome worldc(const std::string& args) {
    const std::string command = std::string(BM_BINARY_DIR) + "/worldc " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // fread returns 0 at the end of the output, so the pipe is drained before pclose waits. A
    // child with much to say would otherwise block on a full pipe or be cut off.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    const int status = pclose(pipe);
    // A child that did not exit normally gives -1, which no exit status (0 to 255) can be mistaken
    // for.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class WorldcProgram : public ::testing::Test {
protected:
    // The name is fixed, so a second call in one test replaces the first source. The unnamed
    // stream closes at the end of its statement, which puts the whole text on disk before the path
    // is handed out.
    std::string write(const std::string& yaml) {
        std::ofstream(dir_ / "w.yaml") << yaml;
        return (dir_ / "w.yaml").string();
    }

    bm::testing::TempDir temp_;
    const fs::path& dir_ = temp_.path();
};

TEST_F(WorldcProgram, CheckNamesEachViolationWithItsSourceLineAndFails) {
    const std::string src = write("rooms:\n  - room: 41\n    name: Hut\n    exits: {west: 42}\n");
    const Outcome run = worldc("check " + src);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find(src + ":2: error: room 41: exit 7 (west) must be -9"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("warning: "), std::string::npos);
}

TEST_F(WorldcProgram, ALongTextLineIsToldAtItsLineInTheSource) {
    const std::string src = write("rooms:\n  - room: 1\n    name: Hall\n    text: |\n      fine\n      " +
                                  std::string(300, 'x') + "\n");
    const Outcome run = worldc("check " + src);
    EXPECT_NE(run.output.find(src + ":6: warning: text line 2: is over 255 characters"), std::string::npos)
        << run.output;
}

TEST_F(WorldcProgram, BuildWritesBothFilesAndBadSourceFailsWithItsLine) {
    const Outcome good =
        worldc("build " + write("rooms:\n  - room: 1\n    name: Hall\n") + " " + (dir_ / "out").string());
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_EQ(fs::file_size(dir_ / "out/gamefile.dat"), 25127u);
    EXPECT_TRUE(fs::exists(dir_ / "out/gametext.dat"));
    const Outcome bad =
        worldc("build " + write("rooms:\n  - room: 1\n    colour: red\n") + " " + (dir_ / "out").string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("w.yaml:3: unknown field 'colour' in a room"), std::string::npos) << bad.output;
}

TEST_F(WorldcProgram, DumpRefusesAShortFile) {
    std::ofstream(dir_ / "short.dat") << "abc";
    const Outcome run = worldc("dump " + (dir_ / "short.dat").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("shorter than one 25127-byte world record"), std::string::npos) << run.output;
}

}  // namespace
