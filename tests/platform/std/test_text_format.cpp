/*
 * Checks the text and number helpers. These are trimming, cutting to a count of UTF-8 characters,
 * proper case, the thousandths format, integer parsing, half-even rounding, 16-bit limits and
 * conversion between twips and pixels. The cases fix the edge behaviour of each: empty and blank
 * text, bytes that are not UTF-8, a decimal-comma locale, overflow and negative values.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/std/text_format.h"
#include "platform/std/units.h"
#include "tests/support/comma_decimal_locale.h"

namespace talvo {
namespace {

TEST(TextFormat, TrimAndLeftAndProperCase) {
    struct Case {
        const char* input;
        const char* normalised;  // trimmed, first 15 characters, proper case
    };
    // ProperCase raises the first letter of each blank-separated word and lowers the rest. So an
    // apostrophe or a pair like Mc starts no new word, accented Latin letters change case too, and
    // digits stay as they are.
    const Case cases[] = {
        {"  mary ANN  ", "Mary Ann"},
        {"abcdefghijklmnopqrst", "Abcdefghijklmno"},
        {"   ", ""},
        {"", ""},
        {"o'neil mcDONALD", "O'neil Mcdonald"},
        {"élodie ÇA", "Élodie Ça"},
        {"ÿves ŠŽ œuvre", "Ÿves Šž Œuvre"},
        {"jean  luc", "Jean  Luc"},
        {"12 monkeys", "12 Monkeys"},
        // The 15th character after trimming is a space: it stays.
        {"  abcdefghijklmn opq", "Abcdefghijklmn "},
    };
    for (const Case& c : cases) {
        // Trim runs before LeftChars, so leading blanks do not use up the 15 characters.
        EXPECT_EQ(ProperCase(LeftChars(Trim(c.input), 15)), c.normalised) << c.input;
    }
}

TEST(TextFormat, LeftCountsCharactersNotBytes) {
    EXPECT_EQ(LeftChars("ééééé", 3), "ééé");
    EXPECT_EQ(CharCount("ééééé"), 5u);
    // é is two bytes in UTF-8 and € three, so counting bytes would cut these strings elsewhere.
    EXPECT_EQ(LeftChars("ab€cd", 3), "ab€");
    // Stray bytes count as one character each and survive proper case.
    const std::string stray =
        "a\xFF"
        "b";
    // 0xFF is not UTF-8, so it counts as one character. ProperCase leaves it as it is and starts
    // no word after it, so b stays lower case.
    EXPECT_EQ(CharCount(stray), 3u);
    EXPECT_EQ(ProperCase(stray),
              "A\xFF"
              "b");
}

TEST(TextFormat, Thousandths) {
    // Values below 1 in size lose their leading zero, and there are always three decimals.
    EXPECT_EQ(FormatThousandths(0.75), ".750");
    EXPECT_EQ(FormatThousandths(0.0), ".000");
    EXPECT_EQ(FormatThousandths(1.0), "1.000");
    EXPECT_EQ(FormatThousandths(0.5), ".500");
    EXPECT_EQ(FormatThousandths(2.0 / 3.0), ".667");
    EXPECT_EQ(FormatThousandths(-0.25), "-.250");
    EXPECT_EQ(FormatThousandths(32767.0), "32767.000");
    // 0.9996 rounds to 1.000, which keeps its leading 1.
    EXPECT_EQ(FormatThousandths(0.9996), "1.000");
}

TEST(TextFormat, ThousandthsKeepTheirPointUnderACommaDecimalLocale) {
    const testing::CommaDecimalLocale german;
    // The test stops here, rather than passing quietly, when the comma locale cannot be set up.
    ASSERT_TRUE(german.Active()) << "the test needs the de_DE locale sources and localedef";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.3f", 0.75);
    // This shows that the locale really changed printf's decimal sign, so the checks after it
    // prove FormatThousandths does not follow it.
    ASSERT_STREQ(buffer, "0,750") << "the C library now writes a comma";
    EXPECT_EQ(FormatThousandths(0.75), ".750");
    EXPECT_EQ(FormatThousandths(0.0), ".000");
    EXPECT_EQ(FormatThousandths(1.0), "1.000");
    EXPECT_EQ(FormatThousandths(-0.5), "-.500");
}

TEST(TextFormat, IntegersToTextAndBack) {
    EXPECT_EQ(IntToText(7553060), "7553060");
    EXPECT_EQ(IntToText(-1), "-1");
    EXPECT_EQ(TextToInt("3623868"), 3623868);
    EXPECT_EQ(TextToInt("+12"), 12);
    EXPECT_EQ(TextToInt("-7"), -7);
    EXPECT_FALSE(TextToInt(""));
    EXPECT_FALSE(TextToInt("12a"));
    // Leading blanks, letters and overflow each give nullopt instead of a partial number.
    EXPECT_FALSE(TextToInt(" 12"));
    EXPECT_FALSE(TextToInt("99999999999999999999999"));
}

TEST(TextFormat, RoundingAndSixteenBitCounts) {
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(1.5), 2);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(38.67), 39);
    // A value far outside the 64-bit range comes back as 9200000000000000000 instead of
    // overflowing.
    EXPECT_EQ(RoundHalfEven(1e300), 9200000000000000000LL);
    EXPECT_EQ(SaturatingIncrement(0), 1);
    EXPECT_EQ(SaturatingIncrement(32766), 32767);
    // The increment stops at 32767, the int16 maximum, instead of wrapping to -32768.
    EXPECT_EQ(SaturatingIncrement(32767), 32767);
    EXPECT_EQ(ClampToInt16(40000), 32767);
    EXPECT_EQ(ClampToInt16(-40000), -32768);
}

TEST(Units, TwipsAndPixels) {
    // The cases fit 15 twips to a pixel, rounded to nearest: 2332 / 15 = 155.47 gives 155, 8 / 15
    // = 0.53 gives 1, -8 gives -1, and 7 / 15 = 0.47 gives 0.
    EXPECT_EQ(TwipsToPixels(8325), 555);
    EXPECT_EQ(TwipsToPixels(6750), 450);
    EXPECT_EQ(TwipsToPixels(2332), 155);
    EXPECT_EQ(TwipsToPixels(5600), 373);
    EXPECT_EQ(TwipsToPixels(7), 0);
    EXPECT_EQ(TwipsToPixels(8), 1);
    EXPECT_EQ(TwipsToPixels(-8), -1);
    EXPECT_EQ(PixelsToTwips(555), 8325);
}

}  // namespace
}  // namespace talvo
