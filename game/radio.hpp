// The old radio's jolly tune.
#pragma once

namespace bm::game {

void playJollyTune();
void turnOnRadio();

// Enters turnOnRadio as the handler of verb 102.
void registerTunes();

}  // namespace bm::game
