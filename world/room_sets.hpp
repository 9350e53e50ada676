// The sets of rooms the rules treat alike.
#pragma once

namespace bm::world {

bool inBoatRooms(int room);
bool inRedescribedRooms(int room);
bool inSwimmingRooms(int room);

}  // namespace bm::world
