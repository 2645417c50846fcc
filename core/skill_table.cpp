/*
 * Maps skill levels 1 to 5 onto a fixed table of memory rates and translatable captions and tool
 * tips, handed out by address into static storage.
 */
#include "core/skill_table.h"

#include "core/translated_text.h"

namespace talvo {
namespace {

// Savant's rate is 100, not 1: every draw is below 1, so every square turned up
// is remembered.
constexpr SkillLevel kSkillLevels[] = {
    {0.0f, TALVO_TEXT("SkillLevel", "(Amnestic)"),
     TALVO_TEXT("SkillLevel", "Computer remembers 0% of viewed cards.")},
    {0.1f, TALVO_TEXT("SkillLevel", "(Easy)"),
     TALVO_TEXT("SkillLevel", "Computer remembers 10% of viewed cards.")},
    {0.25f, TALVO_TEXT("SkillLevel", "(Medium)"),
     TALVO_TEXT("SkillLevel", "Computer remembers 25% of viewed cards.")},
    {0.5f, TALVO_TEXT("SkillLevel", "(Difficult)"),
     TALVO_TEXT("SkillLevel", "Computer remembers 50% of viewed cards.")},
    {100.0f, TALVO_TEXT("SkillLevel", "(Savant)"),
     TALVO_TEXT("SkillLevel", "Computer remembers 100% of viewed cards.")},
};

}  // namespace

const SkillLevel* SkillLevelFor(int level) {
    // Out-of-range levels are refused before indexing; otherwise level 3, for example, gives
    // kSkillLevels[2], Medium at 0.25.
    if (level < 1 || level > 5) {
        return nullptr;
    }
    return &kSkillLevels[level - 1];
}

}  // namespace talvo
