// Whether the player can refer to an object, carries it, or holds it in hand.
#pragma once

namespace bm::parser {

bool isPresent(int object);
bool isCarried(int object);
bool checkHeld(int object);  // prints "You don't have the ...!" for the command's object

}  // namespace bm::parser
