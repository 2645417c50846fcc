/*
 * Text helpers over UTF-8 built on NextUtf8Character, plus number conversions that ignore the
 * locale. ProperCase decodes each character, maps it through the Latin case tables below and
 * re-encodes it with AppendUtf8, so only letters those tables pair change case. The number helpers
 * stand alone.
 */
#include "platform/std/text_format.h"

#include "platform/std/utf8.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

namespace talvo {
namespace {

// Case pairs of the Latin letters that a stored name can hold (ASCII, Latin-1,
// Latin Extended-A and the letters of Windows-1252's upper half).
char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    // Latin-1 small letters sit 0x20 above their capitals; U+00F7 in that span is no letter and
    // stays. U+00FF's capital lies outside Latin-1, at U+0178.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    // In these Latin Extended-A runs capital and small letter alternate; the small one is odd here
    // (U+0101 gives U+0100) and even in the next run.
    if (c >= 0x100 && c <= 0x137 && (c & 1))
        return c - 1;
    if (c >= 0x139 && c <= 0x148 && !(c & 1))
        return c - 1;
    if (c >= 0x14A && c <= 0x177 && (c & 1))
        return c - 1;
    if (c == 0x17A || c == 0x17C || c == 0x17E)
        return c - 1;
    return c;
}

char32_t ToLower(char32_t c) {
    // Each branch undoes the matching one in ToUpper, so ToLower(ToUpper(c)) gives c back for
    // every small letter paired there.
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x100 && c <= 0x137 && !(c & 1))
        return c + 1;
    if (c >= 0x139 && c <= 0x148 && (c & 1))
        return c + 1;
    if (c >= 0x14A && c <= 0x177 && !(c & 1))
        return c + 1;
    if (c == 0x179 || c == 0x17B || c == 0x17D)
        return c + 1;
    return c;
}

}  // namespace

// Only spaces count as blanks, so tabs stay; text of nothing but spaces gives an empty string.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string LeftChars(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    // A stray byte counts as one character, so the cut never splits a well-formed sequence; a
    // count past the end returns the whole text.
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        NextUtf8Character(text, pos);
    }
    return std::string(text.substr(0, pos));
}

std::size_t CharCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        NextUtf8Character(text, pos);
    }
    return count;
}

std::string ProperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool startOfWord = true;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const auto code = NextUtf8Character(text, pos);
        if (!code) {
            out += text.substr(start, pos - start);  // stray bytes pass through untouched
        } else {
            AppendUtf8(out, startOfWord ? ToUpper(*code) : ToLower(*code));
        }
        // Only a space starts a new word, so "mARY ann" gives "Mary Ann" but "o'neil" gives
        // "O'neil"; a stray byte also ends a word's start.
        startOfWord = code == U' ';
    }
    return out;
}

std::string IntToText(long long value) {
    return std::to_string(value);
}

std::optional<long long> TextToInt(std::string_view text) {
    // std::from_chars takes '-' but not '+', so a '+' is dropped first; a lone "+", any other
    // character or a value beyond long long gives nullopt.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatThousandths(double value) {
    // std::to_chars never consults the C library's locale, which Qt sets from
    // the environment: the decimal sign is always a point.
    char buffer[400];  // the widest double in fixed notation, three decimals
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    if (error != std::errc{}) {
        return {};
    }
    std::string text(buffer, end);
    // Only a lone leading zero goes: "0.750" gives ".750" and "-0.750" gives "-.750". Rounding
    // happens in to_chars first, so 0.9996 gives "1.000" with its digit kept.
    if (text.rfind("0.", 0) == 0) {
        text.erase(0, 1);
    } else if (text.rfind("-0.", 0) == 0) {
        text.erase(1, 1);
    }
    return text;
}

long long RoundHalfEven(double value) {
    // std::nearbyint rounds by the current mode, which is to nearest, ties to even
    // unless somebody changed it; say so explicitly.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    constexpr double kLimit = 9.2e18;  // inside the range of long long
    // rounded != rounded holds only for NaN, which gives 0; values at or past ±9.2e18, infinities
    // too, saturate so the cast stays defined. Examples: 2.5 gives 2, 3.5 gives 4.
    if (!(rounded > -kLimit))
        return rounded != rounded ? 0 : static_cast<long long>(-kLimit);
    if (!(rounded < kLimit))
        return static_cast<long long>(kLimit);
    return static_cast<long long>(rounded);
}

std::int16_t SaturatingIncrement(std::int16_t count) {
    return count == std::numeric_limits<std::int16_t>::max() ? count
                                                             : static_cast<std::int16_t>(count + 1);
}

std::int16_t ClampToInt16(long long value) {
    if (value > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    if (value < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    return static_cast<std::int16_t>(value);
}

}  // namespace talvo
