/*
 * Checks the 29-byte player record: 15 name bytes in Windows-1252, three 16-bit totals low byte
 * first, then the 8-byte date. Parameterised byte cases test encoding and decoding separately. The
 * name cases test how a UTF-8 name is padded or cut to 15 characters and how characters outside
 * Windows-1252 are stored. A run over random bytes requires that decoding and then encoding any 29
 * bytes gives them back unchanged.
 */
#include "storage/player_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/std/ole_date.h"
#include "platform/std/text_format.h"
#include "storage/windows1252.h"

namespace talvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the fixed array into a vector so it can be compared with, and printed beside, the
// expected Bytes.
Bytes ToVector(const PlayerRecordBytes& bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

// The record decoder takes a span of fixed extent kPlayerRecordLength, so the vector must hold 29
// bytes.
PlayerRecord Decode(const Bytes& bytes) {
    return DecodePlayerRecord(std::span<const std::uint8_t, kPlayerRecordLength>(bytes.data(), 29));
}

struct RecordBytesCase {
    const char* what;
    PlayerRecord record;
    Bytes bytes;
};
// The test framework calls this on a failure, so the failure names the case by its label.
void PrintTo(const RecordBytesCase& c, std::ostream* out) {
    *out << c.what;
}

class RecordBytesTest : public ::testing::TestWithParam<RecordBytesCase> {};

TEST_P(RecordBytesTest, EncodesFieldByFieldLittleEndian) {
    EXPECT_EQ(ToVector(EncodePlayerRecord(GetParam().record)), GetParam().bytes);
}

// The name comes back as FixedLengthName of the input, padded or cut to 15 characters, while the
// totals and the date must come back exactly.
TEST_P(RecordBytesTest, DecodesTheSameBytesBack) {
    const PlayerRecord decoded = Decode(GetParam().bytes);
    EXPECT_EQ(decoded.strName, FixedLengthName(GetParam().record.strName));
    EXPECT_EQ(decoded.intWin, GetParam().record.intWin);
    EXPECT_EQ(decoded.intLoss, GetParam().record.intLoss);
    EXPECT_EQ(decoded.intTie, GetParam().record.intTie);
    EXPECT_EQ(decoded.dtmLastGame, GetParam().record.dtmLastGame);
}

// These are the 15 stored name bytes that every case below expects for the name "Anonymous 1".
const Bytes kAnonymous1Name{0x41, 0x6E, 0x6F, 0x6E, 0x79, 0x6D, 0x6F, 0x75,
                            0x73, 0x20, 0x31, 0x20, 0x20, 0x20, 0x20};

Bytes Join(const Bytes& name, const Bytes& totals, const Bytes& date) {
    Bytes all = name;
    all.insert(all.end(), totals.begin(), totals.end());
    all.insert(all.end(), date.begin(), date.end());
    return all;
}

// The first two cases differ only in the date: OleDateFromLocal of the day, then 36526.75, three
// quarters of a day later. The other two trace the totals: 0x1234 is stored as 34 12, and -32768
// is stored as 00 80 in two's complement.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecordBytes, RecordBytesTest,
    ::testing::Values(RecordBytesCase{"Anonymous1AtMidnight1Jan2000",
                                      {"Anonymous 1", 0, 0, 0, OleDateFromLocal(2000, 1, 1)},
                                      Join(kAnonymous1Name, {0, 0, 0, 0, 0, 0},
                                           {0x00, 0x00, 0x00, 0x00, 0xC0, 0xD5, 0xE1, 0x40})},
                      RecordBytesCase{"Anonymous1At1800",
                                      {"Anonymous 1", 0, 0, 0, 36526.75},
                                      Join(kAnonymous1Name, {0, 0, 0, 0, 0, 0},
                                           {0x00, 0x00, 0x00, 0x00, 0xD8, 0xD5, 0xE1, 0x40})},
                      RecordBytesCase{"TotalsLowByteFirst",
                                      {"Anonymous 1", 0x1234, 1, 0x0100, 0.0},
                                      Join(kAnonymous1Name, {0x34, 0x12, 0x01, 0x00, 0x00, 0x01},
                                           {0, 0, 0, 0, 0, 0, 0, 0})},
                      RecordBytesCase{"NegativeTotalsTwosComplement",
                                      {"Anonymous 1", -1, -32768, 32767, -1.0},
                                      Join(kAnonymous1Name, {0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F},
                                           {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xBF})}),
    [](const auto& info) { return std::string(info.param.what); });

// This pins the date of the second case: 18:00 adds 18/24 = 0.75 to the day number 36526.
TEST(PlayerRecordDate, SixPmIsThreeQuartersOfTheDay) {
    EXPECT_EQ(OleDateFromLocal(2000, 1, 1, 18), 36526.75);
}

struct NameCase {
    const char* what;
    std::string name;
    Bytes stored;
};
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.what;
}

class StoredNameTest : public ::testing::TestWithParam<NameCase> {};

// Encodes a record holding only the name and checks its first 15 bytes. The length is counted with
// CharCount because an accented character takes two UTF-8 bytes but only one stored byte.
TEST_P(StoredNameTest, IsFifteenCharactersByFixedLengthAssignment) {
    const PlayerRecordBytes bytes = EncodePlayerRecord({GetParam().name, 0, 0, 0, 0.0});
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 15), GetParam().stored);
    // The program's copy of the name is what the file holds, as text.
    EXPECT_EQ(FixedLengthName(GetParam().name), Utf8FromWindows1252(GetParam().stored));
    EXPECT_EQ(CharCount(FixedLengthName(GetParam().name)), 15u);
}

// Builds the stored bytes for plain ASCII text, filled with spaces to 15; each case passes text of
// at most 15 characters.
Bytes Padded(std::string_view text) {
    Bytes bytes(text.begin(), text.end());
    bytes.resize(15, ' ');
    return bytes;
}

// Cutting counts characters, not bytes: sixteen copies of U+00C6, at two UTF-8 bytes each, keep
// fifteen, each stored as 0xC6. A character outside Windows-1252 turns into one '?', even a
// four-byte emoji, so seventeen copies of U+738B give fifteen '?'.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecordName, StoredNameTest,
    ::testing::Values(
        NameCase{"Empty", "", Padded("")},
        NameCase{"ShortIsFilledWithSpaces", "Bob", Padded("Bob")},
        NameCase{"ExactlyFifteen", "Abcdefghijklmno", Padded("Abcdefghijklmno")},
        NameCase{"SixteenIsCut", "Abcdefghijklmnop", Padded("Abcdefghijklmno")},
        NameCase{"TwentyIsCut", "Maximilian Vanderbilt", Padded("Maximilian Vand")},
        NameCase{"LeadingAndTrailingSpacesKept", " Al ", Padded(" Al ")},
        NameCase{"CutByCharactersNotBytes",
                 "\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6"
                 "\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6",
                 Bytes(15, 0xC6)},
        NameCase{"AccentedLetters",
                 "Zo\u00EB \u00D8rsted",
                 {'Z', 'o', 0xEB, ' ', 0xD8, 'r', 's', 't', 'e', 'd', ' ', ' ', ' ', ' ', ' '}},
        NameCase{"OutsideWindows1252BecomesQuestionMark", "Wang \u738B", Padded("Wang ?")},
        NameCase{"EmojiIsOneCharacter", "\U0001F600\U0001F600 Joy", Padded("?? Joy")},
        NameCase{"LongNameOutsideWindows1252",
                 "\u738B\u738B\u738B\u738B\u738B\u738B\u738B\u738B\u738B\u738B"
                 "\u738B\u738B\u738B\u738B\u738B\u738B\u738B",
                 Bytes(15, '?')}),
    [](const auto& info) { return std::string(info.param.what); });

// Whatever 29 bytes a damaged file holds, they decode without fault into a name
// of 15 well-formed characters, and encoding the record gives the same bytes
// back, so a record that is read and written again keeps every byte.
TEST(PlayerRecordDecode, AnyBytesDecodeAndEncodeBackUnchanged) {
    // The seed is fixed, so a failing sample shows up again on every run; the four uniform samples
    // put 0x00, 0xFF, 0x80 and 0x7F in every field.
    std::mt19937_64 random(29);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<Bytes> samples{Bytes(29, 0x00), Bytes(29, 0xFF), Bytes(29, 0x80), Bytes(29, 0x7F)};
    for (int round = 0; round < 20000; ++round) {
        Bytes bytes(29);
        for (std::uint8_t& b : bytes) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        samples.push_back(bytes);
    }
    for (const Bytes& bytes : samples) {
        const PlayerRecord record = Decode(bytes);
        ASSERT_EQ(CharCount(record.strName), 15u);
        // The decoded name must be encodable, because the next check needs every name byte,
        // whatever its value, to come back as the same byte.
        ASSERT_TRUE(CanEncodeWindows1252(record.strName));
        ASSERT_EQ(ToVector(EncodePlayerRecord(record)), bytes);
    }
}

TEST(PlayerRecordDecode, OddDatesAreJustValues) {
    // Fifteen name bytes and six zero total bytes come first; each date below adds the last eight.
    Bytes bytes = Padded("Odd");
    bytes.insert(bytes.end(), 6, 0);
    const std::vector<std::pair<Bytes, bool>> dates{
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x7F}, true},   // quiet NaN
        {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x7F}, true},   // signalling NaN
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xFF}, false},  // minus infinity
        {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, false},  // denormal
    };
    for (const auto& [date, isNan] : dates) {
        Bytes record = bytes;
        record.insert(record.end(), date.begin(), date.end());
        const PlayerRecord decoded = Decode(record);
        EXPECT_EQ(std::isnan(decoded.dtmLastGame), isNan);
        // Re-encoding must give the same 29 bytes, so even the payload bit of the signalling NaN
        // must survive a decode and an encode.
        EXPECT_EQ(ToVector(EncodePlayerRecord(decoded)), record);
    }
}

}  // namespace
}  // namespace talvo
