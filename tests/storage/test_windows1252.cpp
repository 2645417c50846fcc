/*
 * Tests the conversion between UTF-8 text and Windows-1252 bytes. Table cases pin the byte given
 * for each kind of character and whether CanEncodeWindows1252 accepts the text. A decode table and
 * a sweep of all 256 bytes check the reverse direction and the round trip. A random test feeds
 * arbitrary bytes to the encoder. Whatever the decoder gives is judged by the local
 * IsWellFormedUtf8, not by the code under test.
 */
#include "storage/windows1252.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/std/text_format.h"

namespace talvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// True when the text is well-formed UTF-8: shortest forms only, no surrogates,
// nothing beyond U+10FFFF.
bool IsWellFormedUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t smallest = 0;
        // Bytes below 0x80 are single-byte characters.
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads 0xC0 and 0xC1 are left out because they can only start overlong forms. The
            // smallest check below catches overlong three- and four-byte forms, e.g. E0 80 80
            // decodes to 0, below 0x800.
            length = 2, smallest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, smallest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, smallest = 0x10000;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text.
        if (i + length > text.size()) {
            return false;
        }
        // The mask keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        char32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Every following byte must have the form 10xxxxxx.
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // F4 90 80 80 passes the lead check but decodes to 0x110000: 4, then 0x110, 0x4400,
        // 0x110000, which is above the limit.
        if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

struct EncodeCase {
    const char* what;
    std::string utf8;
    Bytes bytes;
    bool canEncode;
};
void PrintTo(const EncodeCase& c, std::ostream* out) {
    *out << c.what;
}

class EncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, GivesOneByteForEachCharacter) {
    const EncodeCase& c = GetParam();
    EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.bytes);
    // Encoding always yields bytes, with '?' where a character has none; CanEncodeWindows1252
    // reports the loss separately.
    EXPECT_EQ(CanEncodeWindows1252(c.utf8), c.canEncode);
}

// U+0080 and U+009F count as unencodable because bytes 0x80 and 0x9F decode to other characters. A
// whole emoji gives one '?'. Each byte of a broken sequence gives its own '?', as "sequence cut
// short" gives two.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, EncodeTest,
    ::testing::Values(
        EncodeCase{"empty", "", {}, true},
        EncodeCase{"ascii", "Ann 1", {'A', 'n', 'n', ' ', '1'}, true},
        EncodeCase{"latin1 letter", "Zo\u00EB", {'Z', 'o', 0xEB}, true},
        EncodeCase{"highest latin1", "\u00FF\u00A0", {0xFF, 0xA0}, true},
        EncodeCase{"euro sign", "\u20AC", {0x80}, true},
        EncodeCase{"letters of 0x80-0x9F",
                   "\u0152\u0160\u017D\u0178\u2122",
                   {0x8C, 0x8A, 0x8E, 0x9F, 0x99},
                   true},
        EncodeCase{"undefined bytes come back",
                   "\u0081\u008D\u008F\u0090\u009D",
                   {0x81, 0x8D, 0x8F, 0x90, 0x9D},
                   true},
        EncodeCase{"C1 control with a letter in its place", "\u0080\u009F", {'?', '?'}, false},
        EncodeCase{"embedded zero", std::string("a\0b", 3), {'a', 0x00, 'b'}, true},
        EncodeCase{"chinese", "Li \u674E", {'L', 'i', ' ', '?'}, false},
        EncodeCase{"emoji is one character", "a\U0001F600b", {'a', '?', 'b'}, false},
        EncodeCase{"combining accent", "e\u0301", {'e', '?'}, false},
        EncodeCase{"stray continuation byte", "a\x80", {'a', '?'}, false},
        EncodeCase{"stray lead byte", "\xFF", {'?'}, false},
        EncodeCase{"sequence cut short", "a\xE2\x82", {'a', '?', '?'}, false},
        EncodeCase{"lead without continuation", "\xC3z", {'?', 'z'}, false},
        EncodeCase{"overlong slash", "\xC0\xAF", {'?'}, false},
        EncodeCase{"surrogate", "\xED\xA0\x80", {'?'}, false},
        EncodeCase{"beyond U+10FFFF", "\xF4\x90\x80\x80", {'?'}, false}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "latin1 letter" becomes
        // "latin1_letter".
        std::string name;
        for (const char ch : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

struct DecodeCase {
    std::uint8_t byte;
    std::string utf8;
};

TEST(Windows1252Decode, GivesTheCharacterOfEachByte) {
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D decode to the code point of the same value; the other
    // bytes of 0x80 to 0x9F decode to the characters the encode cases map back.
    const std::vector<DecodeCase> cases{
        {0x00, std::string(1, '\0')},
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\u20AC"},
        {0x81, "\u0081"},
        {0x8A, "\u0160"},
        {0x8D, "\u008D"},
        {0x8F, "\u008F"},
        {0x90, "\u0090"},
        {0x92, "\u2019"},
        {0x9D, "\u009D"},
        {0x9F, "\u0178"},
        {0xA0, "\u00A0"},
        {0xC6, "\u00C6"},
        {0xEB, "\u00EB"},
        {0xFF, "\u00FF"},
    };
    for (const DecodeCase& c : cases) {
        const Bytes bytes{c.byte};
        EXPECT_EQ(Utf8FromWindows1252(bytes), c.utf8) << "byte " << int{c.byte};
    }
}

TEST(Windows1252Decode, EveryByteGivesOneWellFormedCharacterThatEncodesBack) {
    // Every byte must give exactly one well-formed character that encodes back to that byte, so
    // the two directions invert each other over all 256 values.
    for (int value = 0; value <= 0xFF; ++value) {
        const Bytes bytes{static_cast<std::uint8_t>(value)};
        const std::string utf8 = Utf8FromWindows1252(bytes);
        EXPECT_TRUE(IsWellFormedUtf8(utf8)) << "byte " << value;
        EXPECT_EQ(CharCount(utf8), 1u) << "byte " << value;
        EXPECT_TRUE(CanEncodeWindows1252(utf8)) << "byte " << value;
        EXPECT_EQ(Windows1252FromUtf8(utf8), bytes) << "byte " << value;
    }
}

// Whatever the program holds as text, even bytes that are not UTF-8 at all, the
// encoder gives one byte per character as the program counts them, and what it
// gives reads back as well-formed text.
TEST(Windows1252Encode, AnyTextGivesOneByteForEachCharacterTheProgramCounts) {
    // The fixed seed makes every run draw the same texts. ASSERT stops at the first failing round.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 5000; ++round) {
        std::string text(static_cast<std::size_t>(length(random)), '\0');
        for (char& ch : text) {
            ch = static_cast<char>(byte(random));
        }
        const Bytes encoded = Windows1252FromUtf8(text);
        // This must hold even for malformed input, so the encoder and CharCount must split broken
        // sequences into characters the same way.
        ASSERT_EQ(encoded.size(), CharCount(text));
        ASSERT_TRUE(IsWellFormedUtf8(Utf8FromWindows1252(encoded)));
    }
}

}  // namespace
}  // namespace talvo
