/*
 * Runs games one after another, each as a series of turns that lasts until core::stopGame is set.
 * A turn draws the status line, advances the timers and random events, describes the room, reads a
 * command and carries it out. The effects of a command therefore show in the next turn's
 * description. While core::commandOk is false, timers, events and dispatch are all skipped. Most
 * state lives in core, but roomNameOwed and streamedAtMove carry news of a move from
 * dispatchCommand to the next describeCurrentRoom.
 */
#include "game/turn_loop.hpp"

#include <array>
#include <string>

#include "core/data_files.hpp"
#include "core/dispatch.hpp"
#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "parser/bad_language.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/notes.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/room_sets.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

namespace {

bool eventsEnabled = true;

constexpr platform::Rect STATUS_WINDOW{1, 1, 80, 2};
constexpr platform::Rect MAIN_WINDOW{2, 3, 80, 24};
constexpr platform::Rect TITLE_WINDOW{1, 1, 80, 24};
constexpr platform::Rect GAME_AREA{1, 3, 80, 24};

constexpr uint8_t STATUS_ATTR = world::attr::RED_ON_GREY;
constexpr uint8_t MAIN_ATTR = world::attr::YELLOW_ON_BLUE;
constexpr uint8_t TITLE_ATTR = world::attr::RED_ON_GREY;

// These three repeat MAIN_WINDOW in another form and must change with it: columns 2 to 80 make 79,
// rows 3 to 24 make 22, and 102 is column 1, row 2 counted from zero.
constexpr toolkit::ScreenPos MAIN_WINDOW_POS = 102;
constexpr int MAIN_WINDOW_WIDTH = 79;
constexpr int MAIN_WINDOW_HEIGHT = 22;

// The verbs that still work while a creature attacks: leave, look, examine,
// go, kill, restore, save, restart, quit.
constexpr std::array<int, 9> VERBS_UNDER_ATTACK = {
    world::verb::EXIT,    world::verb::LOOK, world::verb::EXAMINE, world::verb::GO,   world::verb::KILL,
    world::verb::RESTORE, world::verb::SAVE, world::verb::RESTART, world::verb::QUIT,
};

// Plain mode has no status window to show where a move led. When a movement
// command took the player into another room and nothing at all was printed
// up to where the room's description would start (a special exit into a room
// already seen), the room's name is printed there: a move is never answered
// with silence.
bool roomNameOwed = false;
// The output count taken just before the last command ran; if it is unchanged later, nothing has
// been printed since.
uint64_t streamedAtMove = 0;

// A direction, enter, leave, go, row.
bool isMovement(int verb) {
    namespace v = world::verb;
    // The range test relies on the direction verbs being numbered without a gap for other verbs
    // between GO_NORTH and GO_DOWN.
    return (verb >= v::GO_NORTH && verb <= v::GO_DOWN) || verb == v::ENTER || verb == v::EXIT ||
           verb == v::GO || verb == v::ROW;
}

// --- The title screen ---------------------------------------------------------

constexpr int BANNER_INNER = 55;
constexpr char FULL_BLOCK = '\xDB';        // █
constexpr char UPPER_HALF_BLOCK = '\xDF';  // ▀

// Fills the text out to 55 characters, with an odd space going to the right: 32 characters get 11
// spaces before and 12 after. Longer text would make a count negative, which turns into a huge
// string length.
std::string centred(const std::string& text) {
    const int left = (BANNER_INNER - static_cast<int>(text.size())) / 2;
    const int right = BANNER_INNER - left - static_cast<int>(text.size());
    return std::string(left, ' ') + text + std::string(right, ' ');
}

// Gives a line of 71 characters: 12 spaces, a block, 55 inside, a block and 2 spaces. The bottom
// edge in banner() is built to the same width.
std::string framed(const std::string& inner) {
    return std::string(12, ' ') + FULL_BLOCK + inner + FULL_BLOCK + std::string(2, ' ');
}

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
        toolkit::endLine();
}

// Runs for every game, so a restart shows the title and loads the world again.
void showTitleAndLoad() {
    platform::Screen& screen = platform::screen();
    screen.setAttr(TITLE_ATTR);
    screen.setWindow(TITLE_WINDOW);
    screen.clearWindow();
    emptyLines(4);
    for (const std::string& line : banner())
        toolkit::writeLine(line);
    emptyLines(8);
    toolkit::writeLine(std::string(80, '='));
    toolkit::endLine();
    toolkit::writeLine(" Press ENTER to start the adventure......");
    platform::readPlainLine();

    screen.setAttr(MAIN_ATTR);
    screen.setWindow(GAME_AREA);
    screen.clearWindow();
    toolkit::setBaseWindow(MAIN_WINDOW_POS, MAIN_WINDOW_WIDTH, MAIN_WINDOW_HEIGHT);
    core::loadWorld();
    parser::buildVocabulary();
    parser::buildBadWordList();
}

// --- One turn -------------------------------------------------------------------

void drawStatusWindow() {
    platform::Screen& screen = platform::screen();
    // The cursor is saved before the switch to the status window and put back once the main window
    // is active again, so the game's text continues where it stopped.
    const int x = screen.whereX();
    const int y = screen.whereY();
    {
        platform::Muted muted;
        screen.setWindow(STATUS_WINDOW);
        screen.setAttr(STATUS_ATTR);
        screen.clearWindow();
        screen.write(core::rooms[core::currentRoom].name.view());
    }
    screen.setWindow(MAIN_WINDOW);
    screen.setAttr(MAIN_ATTR);
    screen.gotoXY(x, y);
}

// Zero means no match is burning. Going from 2 to 1 is silent; going from 1 to 0 prints the
// message and removes the match. As this runs before the room is described, a dark room is dark
// again in that same turn.
void burnMatchDown() {
    if (core::matchTurns <= 0) return;
    --core::matchTurns;
    if (core::matchTurns > 0) return;
    toolkit::endLine();
    toolkit::writeLine("Your match has completely burnt out.");
    core::objects[world::obj::MATCH].location = world::LOC_GONE;
}

// The tree and the lake each stand in two rooms: they follow the player into
// whichever of the two the player is in.
void placeTwoRoomObjects() {
    using world::room::PINE_TREE_FOOT, world::room::SHORE, world::room::UP_THE_PINE_TREE;
    // With the player anywhere else, the tree stands at its foot and the lake at the shore.
    core::objects[world::obj::TREE].location =
        core::currentRoom == UP_THE_PINE_TREE ? UP_THE_PINE_TREE : PINE_TREE_FOOT;
    core::objects[world::obj::LAKE].location = core::currentRoom == PINE_TREE_FOOT ? PINE_TREE_FOOT : SHORE;
}

// With events off, no random number is drawn at all. A draw that has no event passes silently.
void drawEvent() {
    if (!eventsEnabled) return;
    const int r = platform::random(core::EVENT_DRAWS);
    if (core::Handler event = core::eventFor(r)) event();
}

// Skips object 0, the player, and anything whose listed field is 0. An open container passes its
// own number to the contents lister, if one has been set.
void listRoomObjects() {
    const int16_t room = core::currentRoom;
    for (int i = 1; i < world::OBJECT_COUNT; ++i) {
        const world::GameObject& o = core::objects[i];
        if (o.location != room || o.listed == 0) continue;
        toolkit::write("There is ");
        toolkit::write(parser::withIndefiniteArticle(o.name.view()));
        toolkit::writeLine(" here.");
        if (o.isContainer() && o.open != 0) {
            toolkit::write(" ");
            if (core::ContentsLister lister = core::contentsLister()) lister(i);
        }
    }
}

// A first visit prints the full text, a later one just the name. After a command that leaves
// describeRoom false in a known room, neither is printed and the objects are not listed again.
void showRoom(world::Room& room) {
    if (room.visited == 0) {
        core::printTextBlock(room.textLine);
    } else if (core::describeRoom) {
        toolkit::writeLine(room.name.view());
    }
    if (core::describeRoom) {
        toolkit::endLine();
        listRoomObjects();
    }
}

bool allowedUnderAttack(int verb) {
    for (int v : VERBS_UNDER_ATTACK) {
        if (v == verb) return true;
    }
    return false;
}

// The empty body is deliberate: the prompt repeats until readCommandLine returns true, and only
// then is there a line to parse.
void readCommand() {
    while (!parser::readCommandLine("Your Command?")) {
    }
    parser::parseVerb();
}

}  // namespace

void setEventsEnabled(bool enabled) { eventsEnabled = enabled; }

void startRun() {
    toolkit::initWindows();
    toolkit::initSound();
    platform::toneOff();
    // Has to be read before the title screen sets its own colours; quitGame puts this attribute
    // back when the run ends.
    core::startupTextAttr = platform::screen().attr();
}

void startGame() {
    showTitleAndLoad();
    core::resetForNewGame();
    // A move made in the last turn of the previous game must not cause a room name to be printed
    // in this one.
    roomNameOwed = false;
    platform::screen().gotoXY(2, 22);
}

// Game time passes only when commandOk is true. All of this comes before the description, so the
// room is shown with the match, the tree and the lake already up to date.
void advanceTimers() {
    if (!core::commandOk) return;
    burnMatchDown();
    if (core::dogCalmTurns > 0) --core::dogCalmTurns;
    if (core::currentRoom != world::room::HUT_ENTRANCE) core::hutWarnings = 0;
    placeTwoRoomObjects();
    drawEvent();
}

void describeCurrentRoom() {
    world::Room& room = core::rooms[core::currentRoom];
    // Clearing visited makes showRoom print the full text again, as these rooms need it on each
    // new description.
    if (core::describeRoom && (core::inBoatRoom() || world::inRedescribedRooms(core::currentRoom)))
        room.visited = 0;
    if (room.dark != 0 && core::matchTurns == 0) {
        // When darknessReported is set, the message is left out this once; the flag is then
        // cleared, so the next turn in the dark prints it.
        if (!core::darknessReported) toolkit::writeLine("It's dark in here!");
        core::darknessReported = false;
    } else {
        showRoom(room);
    }
    // Stands after the description because anything printed there, or by the command itself,
    // already answers the move.
    if (roomNameOwed && platform::screen().streamed() == streamedAtMove) toolkit::writeLine(room.name.view());
    roomNameOwed = false;
    room.visited = 1;
    // Keeps later turns in the same room quiet until something asks for a description again.
    core::describeRoom = false;
    toolkit::endLine();
}

// The attack test comes first, so an unknown verb, number 0, gets the attack message rather than
// "Huh?" while a creature attacks. The room and the output count are noted before the handler
// runs, since it may change both.
void dispatchCommand() {
    if (!core::commandOk) return;
    const int verb = parser::verbNumber;
    if (core::underAttack && !allowedUnderAttack(verb)) {
        toolkit::writeLine("You can't do that when being attacked !");
        return;
    }
    if (verb == 0) {
        toolkit::writeLine("Huh?");
        return;
    }
    const int16_t from = core::currentRoom;
    streamedAtMove = platform::screen().streamed();
    core::runHandler(verb);
    roomNameOwed = platform::plainMode() && isMovement(verb) && core::currentRoom != from;
}

void playTurn() {
    drawStatusWindow();
    advanceTimers();
    describeCurrentRoom();
    readCommand();
    dispatchCommand();
}

// Never returns: the run ends through platform::endRun, as in quitGame. stopGame must be false
// again once startGame is done, or the new game would end without a turn.
void runGames() {
    for (;;) {
        startGame();
        while (!core::stopGame)
            playTurn();
    }
}

}  // namespace bm::game
