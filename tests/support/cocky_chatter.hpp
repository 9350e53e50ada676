// What the cocky may say, written out once for every test that hears it.
#pragma once

#include <array>
#include <string>

namespace bm::testing {

inline bool isCockyChatter(const std::string& printed) {
    static const std::array<std::string, 11> phrases = {
        "Cocky want a cracker!",
        "Who's a pretty boy then?",
        "Pieces of eight..pieces of eight..",
        "Hello cocky-joe!",
        "squaaaark!",
        "Jorby is a dick-head...Jorby is a dick-head..",
        "Look-out!",
        "Let me out.. let me out..",
        "Hello captain..Where's ya leg?",
        "Polly want a cocky!",
        "Polly knows where the treasure is!",
    };
    // An empty line, the phrase in its quotes, another empty line.
    for (const std::string& p : phrases) {
        if (printed == "\n\"" + p + "\"\n\n") return true;
    }
    return false;
}

}  // namespace bm::testing
