/*
 * Converts the six-byte start-up settings to and from DefaultSettings and repairs unusable values.
 * Decoding accepts any bytes; SanitizeSettings is the step that makes the result usable.
 */
#include "storage/default_settings.h"

#include "storage/little_endian.h"

namespace talvo {
namespace {

// Byte offsets of the three 16-bit fields, two bytes apart, filling the six bytes exactly.
constexpr std::size_t kModeOffset = 0;
constexpr std::size_t kCardsPerRowOffset = 2;
constexpr std::size_t kSkillLevelOffset = 4;

}  // namespace

DefaultSettingsBytes EncodeDefaultSettings(const DefaultSettings& settings) {
    DefaultSettingsBytes bytes{};
    little_endian::WriteInt16(bytes, kModeOffset, settings.blnComputerMode);
    little_endian::WriteInt16(bytes, kCardsPerRowOffset, settings.intCardsPerRow);
    little_endian::WriteInt16(bytes, kSkillLevelOffset, settings.intSkillLevel);
    return bytes;
}

DefaultSettings DecodeDefaultSettings(std::span<const std::uint8_t, kDefaultSettingsLength> bytes) {
    DefaultSettings settings;
    settings.blnComputerMode = little_endian::ReadInt16(bytes, kModeOffset);
    settings.intCardsPerRow = little_endian::ReadInt16(bytes, kCardsPerRowOffset);
    settings.intSkillLevel = little_endian::ReadInt16(bytes, kSkillLevelOffset);
    return settings;
}

DefaultSettings SanitizeSettings(const DefaultSettings& settings) {
    const DefaultSettings defaults;
    // Each field is checked on its own: mode 1, grid 4, level 9 becomes mode -1, grid 4, level 3,
    // taking defaults only for the bad fields.
    DefaultSettings result = settings;
    if (settings.blnComputerMode != kHumanVsComputer && settings.blnComputerMode != kHumanVsHuman) {
        result.blnComputerMode = defaults.blnComputerMode;
    }
    if (settings.intCardsPerRow < kFewestCardsPerRow ||
        settings.intCardsPerRow > kMostCardsPerRow) {
        result.intCardsPerRow = defaults.intCardsPerRow;
    }
    if (settings.intSkillLevel < kLowestSkillLevel || settings.intSkillLevel > kHighestSkillLevel) {
        result.intSkillLevel = defaults.intSkillLevel;
    }
    return result;
}

}  // namespace talvo
