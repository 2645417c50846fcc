#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvo {

// Text helpers of the program. Text is UTF-8; "characters" are Unicode code
// points, so a name cut to 15 characters never ends in half a character.

// Removes leading and trailing blanks (spaces only, as names are typed).
std::string Trim(std::string_view text);

// The first `count` characters of the text.
std::string LeftChars(std::string_view text, std::size_t count);

// Number of characters in the text.
std::size_t CharCount(std::string_view text);

// Proper case: the first letter of each word upper case, every other letter lower
// case, words being separated by spaces. Letters outside the Latin alphabets a
// name can hold are left as they are.
std::string ProperCase(std::string_view text);

// A count as plain decimal text, and back. TextToInt accepts an optional sign and
// digits only, and nothing outside the range of int.
std::string IntToText(long long value);
std::optional<long long> TextToInt(std::string_view text);

// A fraction formatted ".000": three decimals and no leading zero, so 0.75 gives
// ".750", 0 gives ".000" and 1 gives "1.000". The decimal sign is a point in
// every locale.
std::string FormatThousandths(double value);

// Rounds to the nearest whole number, a half to the even neighbour.
long long RoundHalfEven(double value);

// Adds one to a 16-bit count without wrapping: 32767 stays 32767.
std::int16_t SaturatingIncrement(std::int16_t count);

// Clamps a whole number into the 16-bit range.
std::int16_t ClampToInt16(long long value);

}  // namespace talvo
