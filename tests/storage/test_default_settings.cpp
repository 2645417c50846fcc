/*
 * Checks the six-byte stored form of the default settings and the rule that turns stored values
 * into usable ones. Each of the three fields is a 16-bit value written low byte first. Encoding
 * and decoding must match the listed bytes in both directions, and sanitizing must replace each
 * out-of-range field by its built-in default while keeping the other fields.
 */
#include "storage/default_settings.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One case pairs settings with their exact stored bytes; for {0x0102, 0x0304, -2} that is 02 01,
// then 04 03, then FE FF, since -2 is stored in two's complement.
struct SettingsBytesCase {
    const char* what;
    DefaultSettings settings;
    Bytes bytes;
};

TEST(DefaultSettingsBytes, EncodeAndDecodeFieldByFieldLittleEndian) {
    const std::vector<SettingsBytesCase> cases{
        {"built-in defaults", DefaultSettings{}, {0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00}},
        {"human vs human, 8 x 8, savant", {0, 8, 5}, {0x00, 0x00, 0x08, 0x00, 0x05, 0x00}},
        {"smallest grid, amnestic", {-1, 3, 1}, {0xFF, 0xFF, 0x03, 0x00, 0x01, 0x00}},
        {"high bytes", {0x0102, 0x0304, -2}, {0x02, 0x01, 0x04, 0x03, 0xFE, 0xFF}},
    };
    for (const SettingsBytesCase& c : cases) {
        const DefaultSettingsBytes encoded = EncodeDefaultSettings(c.settings);
        EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), c.bytes) << c.what;
        // The decoder takes a span of fixed extent kDefaultSettingsLength, so every case's vector
        // must hold six bytes.
        EXPECT_EQ(DecodeDefaultSettings(
                      std::span<const std::uint8_t, kDefaultSettingsLength>(c.bytes.data(), 6)),
                  c.settings)
            << c.what;
    }
}

// These are the same three values as the first byte case above: -1, 4 and 3.
TEST(DefaultSettingsBytes, DefaultsAreHumanVsComputerFourByFourMedium) {
    const DefaultSettings defaults;
    EXPECT_EQ(defaults.blnComputerMode, -1);
    EXPECT_EQ(defaults.intCardsPerRow, 4);
    EXPECT_EQ(defaults.intSkillLevel, 3);
}

struct SanitizeCase {
    DefaultSettings stored;
    DefaultSettings used;
};

// From the cases, blnComputerMode stays only at 0 or -1, intCardsPerRow only from 3 to 8, and
// intSkillLevel only from 1 to 5. A bad value turns into -1, 4 or 3 respectively, field by field,
// as {5, 100, 100} shows.
TEST(DefaultSettingsSanitize, ReplacesEachBadValueByItsDefaultAndKeepsTheRest) {
    const std::vector<SanitizeCase> cases{
        {{0, 8, 5}, {0, 8, 5}},           // all good, upper edges
        {{-1, 3, 1}, {-1, 3, 1}},         // all good, lower edges
        {{1, 8, 5}, {-1, 8, 5}},          // mode True other than -1
        {{-2, 7, 2}, {-1, 7, 2}},         // mode below -1
        {{32767, 6, 4}, {-1, 6, 4}},      //
        {{0, 2, 5}, {0, 4, 5}},           // grid just below
        {{0, 9, 1}, {0, 4, 1}},           // grid just above
        {{0, -32768, 2}, {0, 4, 2}},      //
        {{0, 0, 2}, {0, 4, 2}},           //
        {{0, 5, 0}, {0, 5, 3}},           // skill just below
        {{0, 5, 6}, {0, 5, 3}},           // skill just above
        {{-1, 6, -1}, {-1, 6, 3}},        //
        {{5, 100, 100}, {-1, 4, 3}},      // everything bad
        {{0, 32767, -32768}, {0, 4, 3}},  //
    };
    for (const SanitizeCase& c : cases) {
        EXPECT_EQ(SanitizeSettings(c.stored), c.used)
            << c.stored.blnComputerMode << ", " << c.stored.intCardsPerRow << ", "
            << c.stored.intSkillLevel;
    }
}

}  // namespace
}  // namespace talvo
