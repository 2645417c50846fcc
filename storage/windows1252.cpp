#include "storage/windows1252.h"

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

constexpr char32_t kNotACharacter = 0xFFFFFFFF;

char32_t CharacterOfByte(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char32_t mapped = kHighControls[byte - 0x80];
        return mapped != 0 ? mapped : char32_t{byte};
    }
    return byte;
}

std::optional<std::uint8_t> ByteOfCharacter(char32_t code) {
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

// Reads one character at text[pos] and moves past it. A stray byte is one
// character of its own and reads as kNotACharacter; so does a well-formed
// sequence whose value is no character.
char32_t NextCharacter(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const std::size_t length = (lead >> 5) == 0x6    ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return kNotACharacter;
    }
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return kNotACharacter;
        }
        code = (code << 6) | (next & 0x3F);
    }
    pos += length;
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = code < kSmallest[length];
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) {
        return kNotACharacter;
    }
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        // Every character of Windows-1252 lies below U+10000.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::vector<std::uint8_t> Windows1252FromUtf8(std::string_view utf8) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t code = NextCharacter(utf8, pos);
        bytes.push_back(ByteOfCharacter(code).value_or(static_cast<std::uint8_t>('?')));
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
        if (!ByteOfCharacter(NextCharacter(utf8, pos))) {
            return false;
        }
    }
    return true;
}

}  // namespace talvo
