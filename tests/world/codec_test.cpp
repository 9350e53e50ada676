/*
 * Pins the byte layout of a world image and the limits its numbers must keep. The layout tests set
 * fields, encode the world and look at fixed offsets, while the others decode raw bytes and encode
 * them again to show that nothing is lost. The range check is separate from the codec: it takes a
 * decoded world and answers with the text of a refusal, or with nothing when the world is legal.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/state.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::world {
namespace {

// Low byte first. The cast brings back the sign: the bytes FD FF make 65533, which becomes -3.
int16_t le16(const world::ImageBytes& b, int at) { return static_cast<int16_t>(b[at] | b[at + 1] << 8); }
int32_t le32(const world::ImageBytes& b, int at) {
    // Each byte is widened to unsigned before the shift, since a top byte of 128 or more moved up
    // by 24 would not fit a signed int.
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                static_cast<uint32_t>(b[at + 2]) << 16 |
                                static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(WorldCodec, TheImageIsRoomsThenObjectsThenTheTextIndex) {
    // The sizes add up: 55 rooms of 283 bytes are 15565, 151 objects of 62 bytes bring it to
    // 24927, and 50 text entries of 4 bytes end it at 25127.
    EXPECT_EQ(world::WORLD_IMAGE_SIZE, 25127);
    EXPECT_EQ(world::OBJECTS_OFFSET, 15565);
    EXPECT_EQ(world::TEXT_INDEX_OFFSET, 24927);
    EXPECT_EQ(world::encodeWorld(WorldImage{}).size(), 25127u);
}

TEST(WorldCodec, RoomFieldsLieAtTheirOffsets) {
    WorldImage w;
    world::Room& r = w.rooms[12];
    r.name.assign("Boat shed");
    r.visited = 1;
    r.dark = 1;
    r.hasLightSwitch = 1;
    r.exits[world::NORTH] = 13;
    r.exits[world::EAST] = -3;
    r.exits[world::DOWN] = -300;
    r.textLine = 70000;
    const ImageBytes b = world::encodeWorld(w);
    // Rooms count from 1, so room 12 has eleven records before it and starts at 3113.
    const int at = 283 * 11;
    // A name is a length byte followed by its characters, in a field of 256 bytes; the flags begin
    // right behind it.
    EXPECT_EQ(b[at], 9);
    EXPECT_EQ(b[at + 1], 'B');
    EXPECT_EQ(b[at + 9], 'd');
    EXPECT_EQ(b[at + 256], 1);
    EXPECT_EQ(b[at + 257], 1);
    EXPECT_EQ(b[at + 258], 1);
    EXPECT_EQ(le16(b, at + 259), 13);    // exit 1 at 257 + 2
    EXPECT_EQ(le16(b, at + 263), -3);    // exit 3 at 257 + 6
    EXPECT_EQ(le16(b, at + 277), -300);  // exit 10 at 257 + 20
    // 70000 needs more than 16 bits. These four bytes end the record at 283.
    EXPECT_EQ(le32(b, at + 279), 70000);
}

TEST(WorldCodec, ObjectFieldsLieAtTheirOffsets) {
    WorldImage w;
    world::GameObject& o = w.objects[7];
    o.name.assign("vial");
    o.location = -48;
    o.size = 3;
    o.weight = 999;
    o.descriptionLine = 1234567;
    o.hasLid = 1;
    o.open = 1;
    o.listed = 1;
    o.alive = 1;
    o.worn = 1;
    o.setFits(9);
    o.setFits(151);
    o.capacity = -2;
    const ImageBytes b = world::encodeWorld(w);
    // Objects count from 0, so unlike rooms nothing is subtracted: object 7 starts at 15999.
    const int at = 15565 + 62 * 7;
    EXPECT_EQ(b[at], 4);
    EXPECT_EQ(b[at + 1], 'v');
    EXPECT_EQ(le16(b, at + 22), -48);
    EXPECT_EQ(le16(b, at + 24), 3);
    EXPECT_EQ(le16(b, at + 26), 999);
    EXPECT_EQ(le32(b, at + 28), 1234567);
    // Offsets 38 and 39 are passed over because they are reserved bytes.
    for (int offset : {34, 35, 36, 37, 40})
        EXPECT_EQ(b[at + offset], 1) << offset;
    // Number n sits in byte n / 8 at bit n % 8. 151 is 18 x 8 + 7, the last bit of the 19 bytes
    // before the capacity at 60.
    EXPECT_EQ(b[at + 41 + 1], 1 << 1);   // 9: bit 1 of byte 1
    EXPECT_EQ(b[at + 41 + 18], 1 << 7);  // 151: bit 7 of byte 18
    EXPECT_EQ(le16(b, at + 60), -2);
}

TEST(WorldCodec, TextIndexEntryKLiesAtFourTimesKMinusOne) {
    WorldImage w;
    w.textIndex.textLine[1] = 11;
    w.textIndex.textLine[50] = -7;
    const ImageBytes b = world::encodeWorld(w);
    EXPECT_EQ(le32(b, 24927), 11);
    // Entry 50 is the last one: it starts at 25123 and fills the image to its end.
    EXPECT_EQ(le32(b, 24927 + 4 * 49), -7);
}

// Reserved bytes, bytes behind a name's end, length bytes above the field
// and flags other than 0 and 1 all come back as they were.
TEST(WorldCodec, EveryByteOfAnImageComesBackUnchanged) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    ImageBytes bytes{};
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    EXPECT_EQ(world::encodeWorld(world::decodeWorld(bytes)), bytes);
}

TEST(WorldCodec, ReservedBytesAreCarried) {
    ImageBytes bytes{};
    // The last object's record, so a wrong record size would show most clearly here.
    const int at = 15565 + 62 * 150;
    bytes[at + 32] = 0xAB;
    bytes[at + 33] = 0xCD;
    bytes[at + 38] = 0x12;
    bytes[at + 39] = 0x34;
    const WorldImage w = world::decodeWorld(bytes);
    EXPECT_EQ(w.objects[150].reserved1, (std::array<uint8_t, 2>{0xAB, 0xCD}));
    EXPECT_EQ(w.objects[150].reserved2, (std::array<uint8_t, 2>{0x12, 0x34}));
    EXPECT_EQ(world::encodeWorld(w), bytes);
}

struct RangeCase {
    const char* what;
    void (*change)(world::WorldImage&);
    const char* refusal;  // nullptr: legal
};

// Each limit is tried on both sides. Exits may not exceed 55 but have no lower limit here, and
// locations may not fall below -150 but may be as high as 999. Object 0 is stricter: its location
// is the start room and must be 1 to 55.
const RangeCase rangeCases[] = {
    {"exit 55", [](world::WorldImage& w) { w.rooms[3].exits[world::EAST] = 55; }, nullptr},
    {"exit 56", [](world::WorldImage& w) { w.rooms[3].exits[world::EAST] = 56; },
     "room 3, exit 3 is 56, above room 55"},
    {"exit -11", [](world::WorldImage& w) { w.rooms[3].exits[world::EAST] = -11; }, nullptr},
    {"exit -32768", [](world::WorldImage& w) { w.rooms[55].exits[world::DOWN] = -32768; }, nullptr},
    {"location -150", [](world::WorldImage& w) { w.objects[9].location = -150; }, nullptr},
    {"location -151", [](world::WorldImage& w) { w.objects[9].location = -151; },
     "object 9, location is -151, below object -150"},
    {"location 58", [](world::WorldImage& w) { w.objects[9].location = 58; }, nullptr},
    {"location 999", [](world::WorldImage& w) { w.objects[9].location = 999; }, nullptr},
    {"start room 0", [](world::WorldImage& w) { w.objects[0].location = 0; },
     "object 0, location is 0, not a room 1..55"},
    {"start room 56", [](world::WorldImage& w) { w.objects[0].location = 56; },
     "object 0, location is 56, not a room 1..55"},
    {"start room 55", [](world::WorldImage& w) { w.objects[0].location = 55; }, nullptr},
};

TEST(WorldCodec, NumbersThatWouldIndexOutsideTheTablesAreFound) {
    for (const RangeCase& c : rangeCases) {
        WorldImage w;
        // A legal start room comes first, so that only the case's own change can cause a refusal;
        // the start room cases overwrite it.
        w.objects[0].location = 1;
        c.change(w);
        const std::optional<std::string> found = world::findOutOfRange(w);
        if (c.refusal == nullptr)
            EXPECT_FALSE(found) << c.what << ": " << found.value_or("");
        else
            EXPECT_EQ(found.value_or("legal"), c.refusal) << c.what;
    }
}

}  // namespace
}  // namespace bm::world
