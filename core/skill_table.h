#pragma once

namespace talvo {

// A skill level of the computer: how much of what it sees it remembers, and how
// the main window names it.
struct SkillLevel {
    float memoryRate;     // chance that a square turned up is remembered
    const char* caption;  // under player 2's name
    const char* toolTip;
};

// Levels 1 (Amnestic) to 5 (Savant); nullptr for any other number.
const SkillLevel* SkillLevelFor(int level);

}  // namespace talvo
