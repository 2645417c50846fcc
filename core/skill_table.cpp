#include "core/skill_table.h"

namespace talvo {
namespace {

// Savant's rate is 100, not 1: every draw is below 1, so every square turned up
// is remembered.
constexpr SkillLevel kSkillLevels[] = {
    {0.0f, "(Amnestic)", "Computer remembers 0% of viewed cards."},
    {0.1f, "(Easy)", "Computer remembers 10% of viewed cards."},
    {0.25f, "(Medium)", "Computer remembers 25% of viewed cards."},
    {0.5f, "(Difficult)", "Computer remembers 50% of viewed cards."},
    {100.0f, "(Savant)", "Computer remembers 100% of viewed cards."},
};

}  // namespace

const SkillLevel* SkillLevelFor(int level) {
    if (level < 1 || level > 5) {
        return nullptr;
    }
    return &kSkillLevels[level - 1];
}

}  // namespace talvo
