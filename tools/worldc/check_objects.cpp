/*
 * Checks the objects of a world image, and the rooms' flag bytes, against the facts the game
 * relies on, and records what does not hold as errors or warnings. checkObjects is the way in and
 * runs the checks one after another; they read the image, change nothing in it and share only the
 * findings they add to. The first ones apply general rules to records, containment and starting
 * load, and the later ones name particular objects and the places and states they must start in.
 * Expect serves those later ones: it binds one object and turns a failed fact into an error or a
 * warning.
 */
#include <array>
#include <functional>
#include <string>

#include "tools/worldc/checks.hpp"
#include "world/ids.hpp"

namespace bm::worldc {

namespace {

using world::GameObject;

using world::MAX_CARRIED, world::MAX_LOAD, world::UNLIFTABLE;

std::string loc(int location) { return std::to_string(location); }

// Weight and size can each mark a thing as unliftable with 999, so both are tested before the
// weight limit. A weight of exactly 52 still passes and 53 does not.
bool carryable(const world::GameObject& o) {
    return o.weight != world::UNLIFTABLE && o.size != world::UNLIFTABLE && o.weight <= world::MAX_LOAD;
}
// True only for an object lying directly in one of the rooms 1..55. One inside another object
// (negative location), out of play (56) or everywhere (57) fails.
bool inRoom(const world::GameObject& o) { return o.location >= 1 && o.location <= world::ROOM_COUNT; }

// One object's expected facts, each reported with the object's subject.
class Expect {
public:
    Expect(const world::WorldImage& w, Findings& f, int i)
        : o_(w.objects[i]), f_(f), subject_(objectSubject(i)) {}

    // Compares truth, not the byte itself: a value of 2 counts as true here, and checkRecordFields
    // warns about it separately. As in the other methods, a mismatch is an error unless required
    // is false, which makes it a warning.
    void flag(const char* field, uint8_t value, bool wanted, bool required = true) {
        if ((value != 0) != wanted)
            report(required, std::string(field) + " must be " + (wanted ? "true" : "false"));
    }
    void lid(bool wanted, bool required = true) { flag("lid", o_.hasLid, wanted, required); }
    void open(bool wanted, bool required = true) { flag("open", o_.open, wanted, required); }
    void listed(bool wanted, bool required = true) { flag("listed", o_.listed, wanted, required); }
    void location(int wanted, const std::string& why, bool required = true) {
        if (o_.location != wanted) report(required, "its location is " + loc(o_.location) + ", but " + why);
    }
    // Looks at the weight alone. An object with size 999 and a smaller weight still fails,
    // although carryable() would refuse it.
    void fixed(const std::string& why, bool required = true) {
        if (o_.weight != world::UNLIFTABLE) report(required, "weight must be 999: " + why);
    }
    void container(const std::string& why) {
        if (!o_.isContainer()) report(true, "must be a container (fits not empty): " + why);
    }

private:
    void report(bool required, const std::string& message) {
        if (required)
            f_.error(subject_, message);
        else
            f_.warning(subject_, message);
    }
    // References, not copies, so an Expect must not outlive the image and the findings it was
    // built from. The index given to the constructor is used unchecked and has to be 0..150.
    const world::GameObject& o_;
    Findings& f_;
    std::string subject_;
};

void checkRecordFields(const world::WorldImage& w, int i, Findings& f) {
    const world::GameObject& o = w.objects[i];
    const std::string s = objectSubject(i);
    // The loop stops at the first bad byte, so an object gets at most one of these warnings.
    // std::to_string has no overload for uint8_t; the byte is promoted to int and printed as a
    // number.
    for (uint8_t b : {o.hasLid, o.open, o.listed, o.alive, o.worn}) {
        if (b > 1) {
            f.warning(s, "a flag byte is " + std::to_string(b) + " (the game writes 0 and 1)");
            break;
        }
    }
    if (o.reserved1[0] || o.reserved1[1] || o.reserved2[0] || o.reserved2[1])
        f.warning(s, "its reserved bytes (offsets 32 and 38) are not 0");
    if (o.name.bytes[0] > 21)
        f.error(s, "its name length byte is " + std::to_string(o.name.bytes[0]) + ", above 21");
    // A negative location means inside object -location. With 151 objects the lowest valid one is
    // -(151 - 1) = -150, so -151 is an error. The run goes on after a bad value, which is why
    // later checks test this range again before they use -location as an index.
    if (o.location < -(world::OBJECT_COUNT - 1) || o.location > world::LOC_EVERYWHERE)
        f.error(s, "its location " + loc(o.location) + " is none of 0..57 or -1..-150");
    if (o.fitsHas(i)) f.error(s, "is in its own fits set");
    // Objects are numbered 0..150, so 151 is one past the last of them.
    if (o.fitsHas(151) || o.fitsHas(0)) f.warning(s, "fits holds object 151 or the player (object 0)");
    if (o.worn) f.error(s, "is worn at the start");
}

void checkRoomFlags(const world::WorldImage& w, Findings& f) {
    // Rooms are numbered from 1, so entry 0 of the table is not looked at.
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        const world::Room& room = w.rooms[r];
        if (room.visited > 1 || room.dark > 1 || room.hasLightSwitch > 1)
            f.warning(roomSubject(r), "a flag byte is neither 0 nor 1");
    }
}

// Following locations -n -> object n must end at a place within 151 steps.
void checkContainment(const world::WorldImage& w, Findings& f) {
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        int location = w.objects[i].location;
        int steps = 0;
        // Each step moves on to the holder of the current object. The range test keeps -location a
        // valid index and ends the walk at a value such as -200, which checkRecordFields reports.
        // Without the step limit a cycle would keep the loop running forever.
        while (location < 0 && location >= -(world::OBJECT_COUNT - 1) && steps <= world::OBJECT_COUNT) {
            location = w.objects[-location].location;
            ++steps;
        }
        // A chain without a cycle can pass through at most 151 objects, so a walk still inside
        // objects after 152 steps must be repeating itself. With object 5 at -6 and object 6 at
        // -5, both are reported, and so is a third object lying in 5, since its walk never gets
        // out either.
        if (location < 0 && steps > world::OBJECT_COUNT)
            f.error(objectSubject(i), "lies in a containment cycle");
    }
}

// No two objects may each accept the other, directly or through others.
void checkFitsCycles(const world::WorldImage& w, Findings& f) {
    // A depth-first search with three marks: fresh is not yet visited, open is on the path now
    // being followed, and done is fully searched without finding a cycle. Meeting an open object
    // means the path has closed on itself. Meeting a done one needs no second search, as when two
    // containers both accept the same third.
    enum { fresh, open, done };
    std::array<int, world::OBJECT_COUNT> state{};
    // Held in a std::function because the lambda has to call itself by name. Only fresh objects
    // are entered and they turn open at once, so the depth stays within 151. If 10 accepts 20 and
    // 20 accepts 10, cyclic(10) enters 20, finds 10 open and returns true.
    std::function<bool(int)> cyclic = [&](int i) {
        state[i] = open;
        for (int j = 0; j < world::OBJECT_COUNT; ++j) {
            // An object that accepts itself is skipped, because checkRecordFields reports that
            // case.
            if (!w.objects[i].fitsHas(j) || j == i) continue;
            if (state[j] == open || (state[j] == fresh && cyclic(j))) return true;
        }
        state[i] = done;
        return false;
    };
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        if (state[i] == fresh && cyclic(i)) {
            f.error(objectSubject(i), "its fits set leads back to itself through other containers");
            // A true result leaves the objects on the path marked open, so the marks are no use
            // for another search. At most one finding therefore comes from this check per run.
            return;
        }
    }
}

void checkStartingContents(const world::WorldImage& w, Findings& f) {
    // load[n] sums the sizes of what lies directly in object n. Things nested deeper count only
    // toward their own holder.
    std::array<int, world::OBJECT_COUNT> load{};
    int held = 0, heldWeight = 0;
    for (int i = 1; i < world::OBJECT_COUNT; ++i) {
        const world::GameObject& o = w.objects[i];
        if (o.location < 0 && o.location >= -(world::OBJECT_COUNT - 1)) {
            const int n = -o.location;
            if (!w.objects[n].fitsHas(i))
                f.warning(objectSubject(i),
                          "starts inside object " + std::to_string(n) + ", whose fits lacks it");
            // Counted even when the holder's fits lacks the object, so one misplaced object can
            // lead to two warnings.
            load[n] += o.size;
        }
        // Only things carried directly are counted. What lies inside a carried container adds
        // neither to the number nor to the weight.
        if (o.location == world::LOC_CARRIED) {
            ++held;
            heldWeight += o.weight;
        }
        if (o.location == world::LOC_EVERYWHERE && o.weight != world::UNLIFTABLE)
            f.error(objectSubject(i), "lies everywhere (57) but can be taken: weight must be 999");
    }
    for (int n = 1; n < world::OBJECT_COUNT; ++n) {
        // Exactly full is allowed: contents of sizes 3 and 4 pass with a capacity of 7 and draw a
        // warning with 6.
        if (load[n] > w.objects[n].capacity)
            f.warning(objectSubject(n), "its starting contents are bigger than its capacity");
    }
    // Either limit is enough for the warning. Twelve things weighing 52 in all pass; thirteen do
    // not, however light they are.
    if (held > world::MAX_CARRIED || heldWeight > world::MAX_LOAD)
        f.warning("world", "the player starts with " + std::to_string(held) + " things weighing " +
                               std::to_string(heldWeight) + " (at most 12 and 52)");
}

void checkAlive(const world::WorldImage& w, Findings& f) {
    for (int i :
         {world::obj::PLAYER, world::obj::FISH, world::obj::PELICAN, world::obj::DOG, world::obj::WOMAN,
          world::obj::WIZARD, world::obj::MERMAID, world::obj::FISHERMAN, world::obj::OCTOPUS,
          world::obj::KANGAROOS, world::obj::COCKY, world::obj::FROG, world::obj::SNAKE, world::obj::RAT,
          world::obj::SHARK, world::obj::WASP, world::obj::POODLE}) {
        // Any nonzero byte passes here; a value above 1 gets its warning from checkRecordFields.
        if (!w.objects[i].alive) f.error(objectSubject(i), "must be alive");
    }
}

void checkCarryable(const world::WorldImage& w, Findings& f) {
    for (int i :
         {world::obj::KNIFE,    world::obj::WINE,         world::obj::ORCHIDS,        world::obj::BINOCULARS,
          world::obj::WAND,     world::obj::STAFF,        world::obj::CAPE,           world::obj::LICENCE,
          world::obj::ROD,      world::obj::EGG,          world::obj::CRYSTAL_BALL,   world::obj::DOG_FOOD,
          world::obj::OARS,     world::obj::FISH,         world::obj::BRASS_KEY,      world::obj::SCROLL,
          world::obj::RING,     world::obj::DIARY,        world::obj::SPELL_BUSTER,   world::obj::BRANDY,
          world::obj::TAHINI,   world::obj::CONE,         world::obj::MATCHBOX,       world::obj::MATCH,
          world::obj::POSTCARD, world::obj::OCTOPUS,      world::obj::SCRAP_OF_PAPER, world::obj::NEWSPAPER,
          world::obj::MAG,      world::obj::BETTING_SLIP, world::obj::BROCHURE}) {
        if (!carryable(w.objects[i]))
            f.error(objectSubject(i), "must be carryable (weight and size not 999, weight at most 52)");
    }
    // Gear that cannot be lifted is accepted if it lies directly in the boat (location minus the
    // boat's number) or in room 28; gear in another container inside the boat does not qualify.
    // The licence and the crystal ball are in the list above too, so the exemption does not help
    // them: they must be carryable in any case.
    for (int i : {world::obj::NET, world::obj::VIAL, world::obj::LICENCE, world::obj::WORMS, world::obj::BOX,
                  world::obj::CRYSTAL_BALL}) {
        const world::GameObject& o = w.objects[i];
        if (!carryable(o) && o.location != -world::obj::BOAT && o.location != world::room::FISHING_SPOT)
            f.error(objectSubject(i), "fishing gear must be carryable, or start in the boat or in room 28");
    }
}

void checkOutOfPlay(const world::WorldImage& w, Findings& f) {
    for (int i : {world::obj::FISH, world::obj::BRASS_KEY, world::obj::EMPTY_BOTTLE, world::obj::RING,
                  world::obj::WRECKED_TRUNK, world::obj::MIXTURE, world::obj::HOARD, world::obj::RAT,
                  world::obj::SHARK, world::obj::WASP}) {
        // Being hidden in a container is not enough for these: any location but 56 is an error.
        if (w.objects[i].location != world::LOC_GONE)
            f.error(objectSubject(i), "must start out of play (56); the game brings it in");
    }
    if (w.objects[world::obj::EMPTY_POTION_BOTTLE].location != world::LOC_GONE)
        f.warning(objectSubject(world::obj::EMPTY_POTION_BOTTLE), "is meant to start out of play (56)");
    const world::GameObject& panel = w.objects[world::obj::PANEL];
    // The test for 56 has to come first, since a panel and a painting that are both out of play
    // have equal locations without sharing a room.
    if (panel.location != world::LOC_GONE && panel.location == w.objects[world::obj::PAINTING].location)
        f.error(objectSubject(world::obj::PANEL), "lies in the painting's room before the painting is moved");
    const world::GameObject& scroll = w.objects[world::obj::SCROLL];
    bool shut = false;
    // Keeps -scroll.location inside the object table. For a scroll that lies in a room, shut stays
    // false and the error below follows.
    if (scroll.location < 0 && scroll.location >= -(world::OBJECT_COUNT - 1)) {
        const world::GameObject& holder = w.objects[-scroll.location];
        // Shut takes both a lid and a zero open byte, so a holder without a lid does not count.
        // Only the immediate holder is looked at, not a closed container around it.
        shut = holder.hasLid && !holder.open;
    }
    if (scroll.location != world::LOC_GONE && !shut)
        f.error(objectSubject(world::obj::SCROLL),
                "must start out of play or inside a closed container: the dial hands it over");
}

void checkBoat(const world::WorldImage& w, Findings& f) {
    const world::GameObject& boat = w.objects[world::obj::BOAT];
    Expect e(w, f, world::obj::BOAT);
    // The match is exact: "Boat" or "old boat" would be an error.
    if (boat.name.str() != "boat")
        f.error(objectSubject(world::obj::BOAT), "its name must be \"boat\" ('enter' here says boat)");
    e.location(world::room::SHORE, "the boat waits at the shore, room 19");
    e.listed(false);
    e.open(true);
    e.container("things dropped in the boat go into it");
    e.fixed("the boat is never carried");
    e.flag("alive", boat.alive, false);
    e.lid(false, false);
}

void checkFixtures(const world::WorldImage& w, Findings& f) {
    // The expected places of the tree and the shore depend on where the player starts, because the
    // turn loop moves both. A start in room 40 expects the tree in 40 and the shore in 19, a start
    // in room 18 expects both in 18, and any other start expects 18 and 19.
    const int start = w.objects[0].location;
    {
        Expect tree(w, f, world::obj::TREE);
        tree.location(start == world::room::UP_THE_PINE_TREE ? world::room::UP_THE_PINE_TREE
                                                             : world::room::PINE_TREE_FOOT,
                      "the tree stands in room 18 (40 while the player is up it)");
        tree.fixed("the turn loop moves it between rooms 18 and 40");
        Expect shore(w, f, world::obj::LAKE);
        shore.location(
            start == world::room::PINE_TREE_FOOT ? world::room::PINE_TREE_FOOT : world::room::SHORE,
            "it stands in room 19 (18 while the player is there)");
        shore.fixed("the turn loop moves it between rooms 18 and 19");
    }
    {
        Expect panel(w, f, world::obj::PANEL);
        panel.lid(true);
        panel.open(false);
        panel.listed(true);
        panel.fixed("a safe door", false);
        Expect lock(w, f, world::obj::LOCK);
        lock.lid(true);
        lock.open(false);
        Expect trunk(w, f, world::obj::TRUNK);
        trunk.lid(true);
        trunk.open(false);
        if (w.objects[world::obj::TRUNK].isContainer())
            f.error(objectSubject(world::obj::TRUNK),
                    "must not be a container (looking in it would say it isn't open)");
        // The wrecked trunk starts out of play (see checkOutOfPlay), yet its flags are checked
        // here already. They are to be open and listed, while the whole trunk above has to be
        // closed.
        Expect wreck(w, f, world::obj::WRECKED_TRUNK);
        wreck.lid(true);
        wreck.open(true);
        wreck.listed(true);
    }
    {
        Expect worms(w, f, world::obj::WORMS);
        worms.lid(true);
        worms.open(false);
        if (w.objects[world::obj::WORMS].name.str() != "can of worms")
            f.warning(objectSubject(world::obj::WORMS),
                      "the opening joke is made from its name; \"can of worms\" is meant");
        Expect cage(w, f, world::obj::CAGE);
        cage.lid(true);
    }
    // A missing lid is an error for these three, while a door that can be lifted or starts open
    // draws only a warning.
    for (int door : {world::obj::TRAPDOOR, world::obj::ENTRANCE_DOOR, world::obj::GATE}) {
        Expect e(w, f, door);
        e.lid(true);
        e.fixed("a door stays where it is", false);
        e.open(false, false);
    }
}

void checkBowl(const world::WorldImage& w, Findings& f) {
    const world::GameObject& bowl = w.objects[world::obj::BOWL];
    Expect e(w, f, world::obj::BOWL);
    if (bowl.name.empty()) f.error(objectSubject(world::obj::BOWL), "the bowl needs a name");
    e.open(true);
    e.container("the ingredients go into it");
    // all stays true only if the bowl accepts each of the four, while sizes adds up all four
    // either way. With even one ingredient left out of fits, neither warning below is given and
    // the capacity is not judged.
    bool all = true;
    int sizes = 0;
    for (int i : {world::obj::BRANDY, world::obj::TAHINI, world::obj::CONE, world::obj::FLOWER}) {
        all = all && bowl.fitsHas(i);
        sizes += w.objects[i].size;
    }
    if (all) {
        f.warning(objectSubject(world::obj::BOWL),
                  "fits holds all four ingredients: 'put' can skip the recipe's order and the knife");
        if (bowl.capacity < sizes)
            f.warning(objectSubject(world::obj::BOWL), "its capacity is below the ingredients' sizes");
    }
}

void checkPlacements(const world::WorldImage& w, Findings& f) {
    const auto& o = w.objects;
    Expect(w, f, world::obj::HOARD).listed(false);
    Expect(w, f, world::obj::ESKY).listed(false);
    Expect spell(w, f, world::obj::SPELL_BUSTER);
    spell.location(world::room::LADYS_BEDROOM, "it is hidden in the bedroom, room 5");
    spell.listed(false);
    Expect(w, f, world::obj::FILTH).location(-world::obj::DUNNY, "the filth is in the dunny (-60)");
    if (!inRoom(o[world::obj::DUNNY]))
        f.error(objectSubject(world::obj::DUNNY), "must lie in a room (flushing works where it lies)");
    // A dunny in another room than 8 draws only this warning. One that lies in no room gets the
    // error above as well.
    Expect dunny(w, f, world::obj::DUNNY);
    dunny.location(world::room::LOO, "the loo is room 8", false);
    if (!o[world::obj::DUNNY].fitsHas(world::obj::FILTH) ||
        !o[world::obj::DUNNY].fitsHas(world::obj::BLOO_LOO))
        f.warning(objectSubject(world::obj::DUNNY), "fits is meant to hold 74 and 78");
    Expect(w, f, world::obj::AIR).location(world::LOC_EVERYWHERE, "the air is everywhere (57)");
    if (!inRoom(o[world::obj::PAINTING]))
        f.error(objectSubject(world::obj::PAINTING), "must lie in a room (the panel appears there)");
    Expect(w, f, world::obj::PAINTING).fixed("the panel appears where the painting lies");
    // Only equality is tested, so the painting may be in any room as long as the dog starts there
    // too.
    if (o[world::obj::DOG].location != o[world::obj::PAINTING].location)
        f.warning(objectSubject(world::obj::DOG), "the dog is meant to guard the painting's room");
    if (!inRoom(o[world::obj::RADIO]))
        f.error(objectSubject(world::obj::RADIO), "must lie in a room (it plays only where it lies)");
    Expect(w, f, world::obj::RADIO).fixed("a carried radio is silent", false);
    Expect(w, f, world::obj::SIGNPOST).location(world::room::CROSSROADS, "it is read in room 43");
    const int telescope = o[world::obj::TELESCOPE].location;
    if (telescope != world::room::TOWER_TOP && telescope != world::LOC_EVERYWHERE)
        f.error(objectSubject(world::obj::TELESCOPE),
                "must lie in room 22 (or everywhere): it is read there");
    // Any room satisfies this rule; the check after it merely warns when that room is not 41.
    if (!inRoom(o[world::obj::CURTAIN]))
        f.error(objectSubject(world::obj::CURTAIN), "the curtain must lie in a room");
    Expect(w, f, world::obj::CURTAIN)
        .location(world::room::HUT_ENTRANCE, "the curtain is meant for room 41", false);
    Expect(w, f, world::obj::DOORBELL).fixed("a carried bell does not ring");
    Expect(w, f, world::obj::DUNNY).fixed("flushing works only where it lies");
    if (o[world::obj::BLOO_LOO].location == -world::obj::DUNNY)
        f.error(objectSubject(world::obj::BLOO_LOO), "starts in the dunny, where flushing puts it");
    // The same three must also start alive and out of play, which checkAlive and checkOutOfPlay
    // test.
    for (int creature : {world::obj::RAT, world::obj::SHARK, world::obj::WASP})
        Expect(w, f, creature).listed(true);
    Expect(w, f, world::obj::HEATER).container("things put into the heater burn");
    Expect(w, f, world::obj::BARBIE).location(world::room::BARBIE_LAWN, "the barbecue is cleaned in room 12");
    Expect(w, f, world::obj::WOMAN)
        .location(world::room::LADYS_BEDROOM, "the lady belongs to the lady's bedroom, room 5", false);
    // Things the player must not lose to the fire. A new object of that kind has to be added here
    // by hand, since no other check asks what the heater may burn. Each entry the heater accepts
    // gets its own warning.
    static const int precious[] = {
        world::obj::KNIFE,        world::obj::NET,      world::obj::ORCHIDS, world::obj::WAND,
        world::obj::VIAL,         world::obj::STAFF,    world::obj::CAPE,    world::obj::LICENCE,
        world::obj::ROD,          world::obj::WORMS,    world::obj::BOX,     world::obj::EGG,
        world::obj::CRYSTAL_BALL, world::obj::DOG_FOOD, world::obj::OARS,    world::obj::FISH,
        world::obj::BRASS_KEY,    world::obj::SCROLL,   world::obj::RING,    world::obj::DIARY,
        world::obj::SPELL_BUSTER, world::obj::BRANDY,   world::obj::TAHINI,  world::obj::CONE,
        world::obj::FLOWER,       world::obj::MATCHBOX, world::obj::MATCH,   world::obj::BOWL,
        world::obj::MIXTURE};
    for (int i : precious) {
        if (o[world::obj::HEATER].fitsHas(i))
            f.warning(objectSubject(world::obj::HEATER),
                      "fits holds object " + std::to_string(i) + ", which the game needs; it would burn");
    }
}

void checkPlayerRecord(const world::WorldImage& w, Findings& f) {
    // Whether the player's location is a usable start room is not judged here but by
    // checkStartRoom in check_rooms.cpp.
    const world::GameObject& me = w.objects[0];
    if (me.weight != world::UNLIFTABLE)
        f.warning(objectSubject(0), "weight is meant to be 999 ('take me' would take the player)");
    if (me.isContainer() || me.hasLid) f.warning(objectSubject(0), "is meant to have no fits and no lid");
    if (!me.name.empty()) f.warning(objectSubject(0), "is meant to have no name");
}

void checkUnused(const world::WorldImage& w, Findings& f) {
    for (int i : {51,  54,  57,  58,  64,  79,  80,  95,  102, 115, 119, 124, 127, 128,
                  130, 131, 133, 135, 137, 138, 143, 144, 145, 146, 147, 148, 149, 150}) {
        const world::GameObject& o = w.objects[i];
        // Warns when exactly one of the two holds. A nameless object in room 3 gives true against
        // false, and a named one at 56 gives false against true; the two agreeing cases pass.
        if (o.name.empty() != (o.location == world::LOC_GONE))
            f.warning(objectSubject(i),
                      "an unused object is meant to have no name and be out of play (56), "
                      "or a name and a place");
    }
}

}  // namespace

// The order of the calls only sets the order of the findings. No check depends on an earlier one
// having passed: a location is tested for range before it is used as an index, so an image with
// bad records still goes through all of them.
void checkObjects(const world::WorldImage& w, Findings& f) {
    for (int i = 0; i < world::OBJECT_COUNT; ++i)
        checkRecordFields(w, i, f);
    checkRoomFlags(w, f);
    checkContainment(w, f);
    checkFitsCycles(w, f);
    checkStartingContents(w, f);
    checkAlive(w, f);
    checkCarryable(w, f);
    checkOutOfPlay(w, f);
    checkBoat(w, f);
    checkFixtures(w, f);
    checkBowl(w, f);
    checkPlacements(w, f);
    checkPlayerRecord(w, f);
    checkUnused(w, f);
}

}  // namespace bm::worldc
