/*
 * Checks what happens around a command: the title screen, the description of rooms, the choice of
 * a handler, the timers, the random events and the restart. Most tests give a list of lines to
 * GameHarness::play and count phrases in all the text it returns. commandOk links one turn to the
 * next: timers and events move on at the start of a turn only if the command before it was
 * understood. A test that calls advanceTimers directly therefore has to set commandOk itself.
 */
#include "game/turn_loop.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/dispatch.hpp"
#include "core/state.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::core {
namespace {

using testing::GameHarness;

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(TitleScreen, DrawsTheBannerAndWaitsForEnter) {
    GameHarness game;
    game.backend().pushLine("anything at all");
    game::startGame();
    const std::string text = game.backend().lines();

    // The frame uses single bytes of the old PC character set. A banner line is 12 spaces, a
    // block, 55 columns of content, a block and 2 spaces, 71 in all, so each text is padded to 55.
    const std::string frame = std::string(12, ' ') + "\xDB";             // █
    const std::string top = frame + std::string(55, '\xDF') + "\xDB  ";  // ▀
    const std::string bottom = std::string(12, ' ') + std::string(57, '\xDF') + "  ";
    const std::string expectedStart =
        "\n\n\n\n" + top + "\n" + frame + std::string(17, ' ') + "B R I N D L E M O O R" +
        std::string(17, ' ') + "\xDB  \n" + frame + std::string(13, ' ') + "AN  ADVENTURE  IN  ZILLABONG" +
        std::string(14, ' ') + "\xDB  \n" + frame + std::string(23, ' ') + "AUSTRALIA" +
        std::string(23, ' ') + "\xDB  \n" + frame + std::string(23, ' ') + "*********" +
        std::string(23, ' ') + "\xDB  \n" + frame + std::string(55, ' ') + "\xDB  \n";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd = frame + std::string(55, ' ') + "\xDB  \n" + bottom + "\n" +
                                    std::string(8, '\n') + std::string(80, '=') +
                                    "\n\n Press ENTER to start the adventure......\n";
    // Without this check a shorter text would make the unsigned subtraction below wrap round to a
    // huge start position.
    ASSERT_GE(text.size(), expectedEnd.size());
    EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
    // Four empty lines, ten of banner, eight empty ones, the line of \"=\", one more empty line
    // and the prompt: 25 line ends in all.
    EXPECT_EQ(count(text, "\n"), 4 + 10 + 8 + 1 + 1 + 1);

    // The world is loaded afresh and the game resets its state.
    EXPECT_EQ(currentRoom, 1);
    EXPECT_TRUE(describeRoom);
    EXPECT_EQ(platform::screen().attr(), 30);
}

TEST(TitleScreen, CreditsLinesFitTheFrame) {
    GameHarness game;
    game.backend().pushLine("");
    game::startGame();
    const std::string text = game.backend().lines();
    std::size_t lineStart = 0;
    for (int line = 0; line < 14; ++line) {
        const std::size_t end = text.find('\n', lineStart);
        // The first four lines are the empty ones above the banner; the ten after them must all
        // have the same width.
        if (line >= 4) {
            EXPECT_EQ(end - lineStart, 71u) << "banner line " << line - 3;
        }
        lineStart = end + 1;
    }
}

// An empty line gets an odd answer but is still an understood command, which is why later tests
// use it to let a turn pass.
TEST(TurnLoop, EmptyLineIsHuhAndCounts) {
    GameHarness game;
    EXPECT_EQ(game.command(""), "Huh?\n");
    EXPECT_TRUE(commandOk);
}

TEST(TurnLoop, VerbWithoutHandlerIsNotAvailable) {
    GameHarness game;
    game.backend().clearText();
    // One past the last verb must be answered with a message; the handler is run directly, without
    // the parser.
    runHandler(VERB_COUNT + 1);
    EXPECT_EQ(game.backend().lines(), "That's not available yet.\n");
}

// With every subsystem registered, no verb of the vocabulary is left without
// its handler.
TEST(TurnLoop, EveryVerbReachesAHandler) {
    GameHarness game;
    for (int verb = 1; verb <= VERB_COUNT; ++verb)
        EXPECT_NE(handlerFor(verb), nullptr) << "verb " << verb;
}

struct AttackCase {
    const char* line;
    bool dispatched;
};

// A bare \"n\" and even an empty line are refused, while \"go north\" passes, so the verb decides
// and not the direction. The box and the exit make the commands possible apart from the attack.
TEST(TurnLoop, UnderAttackOnlyAFewVerbsAreDispatched) {
    const AttackCase cases[] = {
        {"n", false},       {"take box", false}, {"i", false},   {"", false},
        {"go north", true}, {"leave", true},     {"look", true},
    };
    for (const AttackCase& c : cases) {
        GameHarness game;
        game.place(15, "box", 1);
        game.room(1).exits[world::NORTH] = 2;
        underAttack = true;
        const std::string out = game.command(c.line);
        EXPECT_EQ(out.find("You can't do that when being attacked !") == std::string::npos, c.dispatched)
            << c.line << ": " << out;
    }
}

TEST(TurnLoop, GoNorthUnderAttackMovesAndLeaveEndsTheAttack) {
    GameHarness game;
    game.room(1).exits[world::NORTH] = 2;
    game.room(2).exits[world::SOUTH] = 1;
    underAttack = true;
    game.command("go north");
    EXPECT_EQ(currentRoom, 2);
    EXPECT_TRUE(underAttack);  // a step never ends an attack
    game.command("leave");
    EXPECT_EQ(currentRoom, 1);
    EXPECT_FALSE(underAttack);
}

TEST(TurnLoop, RefusedCommandDoesNotAdvanceTheTimers) {
    GameHarness game;
    game.place(47, "match", world::LOC_CARRIED);
    matchTurns = 3;
    dogCalmTurns = 3;
    // The turn that reads \"frobnicate\" follows an understood command and takes both counters
    // from 3 to 2. The turn after it follows a refused one and leaves them at 2.
    game.play({"", "frobnicate"});  // the first turn of a run has no understood command before it
    EXPECT_EQ(matchTurns, 2);
    EXPECT_EQ(dogCalmTurns, 2);
}

TEST(TurnLoop, TheStruckMatchLightsFourMoreCommands) {
    GameHarness game;
    game.room(1).dark = 1;
    game.place(47, "match", world::LOC_CARRIED);
    game.place(46, "matches", world::LOC_CARRIED);
    // The strike lights the dark room, which is then described once. Each understood command uses
    // up one turn of the match, so it goes out at the start of the turn after the fourth empty
    // line, and the room is dark again.
    const std::string out = game.play({"strike match", "", "", "", ""});
    EXPECT_EQ(count(out, "Room 1 description."), 1);
    EXPECT_EQ(count(out, "Huh?"), 4);
    const std::size_t burnt = out.find("\nYour match has completely burnt out.\n");
    ASSERT_NE(burnt, std::string::npos) << out;
    EXPECT_EQ(out.find("Huh?", burnt), std::string::npos) << "burns out only after the fourth command";
    EXPECT_NE(out.find("It's dark in here!", burnt), std::string::npos);
    EXPECT_EQ(objects[world::obj::MATCH].location, world::LOC_GONE);
    EXPECT_EQ(matchTurns, 0);
}

TEST(TurnLoop, DarkRoomIsReportedBeforeEveryPromptButNotTwice) {
    GameHarness game;
    game.room(1).dark = 1;
    const std::string out = game.play({"", "burn"});
    // Before the first and second prompts; after "It's too dark." the remark is left out once.
    EXPECT_EQ(count(out, "It's dark in here!"), 2) << out;
    EXPECT_EQ(count(out, "It's too dark."), 1);
    EXPECT_EQ(out.find("Room 1 description."), std::string::npos);
}

TEST(TurnLoop, RoomIsDescribedInFullOnceThenByName) {
    GameHarness game;
    game.room(1).exits[world::NORTH] = 2;
    game.room(2).exits[world::SOUTH] = 1;
    // The rooms come in the order 1, 2, 1, 2. The first two visits give the full text and the last
    // two the name alone, so each count is one.
    const std::string out = game.play({"n", "s", "n"});
    EXPECT_EQ(count(out, "Room 1 description."), 1);
    EXPECT_EQ(count(out, "Room 2 description."), 1);
    EXPECT_EQ(count(out, "Room 1\n\n"), 1) << out;
    EXPECT_EQ(count(out, "Room 2\n\n"), 1);
}

TEST(TurnLoop, RedescribedAndBoatRoomsAreDescribedInFullEveryTime) {
    for (int16_t room : {30, 35, 21, 24}) {
        GameHarness game;
        currentRoom = room;
        // The exit leads back into the same room, so the three descriptions are the one at the
        // start and one for each step.
        game.room(room).exits[world::NORTH] = room;
        const std::string text = "Room " + std::to_string(room) + " description.";
        const std::string out = game.play({"n", "n"});
        EXPECT_EQ(count(out, text), 3) << room;
    }
}

// Box and trunk are set up alike except that only the box is open, so only its contents may be
// listed. Locations -15 and -31 put the food in the box and the bottle in the trunk.
TEST(TurnLoop, ObjectListShowsListedObjectsAndOpenContainers) {
    GameHarness game;
    game.place(3, "net", 1).listed = 1;
    game.place(4, "orchids", 1);  // not listed
    world::GameObject& box = game.place(15, "box", 1);
    box.listed = 1;
    box.setFits(3);
    box.open = 1;
    game.place(19, "dog food", -15);
    world::GameObject& trunk = game.place(31, "trunk", 1);
    trunk.listed = 1;
    trunk.setFits(3);
    game.place(30, "bottle", -31);
    const std::string out = game.play({});
    EXPECT_NE(
        out.find("Room 1 description.\n\nThere is a net here.\nThere is a box here.\n The box contains:\n"),
        std::string::npos)
        << out;
    EXPECT_EQ(out.find("orchids"), std::string::npos);
    EXPECT_NE(out.find("There is a trunk here.\n"), std::string::npos);
    EXPECT_EQ(out.find("trunk contains"), std::string::npos);
}

TEST(TurnLoop, MovesWithoutDescribeShowOnlyUnvisitedRooms) {
    GameHarness game;
    game.place(72, "door", 1).open = 1;
    game.place(3, "net", 2).listed = 1;
    // Exit -3 moves the player without asking for a description. Room 2 is still described on the
    // first visit because it is new, but without its objects; on the second visit only its name
    // appears.
    game.room(1).exits[world::NORTH] = -3;
    game.room(2).exits[world::SOUTH] = 1;
    const std::string out = game.play({"n", "s", "n"});
    EXPECT_EQ(count(out, "Room 2 description."), 1);
    EXPECT_EQ(out.find("There is a net here."), std::string::npos) << out;
    // Plain mode has no status window: the move answered by nothing shows the room's name.
    EXPECT_EQ(count(out, "Room 2\n"), 1);
}

// Plain mode has no status window: a move into another room that printed
// nothing at all is answered with the room's name where the description would
// start; a move that printed anything keeps its own answer.
TEST(TurnLoop, PlainModeNamesTheRoomAfterASilentMove) {
    struct Case {
        int16_t exit;
        int16_t room;
        std::string answer;
    };
    const Case cases[] = {
        {-3, 2, "Your Command? \nRoom 2\n\n\nYour Command? "},  // the open door
        {-6, 5,
         "Your Command? \nEntering a lady's bedroom uninvited is not very polite !\n\n\n\nYour Command? "},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.place(72, "door", 1).open = 1;
        game.room(1).exits[world::NORTH] = c.exit;
        // Marked as visited so that no first description gets between the move's answer and the
        // next prompt.
        game.room(c.room).visited = 1;
        const std::string out = game.play({"n", ""});
        EXPECT_EQ(currentRoom, c.room);
        EXPECT_NE(out.find(c.answer), std::string::npos) << out;
    }
}

TEST(TurnLoop, TreeAndObject92FollowThePlayer) {
    struct Case {
        int16_t room;
        int16_t tree;
        int16_t object92;
    };
    // The tree stands in 40 while the player is there and in 18 otherwise; object 92 is in 18 when
    // the player is, and in 19 otherwise.
    const Case cases[] = {{40, 40, 19}, {18, 18, 18}, {19, 18, 19}, {1, 18, 19}};
    for (const Case& c : cases) {
        GameHarness game;
        currentRoom = c.room;
        commandOk = true;
        game::advanceTimers();
        EXPECT_EQ(objects[world::obj::TREE].location, c.tree) << c.room;
        EXPECT_EQ(objects[92].location, c.object92) << c.room;
    }
}

TEST(TurnLoop, HutWarningsResetOutsideRoom41AndDogCalmsDown) {
    GameHarness game;
    commandOk = true;
    currentRoom = 41;
    hutWarnings = 3;
    dogCalmTurns = 1;
    game::advanceTimers();
    EXPECT_EQ(hutWarnings, 3);
    EXPECT_EQ(dogCalmTurns, 0);
    currentRoom = 40;
    // The second call shows both rules at once: the count of warnings is cleared outside room 41,
    // and the dog's counter stops at 0 instead of going below it.
    game::advanceTimers();
    EXPECT_EQ(hutWarnings, 0);
    EXPECT_EQ(dogCalmTurns, 0);
}

int eventRuns = 0;
void countEvent() { ++eventRuns; }

TEST(TurnLoop, EventsAreDrawnOnlyAfterAnUnderstoodCommand) {
    GameHarness game;
    game.events(true);
    setEvent(0, 499, countEvent);
    eventRuns = 0;
    game.play({"frobnicate", "frobnicate"});
    EXPECT_EQ(eventRuns, 0);
    game.play({"", ""});
    EXPECT_EQ(eventRuns, 2);
    game.events(false);
    game.play({"", ""});
    EXPECT_EQ(eventRuns, 2);
    // The event table outlives the harness, so the counting handler is taken out and the game's
    // own registration is run again for later tests.
    setEvent(0, 499, nullptr);
    game::registerCore();
}

TEST(TurnLoop, RestartBeginsANewGameFromTheTitleScreen) {
    GameHarness game;
    game.room(1).exits[world::NORTH] = 2;
    // The first empty line starts the new game from the title screen and the second is a command
    // in it. Both games describe room 1 once, which gives two.
    const std::string out = game.play({"n", "restart", "y", "", ""});
    EXPECT_NE(out.find(" Press ENTER to start the adventure......"), std::string::npos);
    EXPECT_EQ(currentRoom, 1);
    EXPECT_EQ(game.room(1).exits[world::NORTH], 0);  // the world was loaded again
    EXPECT_EQ(count(out, "Room 1 description."), 2);
}

TEST(TurnLoop, TheSequenceGoesOnAcrossRestarts) {
    GameHarness game(7);
    const int16_t first = safeCombination;
    // Seeding again and drawing once shows that the combination is the first number of the
    // sequence, and leaves the generator where the first game had left it. The restart must then
    // draw the second number; a restart that seeded anew would break this.
    platform::seedRandom(7);
    const int redrawn = platform::random(1000);
    EXPECT_EQ(first, redrawn);
    game.play({"restart", "y", ""});
    platform::seedRandom(7);
    platform::random(1000);
    EXPECT_EQ(safeCombination, platform::random(1000)) << "the second game draws the next number";
}

}  // namespace
}  // namespace bm::core
