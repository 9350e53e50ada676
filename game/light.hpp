// Light and darkness: the darkness test, the switches and the one match.
#pragma once

namespace bm::game {

bool tooDark();  // writes "It's too dark." and returns true when the room is not lit
void switchLightOn();
void switchLightOff();
void strikeMatch();
void blowOutMatch();
void burn();

}  // namespace bm::game
