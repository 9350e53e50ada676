/*
 * Checks what the inventory and "look in" commands print for objects each test places in a blank
 * game. An object goes inside a container by taking the container's number, negated, as its
 * location; the expected text then follows from location alone.
 */
#include "core/state.hpp"
#include "fixture.hpp"
#include "game/verbs/actions.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {
namespace {

namespace obj = world::obj;
using core::objects;

class Listing : public ActionsTest {};

TEST_F(Listing, InventoryOfNothing) { EXPECT_EQ(command("i"), "You are carrying:\n nothing!\n"); }

TEST_F(Listing, InventoryShowsNoContentsOfCarriedContainers) {
    container(obj::BOX, "box", world::LOC_CARRIED, {obj::EGG});
    place(obj::EGG, "egg", -obj::BOX);
    place(obj::WINE, "wine", world::LOC_CARRIED);
    EXPECT_EQ(command("inventory"), "You are carrying:\n  wine\n  a box\n");
    EXPECT_EQ(command("look in box"), "The box contains:\n  an egg\n");
}

TEST_F(Listing, TheBoatCarriesTheAdventurer) {
    // The adventurer is listed though no such object is placed, and stays ahead of the oars once
    // they are in the boat.
    container(obj::BOAT, "boat", 24, {obj::OARS});
    core::currentRoom = 24;
    EXPECT_EQ(command("look in boat"), "The boat contains:\n  a sea-sick adventurer\n");
    place(obj::OARS, "oars", -obj::BOAT);
    EXPECT_EQ(command("look in boat"), "The boat contains:\n  a sea-sick adventurer\n  oars\n");
}

TEST_F(Listing, TheHeadingUsesTheObjectsOwnName) {
    container(obj::CRYSTAL_BALL, "crystal ball", 1, {obj::EGG});
    EXPECT_EQ(command("look in ball"), "The crystal ball contains:\n nothing!\n");
}

}  // namespace
}  // namespace bm::testing
