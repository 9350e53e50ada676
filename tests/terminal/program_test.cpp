// The program as a shell runs it: options, exit statuses, what goes to stderr.
#include <gtest/gtest.h>
#include <sys/stat.h>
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
    // Process 1234 asking for "in" gets a name ending in bm_program_1234_in. The same name gives
    // the same path throughout a process, so callers must choose different names for files in use
    // together.
    return ::testing::TempDir() + "bm_program_" + std::to_string(getpid()) + "_" + name;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one run left behind: the exit status, or -1 when the shell did not exit normally, and all
// that was written to the two output streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs a game program with these arguments and this input, without a
// terminal; `setup` goes before it (a cd, the environment).
Outcome runProgram(const std::string& program, const std::string& setup, const std::string& args,
                   const std::string& input = "") {
    const std::string in = temp("in"), out = temp("out"), err = temp("err");
    // The unnamed stream is destroyed at the end of this statement, so the input is on the disk
    // before the shell opens it.
    std::ofstream(in) << input;
    // setsid starts the program in a new session, which has no controlling terminal even when the
    // tests are run from one; -w waits for it and passes its exit status on. The shell splits and
    // unquotes the whole line, so args may hold several options and quoted values, but the paths
    // must contain no spaces. The redirections belong to the last command, after any cd in
    // `setup`.
    const std::string command =
        setup + " setsid -w " + program + " " + args + " <" + in + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    // system() returns a wait status, from which the exit status has to be extracted. Both output
    // files are read here, before the loop below removes them.
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
    for (const std::string& file : {in, out, err})
        std::filesystem::remove(file);
    return outcome;
}

Outcome run(const std::string& args, const std::string& input = "") {
    return runProgram(GAME, "", args, input);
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
    // Unknown options, missing values, unwanted values and stray arguments each have their own
    // message. After "--" nothing is an option any more, so --fast is refused as an argument, and
    // "wav:" is refused because no file name follows it.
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
        // The shell removes the inner quotes: "' 5'" reaches the program as a space and a 5, and
        // "''" as an empty argument. 4294967296 is one above the largest 32-bit number.
        const Outcome r = run(std::string("--seed ") + seed);
        EXPECT_EQ(r.status, 2) << seed;
        EXPECT_EQ(lineCount(r.err), 1) << seed << ": " << r.err;
        // rfind from position 0 can match only at the start, so this tests how the message begins.
        EXPECT_EQ(r.err.rfind("brindlemoor: --seed takes", 0), 0u) << seed << ": " << r.err;
    }
}

TEST(Program, EveryGoodValueIsTaken) {
    // Both spellings of a value, "--seed 0" and "--seed=007", are covered, as are both ends of the
    // seed's range.
    for (const char* args : {"--seed 0", "--seed 4294967295", "--seed=007", "--sound on", "--sound=off",
                             "--sound wav:/dev/null", "--dir . --plain --fast --no-events"}) {
        // With --version at the end the program reads the options before it but starts no game, so
        // neither a world nor a sound device is needed.
        const Outcome r = run(std::string(args) + " --version");
        EXPECT_EQ(r.status, 0) << args << ": " << r.err;
        EXPECT_EQ(r.err, "") << args;
    }
}

TEST(Program, WithoutATerminalTheScreenCannotBeShown) {
    // The run has no controlling terminal and its streams are files; without --plain the program
    // must stop with a message.
    const Outcome r = run("--dir " + WORLD);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "no terminal; use --plain\n");
}

TEST(Program, PlainInputEndingEndsTheGameWithStatusZero) {
    // The empty line passes the title screen, "look" is the one command, and then the input ends.
    const Outcome r = run("--plain --fast --sound off --dir " + WORLD, "\nlook\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Press ENTER to start"), std::string::npos);
    EXPECT_NE(r.out.find("\xE2\x96\x88"), std::string::npos);  // the banner's full blocks as UTF-8
    // No terminal echoes the input here, so the command after the prompt was printed by the game
    // itself.
    EXPECT_NE(r.out.find("Your Command? look\n"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

TEST(Program, AMissingWorldFileIsStatusTwoNamingTheFile) {
    const std::string dir = temp("nowhere");
    // With and without a slash at the end the message must be the same, with a single slash before
    // gamefile.dat.
    for (const std::string& given : {dir, dir + "/"}) {
        const Outcome r = run("--plain --fast --sound off --dir " + given, "\n");
        EXPECT_EQ(r.status, 2) << given;
        EXPECT_EQ(r.err, dir + "/gamefile.dat: No such file or directory (error 2)\n") << given;
    }
}

TEST(Program, TonesAreRenderedIntoTheWavFileWhenTheGameEnds) {
    const std::string wav = temp("tones.wav");
    // Removed first, so that the file read below can only come from this run.
    std::filesystem::remove(wav);
    // The quit question begins with "*", so it beeps once: 500 Hz for 15 ms.
    const Outcome r = run("--plain --fast --sound wav:" + wav + " --dir " + WORLD, "\nquit\ny\n");
    EXPECT_EQ(r.status, 0);
    const std::string bytes = readFile(wav);
    // 44 bytes of header, then two bytes a sample: 22050 * 15 / 1000 is 330 in whole numbers, so
    // the file has 44 + 660 = 704 bytes.
    ASSERT_EQ(bytes.size(), 44u + 2 * (22050 * 15 / 1000));
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    std::filesystem::remove(wav);
}

TEST(Program, AWavFileThatCannotBeWrittenIsNamedOnStderr) {
    // The folder is never made, so the file cannot be created. The game is still played to its end
    // and keeps status 0; only the message tells of the loss.
    const std::string wav = temp("nowhere") + "/tones.wav";
    const Outcome r = run("--plain --fast --sound wav:" + wav + " --dir " + WORLD, "\nquit\ny\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "brindlemoor: cannot write " + wav + "\n");
}

// The game as `cmake --install` lays it out, in a folder of its own: the
// program, its sound player and the test world; and a folder to play from
// that holds no game files.
class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // Clears what a killed process with the same id may have left; copy_file would fail on
        // files already there.
        fs::remove_all(root_);
        fs::create_directories(root_ + "/bin");
        fs::create_directories(root_ + "/libexec/brindlemoor");
        fs::create_directories(data_);
        fs::create_directories(elsewhere_);
        // copy_file takes the permissions along, so the copy can be run like the original.
        fs::copy_file(GAME, game_);
        fs::copy_file(BM_BINARY_DIR "/brindlemoor-sound", root_ + "/libexec/brindlemoor/brindlemoor-sound");
        for (const char* file : {"/gamefile.dat", "/gametext.dat"})
            fs::copy_file(WORLD + file, data_ + file);
    }
    // Runs after a failed assertion too, so a failing test leaves no installation behind.
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Plays from `from` with this environment, saving after the title.
    Outcome saveFrom(const std::string& from, const std::string& environment) {
        // env first drops any XDG_DATA_HOME of whoever runs the tests, which would otherwise
        // decide where the save goes. `environment` comes next on env's own command line, so it
        // may hold assignments or further options such as "-u HOME". If the cd fails, the game is
        // not started.
        return runProgram(game_, "cd " + from + " && env -u XDG_DATA_HOME " + environment,
                          "--plain --fast --sound off", "\nsave\ny\n");
    }

    // Members are initialised in the order they are declared, so root_ has to stay ahead of the
    // paths built from it.
    const std::string root_ = temp("installed");
    const std::string game_ = root_ + "/bin/brindlemoor";
    const std::string data_ = root_ + "/share/brindlemoor";
    const std::string elsewhere_ = root_ + "/elsewhere";
};

mode_t permissions(const std::string& path) {
    struct stat info;
    // The mask drops the file type and keeps the permission bits. A path that does not exist gives
    // 0, which matches neither of the modes expected below.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(Installed, PlaysFromAnyFolderAndSavesInThePlayersOwnFolderForThemAlone) {
    struct Case {
        std::string environment;
        std::string saveFolder;  // made by the first save, with the folders above it
        // The topmost folder the save has to create. It is removed before each case, and the check
        // of the folders stops at it.
        std::string firstMade;
    };
    const std::string home = root_ + "/home";
    // XDG_DATA_HOME wins over HOME when both are set. A relative XDG_DATA_HOME is passed over, so
    // the third case saves in the same place as the second.
    const Case cases[] = {
        {"HOME=" + home + " XDG_DATA_HOME=" + root_ + "/xdg/data", root_ + "/xdg/data/brindlemoor",
         root_ + "/xdg"},
        {"HOME=" + home, home + "/.local/share/brindlemoor", home},
        {"HOME=" + home + " XDG_DATA_HOME=relative", home + "/.local/share/brindlemoor", home},
    };
    for (const Case& c : cases) {
        // The last two cases share a home; without this the third would find the folders of the
        // second and would not show that they are made with the right permissions.
        std::filesystem::remove_all(c.firstMade);
        const Outcome r = saveFrom(elsewhere_, c.environment);
        EXPECT_EQ(r.status, 0) << c.environment << ": " << r.err;
        EXPECT_NE(r.out.find("Game saved successfully"), std::string::npos) << c.environment;
        EXPECT_EQ(permissions(c.saveFolder + "/savegame.dat"), 0600u) << c.environment;
        // Goes up from the save folder one parent at a time: in the first case
        // xdg/data/brindlemoor, xdg/data and xdg. The next parent, root_, is shorter than
        // firstMade and ends the loop, since the test made that folder itself.
        for (std::string folder = c.saveFolder; folder.size() >= c.firstMade.size();
             folder = std::filesystem::path(folder).parent_path().string())
            EXPECT_EQ(permissions(folder), 0700u) << folder;
        // The save must leave nothing in the folder played from, nor, as the next line checks,
        // beside the installed data.
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere_)) << c.environment;
        EXPECT_FALSE(std::filesystem::exists(data_ + "/savegame.dat")) << c.environment;
    }
    // Restored from there the next time.
    const Outcome again = runProgram(game_, "cd " + elsewhere_ + " && env -u XDG_DATA_HOME HOME=" + home,
                                     "--plain --fast --sound off", "\nrestore\ny\n");
    // The last case left its save under home, so a new process with the same HOME has to find it
    // there.
    EXPECT_NE(again.out.find("Game restored successfully"), std::string::npos) << again.out;
}

TEST_F(Installed, ASaveFolderThatCannotBeMadeFailsTheSaveAndTheGameGoesOn) {
    // A plain file stands where a folder is needed, so making "data" below it fails with "Not a
    // directory" whatever the user's rights, root's included.
    std::ofstream(root_ + "/file") << "not a folder";
    const Outcome r = saveFrom(elsewhere_, "XDG_DATA_HOME=" + root_ + "/file/data");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("* The game could not be saved: Not a directory *"), std::string::npos) << r.out;
    // The first and the last prompt are at different places only if there are at least two, so the
    // game asked for another command after the failed save.
    EXPECT_NE(r.out.find("Your Command? "), r.out.rfind("Your Command? "))
        << "no prompt after the failed save";
}

TEST_F(Installed, AFolderThatHoldsGamefileIsPlayedAndSavedInUnlessItIsTheInstalledOne) {
    const std::string home = "HOME=" + root_ + "/home";
    // Copies the two data files straight into elsewhere_, which already exists and now counts as a
    // game folder.
    std::filesystem::copy(data_, elsewhere_);
    EXPECT_EQ(saveFrom(elsewhere_, home).status, 0);
    EXPECT_TRUE(std::filesystem::exists(elsewhere_ + "/savegame.dat"));
    // Must be checked before the next save, which does create the home folder.
    EXPECT_FALSE(std::filesystem::exists(root_ + "/home"));

    // From the installed folder itself the save goes where the player's saves go.
    EXPECT_EQ(saveFrom(data_, home).status, 0);
    // The installed folder holds a gamefile.dat too, yet it must not be taken for a folder to save
    // in.
    EXPECT_FALSE(std::filesystem::exists(data_ + "/savegame.dat"));
    EXPECT_TRUE(std::filesystem::exists(root_ + "/home/.local/share/brindlemoor/savegame.dat"));
}

TEST_F(Installed, WithoutAHomeTheInstalledGameStopsRatherThanSaveBesideItsData) {
    // Passed on to env as an option. saveFrom has already removed XDG_DATA_HOME, so neither
    // variable is left to name a folder.
    const Outcome r = saveFrom(elsewhere_, "-u HOME");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
              "no folder for the save: neither $XDG_DATA_HOME nor $HOME is set; --dir DIR names a folder to "
              "play and save in\n");
    EXPECT_FALSE(std::filesystem::exists(data_ + "/savegame.dat"));
}

TEST_F(Installed, WithoutTheDataFilesEveryPlaceTriedIsNamedInOneLine) {
    // Now neither the current folder nor the installed one holds gamefile.dat, and the message
    // must name both.
    std::filesystem::remove_all(data_);
    const Outcome r = saveFrom(elsewhere_, "HOME=" + root_);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "gamefile.dat: not found in the current directory (" + elsewhere_ + ") nor in " + data_ +
                         "; --dir DIR names the folder that holds it\n");
    // The program has to stop before it prints even the title.
    EXPECT_EQ(r.out, "");
}

TEST_F(Installed, TheHelpNamesTheInstalledDataFolder) {
    const Outcome r = runProgram(game_, "", "--help");
    EXPECT_EQ(r.status, 0);
    // The line breaks on both sides require the folder to stand alone on its line. It lies in this
    // test's own temporary folder, so the program can only have worked it out from where it was
    // started.
    EXPECT_NE(r.out.find("\n  " + data_ + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("$XDG_DATA_HOME/brindlemoor"), std::string::npos);
}

// The sound library's disk driver writes what the player plays into a file:
// the player is found beside the game in the build tree, and in its own
// folder when installed.
TEST_F(Installed, PlaysItsTonesThroughThePlayerBesideItOrInstalledWithIt) {
    const std::string raw = temp("tones.raw");
    for (const std::string& game : {GAME, game_}) {
        // Otherwise the file made by the build tree's game would let the installed one pass
        // without opening a device.
        std::filesystem::remove(raw);
        const Outcome r = runProgram(game, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw,
                                     "--plain --sound on --dir " + WORLD, "\nquit\ny\n");
        // The exit status and an empty stderr alone would not prove that a player was started; the
        // file checked below does.
        EXPECT_EQ(r.status, 0) << game;
        EXPECT_EQ(r.err, "") << game;
        // The driver makes its file when the player opens the device; a run this
        // short may be over before the player has its device, and its beep with it.
        EXPECT_TRUE(std::filesystem::exists(raw)) << game << ": no sound device was opened";
    }
    std::filesystem::remove(raw);
}

}  // namespace
