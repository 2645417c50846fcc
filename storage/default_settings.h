#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace talvo {

inline constexpr std::size_t kDefaultSettingsLength = 6;

inline constexpr std::int16_t kHumanVsComputer = -1;
inline constexpr std::int16_t kHumanVsHuman = 0;
inline constexpr std::int16_t kFewestCardsPerRow = 3;
inline constexpr std::int16_t kMostCardsPerRow = 8;
inline constexpr std::int16_t kLowestSkillLevel = 1;   // Amnestic
inline constexpr std::int16_t kHighestSkillLevel = 5;  // Savant

// The start-up settings of the settings file, 6 bytes on disk: mode, squares per
// row and skill level, each a signed 16-bit little-endian number. The defaults
// (Human vs. Computer, 4 x 4, Medium) are the bytes FF FF 04 00 03 00.
struct DefaultSettings {
    std::int16_t blnComputerMode = kHumanVsComputer;  // -1 Human vs. Computer, 0 Human vs. Human
    std::int16_t intCardsPerRow = 4;                  // 3 to 8
    std::int16_t intSkillLevel = 3;                   // 1 (Amnestic) to 5 (Savant)

    friend bool operator==(const DefaultSettings&, const DefaultSettings&) = default;
};

using DefaultSettingsBytes = std::array<std::uint8_t, kDefaultSettingsLength>;

DefaultSettingsBytes EncodeDefaultSettings(const DefaultSettings& settings);
DefaultSettings DecodeDefaultSettings(std::span<const std::uint8_t, kDefaultSettingsLength> bytes);

// The settings with each value that the program cannot use replaced by its
// default: a mode other than -1 or 0, a grid outside 3 to 8, a skill level
// outside 1 to 5. Good values are kept.
DefaultSettings SanitizeSettings(const DefaultSettings& settings);

}  // namespace talvo
