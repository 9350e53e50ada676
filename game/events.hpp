// The random events that the turn loop may draw after an understood command.
#pragma once

namespace bm::game {

void thunderEvent();
void ratAttack();
void riddle();
void waspAttack();
void thief();
void voicesOrShark();
void cockyChatter();
void wandMischief();

}  // namespace bm::game
