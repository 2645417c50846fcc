#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvo {

// Reads the character at text[pos] and moves past it. A byte that starts no
// well-formed sequence is a character of its own, one byte long; it and any
// sequence that encodes no character (overlong, a surrogate, beyond U+10FFFF)
// read as std::nullopt. So no input stalls or overruns a scan.
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& pos);

// Appends the UTF-8 bytes of a character.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace talvo
