/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. Two private lookups share
 * the table for bytes 0x80 to 0x9F: CharacterOfByte maps a byte to its code point, and
 * ByteOfCharacter searches the other way, so every one of the 256 bytes comes back unchanged. The
 * public functions walk the UTF-8 text with NextUtf8Character. Windows1252FromUtf8 puts '?' for
 * any character that has no byte, and CanEncodeWindows1252 returns false at the first such
 * character.
 */
#include "storage/windows1252.h"

#include "platform/std/utf8.h"

#include <array>
#include <optional>

namespace talvo {
namespace {

// The characters of bytes 0x80 to 0x9F. Zero marks the five undefined bytes,
// which stand for the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// Outside 0x80 to 0x9F a byte equals its code point, so 0xE9 gives U+00E9. Inside that range the
// table decides: 0x80 gives U+20AC, and the zero entry for 0x81 gives U+0081.
char32_t CharacterOfByte(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t mapped = kHighControls[byte - 0x80];
        return mapped != 0 ? mapped : char32_t{byte};
    }
    return byte;
}

std::optional<std::uint8_t> ByteOfCharacter(char32_t code) {
    // This is the reverse search. U+20AC fails the first test and matches entry 0, giving 0x80.
    // U+0081 matches the zero entry at index 1, giving 0x81.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<std::uint8_t>(code);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char32_t mapped = kHighControls[i];
        if (mapped == code || (mapped == 0 && code == 0x80 + i)) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> Windows1252FromUtf8(std::string_view utf8) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto code = NextUtf8Character(utf8, pos);
        const auto byte = code ? ByteOfCharacter(*code) : std::nullopt;
        // Exactly one byte is pushed for each character, mapped or not, so the output length
        // equals the character count.
        bytes.push_back(byte.value_or(static_cast<std::uint8_t>('?')));
    }
    return bytes;
}

std::string Utf8FromWindows1252(std::span<const std::uint8_t> bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        AppendUtf8(utf8, CharacterOfByte(byte));
    }
    return utf8;
}

bool CanEncodeWindows1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto code = NextUtf8Character(utf8, pos);
        // Malformed UTF-8 and characters with no byte both stop the scan at once.
        if (!code || !ByteOfCharacter(*code)) {
            return false;
        }
    }
    return true;
}

}  // namespace talvo
