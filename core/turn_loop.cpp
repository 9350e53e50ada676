/*
 * Runs games one after another, each as a loop of turns. startGame shows the title, loads the
 * world and resets the state; playTurn then redraws the status line, lets time pass for the last
 * command, describes the room, reads a new command and dispatches it. Handlers, events and the
 * contents lister are function pointers entered from outside, so they must be set before the turn
 * that needs them. The steps share global flags: commandOk gates the timers and the dispatch,
 * describeRoom asks for a description, and stopGame ends the game.
 */
#include "core/turn_loop.hpp"

#include <array>
#include <string>

#include "core/text_blocks.hpp"
#include "core/world.hpp"
#include "parser/bad_language.hpp"
#include "parser/parser.hpp"
#include "parser/vocabulary.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "ui/command_line.hpp"
#include "ui/tunes.hpp"
#include "ui/windows.hpp"

namespace bm::core {

namespace {

constexpr int EVENT_DRAWS = 500;

// Indexed by the verb number itself, so slot 0 stays empty; dispatchCommand does not pass verb 0
// on to the table.
std::array<Handler, VERB_COUNT + 1> dispatchTable{};
std::array<Handler, EVENT_DRAWS> eventTable{};
ContentsLister contentsLister = nullptr;
bool eventsEnabled = true;

constexpr platform::Rect STATUS_WINDOW{1, 1, 80, 2};
constexpr platform::Rect MAIN_WINDOW{2, 3, 80, 24};
constexpr platform::Rect TITLE_WINDOW{1, 1, 80, 24};
constexpr platform::Rect GAME_AREA{1, 3, 80, 24};

constexpr uint8_t STATUS_ATTR = 116;
constexpr uint8_t MAIN_ATTR = 30;
constexpr uint8_t TITLE_ATTR = 116;

constexpr ui::ScreenPos MAIN_WINDOW_POS = 102;
constexpr int MAIN_WINDOW_WIDTH = 79;
constexpr int MAIN_WINDOW_HEIGHT = 22;

// The verbs that still work while a creature attacks: leave, look, examine,
// go, kill, restore, save, restart, quit.
constexpr std::array<int, 9> VERBS_UNDER_ATTACK = {12, 13, 16, 18, 38, 47, 48, 87, 99};

// --- The title screen ---------------------------------------------------------

constexpr int BANNER_INNER = 55;
constexpr char FULL_BLOCK = '\xDB';        // █
constexpr char UPPER_HALF_BLOCK = '\xDF';  // ▀

// Pads to exactly 55 columns, with an odd spare column going to the right: a text of 32 characters
// gets 11 spaces before it and 12 after. The text must not exceed 55 characters, or a padding
// count turns negative.
std::string centred(const std::string& text) {
    const int left = (BANNER_INNER - static_cast<int>(text.size())) / 2;
    const int right = BANNER_INNER - left - static_cast<int>(text.size());
    return std::string(left, ' ') + text + std::string(right, ' ');
}

// The right edge lines up only if `inner` is 55 wide; the row is then 12 + 1 + 55 + 1 + 2 = 71
// columns.
std::string framed(const std::string& inner) {
    return std::string(12, ' ') + FULL_BLOCK + inner + FULL_BLOCK + std::string(2, ' ');
}

// The rows are built at the first call and reused when a later game shows the title again. The
// last row bypasses framed(), because its 57 half blocks also close the two corners.
const std::array<std::string, 10>& banner() {
    static const std::array<std::string, 10> lines = {
        framed(std::string(BANNER_INNER, UPPER_HALF_BLOCK)),
        framed(centred("B R I N D L E M O O R")),
        framed(std::string(13, ' ') + "AN  ADVENTURE  IN  ZILLABONG" + std::string(14, ' ')),
        framed(std::string(23, ' ') + "AUSTRALIA" + std::string(23, ' ')),
        framed(std::string(23, ' ') + "*********" + std::string(23, ' ')),
        framed(std::string(BANNER_INNER, ' ')),
        framed(centred("A tale of the bush and a wizard's hoard")),
        framed(centred("Version 1.0 for today's machines")),
        framed(std::string(BANNER_INNER, ' ')),
        std::string(12, ' ') + std::string(BANNER_INNER + 2, UPPER_HALF_BLOCK) + std::string(2, ' '),
    };
    return lines;
}

void emptyLines(int n) {
    for (int i = 0; i < n; ++i)
        ui::endLine();
}

void showTitleAndLoad() {
    platform::Screen& screen = platform::screen();
    screen.setAttr(TITLE_ATTR);
    screen.setWindow(TITLE_WINDOW);
    screen.clearWindow();
    emptyLines(4);
    for (const std::string& line : banner())
        ui::writeLine(line);
    emptyLines(8);
    ui::writeLine(std::string(80, '='));
    ui::endLine();
    ui::writeLine(" Press ENTER to start the adventure......");
    platform::readPlainLine();

    screen.setAttr(MAIN_ATTR);
    screen.setWindow(GAME_AREA);
    screen.clearWindow();
    ui::setBaseWindow(MAIN_WINDOW_POS, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT);
    // Loading again for each game puts the rooms and objects changed by the previous game back to
    // the state in the file.
    loadWorld();
    parser::buildVocabulary();
    parser::buildBadWordList();
}

// --- One turn -------------------------------------------------------------------

void drawStatusWindow() {
    platform::Screen& screen = platform::screen();
    // The cursor is read before the window changes and set again after the main window is back, so
    // the text goes on where it stopped.
    const int x = screen.whereX();
    const int y = screen.whereY();
    if (screen.cellsKept()) {  // behind the plain text stream it would show nowhere
        platform::Muted muted;
        screen.setWindow(STATUS_WINDOW);
        screen.setAttr(STATUS_ATTR);
        screen.clearWindow();
        screen.write(rooms[currentRoom].name.view());
    }
    screen.setWindow(MAIN_WINDOW);
    screen.setAttr(MAIN_ATTR);
    screen.gotoXY(x, y);
}

// With matchTurns at 3, two calls pass silently and the third prints the message and removes the
// match. The early return at zero keeps the message from repeating on later turns.
void burnMatchDown() {
    if (matchTurns <= 0) return;
    --matchTurns;
    if (matchTurns > 0) return;
    ui::endLine();
    ui::writeLine("Your match has completely burnt out.");
    objects[obj::MATCH].location = LOC_GONE;
}

// The tree and object 92 each stand in two rooms: they follow the player into
// whichever of the two the player is in.
void placeTwoRoomObjects() {
    // From any other room the tree counts as being in 18 and object 92 in 19. This must run before
    // describeCurrentRoom, whose object list compares locations with currentRoom.
    objects[obj::TREE].location = currentRoom == 40 ? 40 : 18;
    objects[92].location = currentRoom == 18 ? 18 : 19;
}

// With events off it returns before the roll, so no random number is used up. A roll that lands on
// an empty slot simply means a turn without an event.
void drawEvent() {
    if (!eventsEnabled) return;
    const int r = platform::random(EVENT_DRAWS);
    if (eventTable[r] != nullptr) eventTable[r]();
}

void listRoomObjects() {
    const int16_t room = currentRoom;
    // Starts at 1 because object 0 is the player, whose location is also a room number.
    for (int i = 1; i < OBJECT_COUNT; ++i) {
        const GameObject& o = objects[i];
        if (o.location != room || o.listed == 0) continue;
        ui::write("There is ");
        ui::write(parser::withIndefiniteArticle(o.name.view()));
        ui::writeLine(" here.");
        if (o.isContainer() && o.open != 0) {
            ui::write(" ");
            if (contentsLister != nullptr) contentsLister(i);
        }
    }
}

// An unvisited room prints its long text even when describeRoom is false; a visited one gives only
// its name, and only on request. The object list depends on describeRoom alone.
void showRoom(Room& room) {
    if (room.visited == 0) {
        printTextBlock(room.textLine);
    } else if (describeRoom) {
        ui::writeLine(room.name.view());
    }
    if (describeRoom) {
        ui::endLine();
        listRoomObjects();
    }
}

bool allowedUnderAttack(int verb) {
    for (int v : VERBS_UNDER_ATTACK) {
        if (v == verb) return true;
    }
    return false;
}

void readCommand() {
    do {
        ui::readCommandLine("Your Command?");
    } while (!ui::lineAccepted);
    parser::parseVerb();
}

}  // namespace

void setHandler(int verb, Handler handler) {
    if (verb >= 1 && verb <= VERB_COUNT) dispatchTable[verb] = handler;
}

Handler handlerFor(int verb) { return verb >= 1 && verb <= VERB_COUNT ? dispatchTable[verb] : nullptr; }

void setContentsLister(ContentsLister lister) { contentsLister = lister; }

// Both ends are included and numbers outside the table are skipped: 490 to 505 fills slots
// 490..499. A later call overwrites slots set by an earlier one, and nullptr empties them.
void setEvent(int from, int to, Handler event) {
    for (int r = from; r <= to; ++r) {
        if (r >= 0 && r < EVENT_DRAWS) eventTable[r] = event;
    }
}

void setEventsEnabled(bool enabled) { eventsEnabled = enabled; }

void startRun() {
    ui::initWindows();
    ui::initSound();
    platform::toneOff();
    // Taken here because startGame soon sets colours of its own.
    startupTextAttr = platform::screen().attr();
}

void startGame() {
    showTitleAndLoad();
    safeCombination = static_cast<int16_t>(platform::random(1000));
    ui::resetCommandLine();
    parser::resetParser();
    describeRoom = true;
    restartRequested = false;
    // Must be cleared here, or the inner loop of runGames would not play a single turn of the next
    // game.
    stopGame = false;
    darknessReported = false;
    underAttack = false;
    matchTurns = 0;
    dogCalmTurns = 0;
    // The first drawStatusWindow reads this position and restores it inside the main window.
    platform::screen().gotoXY(2, 22);
}

// A command that was not understood costs no time: the match, the calmed dog and the events all
// stand still. The timers run before the room is described, so a match that burns out now already
// leaves a dark room dark in this turn.
void advanceTimers() {
    if (!commandOk) return;
    burnMatchDown();
    if (dogCalmTurns > 0) --dogCalmTurns;
    if (currentRoom != 41) hutWarnings = 0;
    placeTwoRoomObjects();
    drawEvent();
}

void describeCurrentRoom() {
    Room& room = rooms[currentRoom];
    // Clearing `visited` makes showRoom print the long text again in these rooms, however often
    // the player has been there.
    if (describeRoom && (inBoatRoom() || inRedescribedRooms(currentRoom))) room.visited = 0;
    if (room.dark != 0 && matchTurns == 0) {
        // darknessReported suppresses this line once, then is cleared, so the next description in
        // the dark prints it again.
        if (!darknessReported) ui::writeLine("It's dark in here!");
        darknessReported = false;
    } else {
        showRoom(room);
    }
    room.visited = 1;
    describeRoom = false;
    ui::endLine();
}

void dispatchCommand() {
    if (!commandOk) return;
    const int verb = parser::verbNumber;
    // Tested before verb 0, so an unknown verb during an attack gets this answer and not "Huh?".
    if (underAttack && !allowedUnderAttack(verb)) {
        ui::writeLine("You can't do that when being attacked !");
        return;
    }
    if (verb == 0) {
        ui::writeLine("Huh?");
        return;
    }
    runHandler(verb);
}

void runHandler(int verb) {
    if (Handler handler = handlerFor(verb)) {
        handler();
    } else {
        ui::writeLine("That's not available yet.");
    }
}

void playTurn() {
    drawStatusWindow();
    advanceTimers();
    describeCurrentRoom();
    readCommand();
    dispatchCommand();
}

void runGames() {
    for (;;) {
        startGame();
        // stopGame is looked at only between turns, so a turn in which it is set still runs to its
        // end.
        while (!stopGame)
            playTurn();
    }
}

}  // namespace bm::core
