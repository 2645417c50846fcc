#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvo {

// Names are kept in the records file as Windows-1252 bytes, one byte per
// character, and in the program as UTF-8. These functions convert at the file's
// edge.
//
// UTF-8 to Windows-1252: every character becomes exactly one byte, so a text of
// 15 characters always fills exactly 15 bytes.
// - A character that Windows-1252 has becomes its byte.
// - Any other character (a Chinese letter, an emoji, a combining accent, a C1
//   control other than the five below) becomes '?', never a broken byte.
// - Malformed UTF-8 counts as one character per stray byte, as LeftChars counts
//   it, and each becomes '?'. A well-formed sequence for a value that is not a
//   character (an overlong form, a surrogate, beyond U+10FFFF) is one '?'.
//
// Windows-1252 to UTF-8: every byte 0x00 to 0xFF gives one valid character.
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) give the C1 controls U+0081, U+008D, U+008F, U+0090 and U+009D, as
// Windows itself reads them, and those characters encode back to the same bytes.
// A name read from the file and written back therefore keeps every byte.

// The Windows-1252 bytes of a UTF-8 text, one byte per character.
std::vector<std::uint8_t> Windows1252FromUtf8(std::string_view utf8);

// The UTF-8 text of Windows-1252 bytes, one character per byte.
std::string Utf8FromWindows1252(std::span<const std::uint8_t> bytes);

// True when the text is well-formed UTF-8 and every character has a byte of its
// own in Windows-1252, so that storing it loses nothing.
bool CanEncodeWindows1252(std::string_view utf8);

}  // namespace talvo
