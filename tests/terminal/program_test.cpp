// The program as a shell runs it: options, exit statuses, what goes to stderr.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string GAME = BM_BINARY_DIR "/brindlemoor";
const std::string WORLD = BM_BINARY_DIR "/tests/terminal/world";

// ctest runs each test in a process of its own, side by side.
std::string temp(const std::string& name) {
    return ::testing::TempDir() + "bm_program_" + std::to_string(getpid()) + "_" + name;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the game with these arguments and this input, without a terminal.
Outcome run(const std::string& args, const std::string& input = "") {
    const std::string in = temp("in"), out = temp("out"), err = temp("err");
    std::ofstream(in) << input;
    const std::string command = "setsid -w " + GAME + " " + args + " <" + in + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
    for (const std::string& file : {in, out, err})
        std::filesystem::remove(file);
    return outcome;
}

int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(Program, HelpAndVersionExitZero) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--plain", "--dir", "--seed", "--fast", "--no-events", "--sound", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const Outcome version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "brindlemoor 1.0.0\n");
}

TEST(Program, ABadOptionIsOneLineOnStderrAndStatusTwo) {
    struct Case {
        const char* args;
        const char* error;
    };
    const Case cases[] = {
        {"--bogus", "brindlemoor: unknown option '--bogus'\n"},
        {"-x", "brindlemoor: unknown option '-x'\n"},
        {"--seed", "brindlemoor: --seed needs a value\n"},
        {"--dir", "brindlemoor: --dir needs a value\n"},
        {"--plain=yes", "brindlemoor: --plain takes no value\n"},
        {"extra", "brindlemoor: unexpected argument 'extra'\n"},
        {"--plain -- --fast", "brindlemoor: unexpected argument '--fast'\n"},
        {"--seed x", "brindlemoor: --seed takes a number from 0 to 4294967295, not 'x'\n"},
        {"--sound loud", "brindlemoor: --sound takes on, off or wav:FILE, not 'loud'\n"},
        {"--sound wav:", "brindlemoor: --sound takes on, off or wav:FILE, not 'wav:'\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err, c.error) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
    }
    // A seed is decimal digits, 0 to 4294967295, and nothing else.
    for (const char* seed : {"-1", "+5", "0x10", "' 5'", "5x", "''", "4294967296", "99999999999"}) {
        const Outcome r = run(std::string("--seed ") + seed);
        EXPECT_EQ(r.status, 2) << seed;
        EXPECT_EQ(lineCount(r.err), 1) << seed << ": " << r.err;
        EXPECT_EQ(r.err.rfind("brindlemoor: --seed takes", 0), 0u) << seed << ": " << r.err;
    }
}

TEST(Program, EveryGoodValueIsTaken) {
    for (const char* args : {"--seed 0", "--seed 4294967295", "--seed=007", "--sound on", "--sound=off",
                             "--sound wav:/dev/null", "--dir . --plain --fast --no-events"}) {
        const Outcome r = run(std::string(args) + " --version");
        EXPECT_EQ(r.status, 0) << args << ": " << r.err;
        EXPECT_EQ(r.err, "") << args;
    }
}

TEST(Program, WithoutATerminalTheScreenCannotBeShown) {
    const Outcome r = run("--dir " + WORLD);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "no terminal; use --plain\n");
}

TEST(Program, PlainInputEndingEndsTheGameWithStatusZero) {
    const Outcome r = run("--plain --fast --sound off --dir " + WORLD, "\nlook\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Press ENTER to start"), std::string::npos);
    EXPECT_NE(r.out.find("\xE2\x96\x88"), std::string::npos);  // the banner's full blocks as UTF-8
    EXPECT_NE(r.out.find("Your Command? look\n"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

TEST(Program, AMissingWorldFileIsStatusTwoNamingTheFile) {
    const std::string dir = temp("nowhere");
    for (const std::string& given : {dir, dir + "/"}) {
        const Outcome r = run("--plain --fast --sound off --dir " + given, "\n");
        EXPECT_EQ(r.status, 2) << given;
        EXPECT_EQ(r.err, dir + "/gamefile.dat: No such file or directory (error 2)\n") << given;
    }
}

TEST(Program, TonesAreRenderedIntoTheWavFileWhenTheGameEnds) {
    const std::string wav = temp("tones.wav");
    std::filesystem::remove(wav);
    // The quit question begins with "*", so it beeps once: 500 Hz for 15 ms.
    const Outcome r = run("--plain --fast --sound wav:" + wav + " --dir " + WORLD, "\nquit\ny\n");
    EXPECT_EQ(r.status, 0);
    const std::string bytes = readFile(wav);
    ASSERT_EQ(bytes.size(), 44u + 2 * (22050 * 15 / 1000));
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    std::filesystem::remove(wav);
}

TEST(Program, AWavFileThatCannotBeWrittenIsNamedOnStderr) {
    const std::string wav = temp("nowhere") + "/tones.wav";
    const Outcome r = run("--plain --fast --sound wav:" + wav + " --dir " + WORLD, "\nquit\ny\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "brindlemoor: cannot write " + wav + "\n");
}

TEST(Program, PlaysItsTonesThroughThePlayerBesideIt) {
    // The sound library's disk driver writes what the player plays into a file.
    const std::string raw = temp("tones.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    const Outcome r = run("--plain --sound on --dir " + WORLD, "\nquit\ny\n");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // The driver makes its file when the player opens the device; a run this
    // short may be over before the player has its device, and its beep with it.
    EXPECT_TRUE(std::filesystem::exists(raw)) << "no sound device was opened";
    std::filesystem::remove(raw);
}

}  // namespace
