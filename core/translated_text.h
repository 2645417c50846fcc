#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace talvo {

// The rules build every text a player reads from an English source text and a
// context naming where it is shown. The windows install a translator for the
// player's language; without one (English, the C locale, a language the game
// does not ship) every text is its source, character for character.

// Gives the text in the player's language, or an empty string for a source it
// has no translation of. `count` chooses among a counting text's plural forms
// (a language may have one, two or three); -1 for a text that counts nothing.
using TextTranslator = std::string (*)(std::string_view context, std::string_view source,
                                       int count);

// Installs the translator for the rest of the run; nullptr goes back to English.
void SetTextTranslator(TextTranslator translator);

// The source text in the player's language: its translation, or the source.
std::string TranslatedText(std::string_view context, std::string_view source);

// A text that counts something, in the plural form the player's language
// uses for `count` ("with 1 match", "with 5 matches"); the English source is
// shown as it stands. The unused `disambiguation` keeps the call in the form
// the translation tools read as a counting text.
std::string TranslatedText(std::string_view context, std::string_view source,
                           const char* disambiguation, int count);

// The text with %1, %2 ... %9 replaced by the arguments in order, in one pass:
// an argument is never searched for markers itself, so a player's name that
// holds "%2" stays as typed. A marker without an argument stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace talvo

// Marks a source text kept as data (in a table) for the translation tools; it
// is translated with TranslatedText where it is shown.
#define TALVO_TEXT(context, source) source
