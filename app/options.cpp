#include "app/options.hpp"

#include <getopt.h>

#include <charconv>
#include <cstdio>
#include <string_view>

#include "app/places.hpp"

namespace bm::app {
namespace {

constexpr const char* VERSION = "brindlemoor " BM_VERSION "\n";

constexpr const char* HELP = R"(An adventure in Zillabong, Australia, on an 80 x 25 colour text screen.
Usage: brindlemoor [OPTIONS]

Options:
  -h, --help                 print this help and exit
  --version                  print the version and exit
  --plain                    plain line mode: UTF-8 text on stdout, one line of stdin per input
  --dir DIR                  the game directory: gamefile.dat, gametext.dat and savegame.dat
  --seed N                   seed the random generator with N (0 to 4294967295) instead of the clock
  --fast                     waits, tones and pop-up timers take no real time
  --no-events                no random events
  --sound on|off|wav:FILE    on, off or wav:FILE (render the tones into a WAV file)

Where the game looks, without --dir: gamefile.dat and gametext.dat are read
from the current directory when it holds gamefile.dat, and the game is saved
there too (savegame.dat); else they are read from the installed data folder
  %s
and the game is saved in $XDG_DATA_HOME/brindlemoor (by default in
~/.local/share/brindlemoor).
)";

// What getopt_long returns for each option: -h is the one short form, the
// others count on from past every character.
enum Code : int { HELP_OPTION = 'h', VERSION_OPTION = 256, PLAIN, DIR, SEED, FAST, NO_EVENTS, SOUND };

constexpr option LONG_OPTIONS[] = {
    {"help", no_argument, nullptr, HELP_OPTION},
    {"version", no_argument, nullptr, VERSION_OPTION},
    {"plain", no_argument, nullptr, PLAIN},
    {"dir", required_argument, nullptr, DIR},
    {"seed", required_argument, nullptr, SEED},
    {"fast", no_argument, nullptr, FAST},
    {"no-events", no_argument, nullptr, NO_EVENTS},
    {"sound", required_argument, nullptr, SOUND},
    {nullptr, 0, nullptr, 0},
};

// "+": the options end at the first argument that is not one, which is then
// refused; ":": a missing value comes back apart from an unknown option.
constexpr const char* SHORT_OPTIONS = "+:h";

std::string nameOf(int code) {
    for (const option& o : LONG_OPTIONS) {
        if (o.val == code) return std::string("--") + o.name;
    }
    // Appended rather than "-" + std::string(1, c): g++ 12's optimiser takes
    // that for an overlapping copy (-Wrestrict).
    std::string name = "-";
    name += static_cast<char>(code);
    return name;
}

// --seed N: decimal digits only, 0 to 4294967295.
std::string readSeed(std::string_view value, Options& o) {
    uint32_t seed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
        return "--seed takes a number from 0 to 4294967295, not '" + std::string(value) + "'";
    }
    o.seed = seed;
    return {};
}

// --sound on|off|wav:FILE
std::string readSound(const std::string& value, Options& o) {
    if (value == "on") {
        o.sound = Sound::ON;
    } else if (value == "off") {
        o.sound = Sound::OFF;
    } else if (value.starts_with("wav:") && value.size() > 4) {
        o.sound = Sound::WAV;
        o.wavFile = value.substr(4);
    } else {
        return "--sound takes on, off or wav:FILE, not '" + value + "'";
    }
    return {};
}

// Why getopt_long refused the argument it just passed.
std::string refusal(int result, char* const* argv) {
    if (result == ':') return nameOf(optopt) + " needs a value";
    if (optopt >= VERSION_OPTION || optopt == HELP_OPTION) return nameOf(optopt) + " takes no value";
    if (optopt != 0) return "unknown option '" + nameOf(optopt) + "'";
    return "unknown option '" + std::string(argv[optind - 1]) + "'";
}

// The error for one option read from the command line; empty when it is good.
std::string readOption(int code, Options& o) {
    switch (code) {
        case PLAIN:
            o.plain = true;
            return {};
        case DIR:
            o.dir = optarg;
            return {};
        case SEED:
            return readSeed(optarg, o);
        case FAST:
            o.fast = true;
            return {};
        case NO_EVENTS:
            o.events = false;
            return {};
        default:
            return readSound(optarg, o);
    }
}

int refuse(const std::string& error) {
    std::fprintf(stderr, "brindlemoor: %s\n", error.c_str());
    return 2;
}

}  // namespace

std::optional<int> parseOptions(int argc, char* const* argv, Options& o) {
    opterr = 0;  // the one line on stderr is ours
    int code = 0;
    while ((code = getopt_long(argc, argv, SHORT_OPTIONS, LONG_OPTIONS, nullptr)) != -1) {
        if (code == HELP_OPTION) {
            const std::string installed = installedDataFolder();
            std::printf(HELP, installed.empty() ? BM_DATA_FROM_PROGRAM " from the program's folder"
                                                : installed.c_str());
            return 0;
        }
        if (code == VERSION_OPTION) {
            std::fputs(VERSION, stdout);
            return 0;
        }
        if (code == '?' || code == ':') return refuse(refusal(code, argv));
        if (std::string error = readOption(code, o); !error.empty()) return refuse(error);
    }
    if (optind < argc) return refuse("unexpected argument '" + std::string(argv[optind]) + "'");
    return std::nullopt;
}

}  // namespace bm::app
