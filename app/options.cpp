#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <iostream>

namespace bm::app {
namespace {

constexpr const char* VERSION = "brindlemoor 1.0.0";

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

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n') c = ' ';
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

std::optional<int> parseOptions(int argc, const char* const* argv, Options& o) {
    CLI::App app{"An adventure in Zillabong, Australia, on an 80 x 25 colour text screen.", "brindlemoor"};
    app.set_version_flag("--version", VERSION);
    app.add_flag("--plain", o.plain, "plain line mode: UTF-8 text on stdout, one line of stdin per input");
    app.add_option("--dir", o.dir, "the game directory: gamefile.dat, gametext.dat and savegame.dat")
        ->type_name("DIR");
    app.add_option("--seed", o.seed, "seed the random generator with N instead of the clock")->type_name("N");
    app.add_flag("--fast", o.fast, "waits, tones and pop-up timers take no real time");
    bool noEvents = false;
    app.add_flag("--no-events", noEvents, "no random events");
    std::string sound = "on";
    app.add_option("--sound", sound, "on, off or wav:FILE (render the tones into a WAV file)")
        ->type_name("on|off|wav:FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << VERSION << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "brindlemoor: " << oneLine(e.what()) << '\n';
        return 2;
    }
    o.events = !noEvents;
    if (std::string error = readSound(sound, o); !error.empty()) {
        std::cerr << "brindlemoor: " << error << '\n';
        return 2;
    }
    return std::nullopt;
}

}  // namespace bm::app
