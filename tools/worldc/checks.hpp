// The checks of a world: every rule the game relies on about its rooms,
// objects, names and texts. Errors break the game; warnings are advice.
#pragma once

#include <string>
#include <vector>

#include "tools/worldc/text_file.hpp"
#include "world/records.hpp"

namespace bm::worldc {

enum class Level { error, warning };

struct Finding {
    Level level;
    std::string subject;  // "room 12", "object 45", "text 14", "text line 30", "world"
    std::string message;
};

class Findings {
public:
    void error(std::string subject, std::string message) {
        list_.push_back({Level::error, std::move(subject), std::move(message)});
    }
    void warning(std::string subject, std::string message) {
        list_.push_back({Level::warning, std::move(subject), std::move(message)});
    }
    const std::vector<Finding>& list() const { return list_; }

private:
    std::vector<Finding> list_;
};

std::string roomSubject(int r);
std::string objectSubject(int i);
std::string entrySubject(int k);

void checkRooms(const world::WorldImage& world, Findings& findings);
void checkMap(const world::WorldImage& world, Findings& findings);
void checkObjects(const world::WorldImage& world, Findings& findings);
void checkNames(const world::WorldImage& world, Findings& findings);
void checkTexts(const world::WorldImage& world, const TextLines& text, Findings& findings);
void checkTraps(const world::WorldImage& world, Findings& findings);
// The ways the room texts give against the exits.
void checkDirections(const world::WorldImage& world, const TextLines& text, Findings& findings);

// All of them.
Findings checkWorld(const world::WorldImage& world, const TextLines& text);

}  // namespace bm::worldc
