// The web back end: the game in a browser page, through WebAssembly. The page
// (app/web/page) draws the grid, sends keys and lines, plays the tones and
// keeps the save in the browser's storage; this side waits for it without
// blocking the page (the game's loop runs unchanged under Asyncify).
//
// The page shows either the screen or the plain text stream (its
// screen-reader mode). The game switches between them only at a command
// prompt; until then a line typed in the text stream is typed as keys, and
// keys typed on the screen are gathered into a line.
#pragma once

#include <deque>
#include <string>

#include "platform/platform.hpp"

namespace bm::platform {

class WebBackend final : public Backend {
public:
    WebBackend();

    bool plain() const override { return plain_; }
    void present() override;
    bool keyWaiting() override;
    int readKey() override;
    std::optional<std::string> readLine() override;
    void textOut(uint8_t ch) override;
    void textLineEnd() override { text_ += '\n'; }
    void flush() override;
    void sleep(int ms) override;
    uint32_t clockSeed() override { return systemClockSeed(); }
    int savedFileStored(const std::string& path) override;
    void commandPrompt() override;

private:
    // The page's next input: a key, or a whole line (nullopt for a key).
    std::optional<std::string> nextInput(int& key, bool lineWanted);
    std::string lineFromKeys(int firstKey);

    bool plain_ = false;
    int presentedRow_ = 0, presentedColumn_ = 0;  // the cursor the page shows
    std::deque<int> keys_;                        // the keys of a line typed while the game reads keys
    std::string text_;                            // the text stream not yet given to the page, UTF-8
};

// The speaker: a square wave through the page's Web Audio.
class WebSpeaker final : public Speaker {
public:
    void toneOn(int hz) override;
    void toneOff() override;
    bool audible() const override { return true; }
};

// Before the game starts: what the page wants first (screen or text
// stream), and the save brought back from the browser's storage to `path`.
bool pageWantsText();
void loadStoredFile(const std::string& path);

// The run is over (the player quit, or a data file could not be used).
void runEnded(int status, const std::string& message);

}  // namespace bm::platform
