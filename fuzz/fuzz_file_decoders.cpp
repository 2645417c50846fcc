// libFuzzer target: the decoders at the edge of the two data files, given any
// bytes. The first 29 bytes are read as a player record, the first 6 as the
// settings record, the first 8 as a stored date, and the whole input as a name
// typed or read back (UTF-8, well-formed or not). Each decoder must give a
// value the program can use, and the encoders must give the file's bytes back.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/new_game_rules.h"
#include "fuzz/fuzz_check.h"
#include "platform/std/ole_date.h"
#include "platform/std/text_format.h"
#include "storage/default_settings.h"
#include "storage/little_endian.h"
#include "storage/player_record.h"
#include "storage/windows1252.h"

namespace talvo {
namespace {

using fuzz::Require;

// Decoding must lose nothing: whatever the bytes are, re-encoding the record must give back every
// one of them, the name bytes included.
void CheckPlayerRecord(std::span<const std::uint8_t, kPlayerRecordLength> bytes) {
    const PlayerRecord record = DecodePlayerRecord(bytes);
    const PlayerRecordBytes again = EncodePlayerRecord(record);
    Require(std::equal(again.begin(), again.end(), bytes.begin()),
            "a decoded player record encodes back to its bytes");
    // The decoded name keeps its padding, so it already has kPlayerNameLength characters and
    // FixedLengthName must leave it as it is.
    Require(CharCount(record.strName) == kPlayerNameLength,
            "a decoded name holds exactly 15 characters");
    Require(FixedLengthName(record.strName) == record.strName,
            "a decoded name is already of fixed length");
    Require(CanEncodeWindows1252(record.strName), "a decoded name can be stored again");
}

// Raw values must round-trip even when they are out of range. Only SanitizeSettings brings them
// into range, and it must settle on the first pass.
void CheckSettings(std::span<const std::uint8_t, kDefaultSettingsLength> bytes) {
    const DefaultSettings settings = DecodeDefaultSettings(bytes);
    const DefaultSettingsBytes again = EncodeDefaultSettings(settings);
    Require(std::equal(again.begin(), again.end(), bytes.begin()),
            "decoded settings encode back to their bytes");
    const DefaultSettings usable = SanitizeSettings(settings);
    Require(usable.blnComputerMode == kHumanVsComputer || usable.blnComputerMode == kHumanVsHuman,
            "the sanitized mode is -1 or 0");
    Require(
        usable.intCardsPerRow >= kFewestCardsPerRow && usable.intCardsPerRow <= kMostCardsPerRow,
        "the sanitized grid is 3 to 8");
    Require(usable.intSkillLevel >= kLowestSkillLevel && usable.intSkillLevel <= kHighestSkillLevel,
            "the sanitized skill level is 1 to 5");
    Require(SanitizeSettings(usable) == usable, "sanitizing twice changes nothing");
    const bool inRange = (settings.blnComputerMode == kHumanVsComputer ||
                          settings.blnComputerMode == kHumanVsHuman) &&
                         settings.intCardsPerRow >= kFewestCardsPerRow &&
                         settings.intCardsPerRow <= kMostCardsPerRow &&
                         settings.intSkillLevel >= kLowestSkillLevel &&
                         settings.intSkillLevel <= kHighestSkillLevel;
    Require(!inRange || usable == settings, "good settings are kept");
}

void CheckDate(double date) {
    const auto local = TryLocalFromOleDate(date);
    // Dates that TryLocalFromOleDate refuses to show are skipped. Only a date it shows must have
    // fields in calendar range.
    if (!local) {
        return;
    }
    Require(local->year >= 100 && local->year <= 9999, "a shown date's year is 100 to 9999");
    Require(local->month >= 1 && local->month <= 12, "a shown date's month is 1 to 12");
    Require(local->day >= 1 && local->day <= 31, "a shown date's day is 1 to 31");
    Require(local->hour >= 0 && local->hour <= 23, "a shown time's hour is 0 to 23");
    Require(local->minute >= 0 && local->minute <= 59, "a shown time's minute is 0 to 59");
    Require(local->second >= 0 && local->second <= 59, "a shown time's second is 0 to 59");
    if (date >= 0.0) {
        // From the epoch on, the date and time shown is the stored one to the
        // nearest second.
        const double shown = OleDateFromLocal(local->year, local->month, local->day, local->hour,
                                              local->minute, local->second);
        // OLE dates count days, so half a second is 0.5 / 86400 of a day. The 1e-9 covers rounding
        // in the round trip.
        Require(std::fabs(shown - date) <= 0.5 / 86400.0 + 1e-9,
                "a shown date is the stored one to the nearest second");
    }
}

void CheckName(std::string_view text) {
    const std::vector<std::uint8_t> bytes = Windows1252FromUtf8(text);
    // Holds for malformed UTF-8 and for characters outside Windows-1252 too, so CharCount and the
    // encoder must agree on what one character is.
    Require(bytes.size() == CharCount(text), "every character becomes one byte");

    const std::string fixed = FixedLengthName(text);
    Require(CharCount(fixed) == kPlayerNameLength, "a fixed-length name has 15 characters");
    Require(Windows1252FromUtf8(fixed).size() == kPlayerNameLength,
            "a fixed-length name fills 15 bytes");

    const std::string stored = StoredName(text);
    Require(CharCount(stored) <= kPlayerNameLength, "a stored name has at most 15 characters");
    // A stored name is trimmed at its end and is a fixed point of StoredName.
    Require(stored.empty() || stored.back() != ' ', "a stored name ends in no space");
    Require(StoredName(stored) == stored, "a stored name is stored as it is");

    const std::string normal = NormalizeName(text);
    Require(CharCount(normal) <= kPlayerNameLength, "a normalised name has at most 15 characters");
    // Normalising again changes nothing but the blanks that the cut to 15
    // characters may have left at the end.
    Require(NormalizeName(normal) == Trim(normal), "normalising a name twice changes nothing");

    // Only storable text has to survive encoding and decoding unchanged, and to stay storable
    // after normalising.
    if (IsStorableNameText(text)) {
        Require(CanEncodeWindows1252(text), "a storable name can be encoded");
        Require(Utf8FromWindows1252(bytes) == text, "a storable name comes back as it was typed");
        Require(IsStorableNameText(normal), "normalising keeps a storable name storable");
    }

    // Only text that TextToInt accepts is checked, and it must read back as the same integer after
    // IntToText.
    if (const auto number = TextToInt(text)) {
        Require(TextToInt(IntToText(*number)) == number, "a number read from text reads back");
    }
}

}  // namespace
}  // namespace talvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvo;
    const std::span<const std::uint8_t> input(data, size);
    // Each fixed-length decoder runs only when the input has enough bytes for it. The name check
    // below always runs, even on empty input.
    if (size >= kPlayerRecordLength) {
        CheckPlayerRecord(input.first<kPlayerRecordLength>());
    }
    if (size >= kDefaultSettingsLength) {
        CheckSettings(input.first<kDefaultSettingsLength>());
    }
    if (size >= sizeof(double)) {
        // The first 8 bytes are read as a little-endian double. NaN and infinities skip the
        // average check, but any finite value, even one too large to be a date, must format to
        // some text.
        const double date = little_endian::ReadDouble(input, 0);
        CheckDate(date);
        fuzz::Require(!std::isfinite(date) || !FormatThousandths(date).empty(),
                      "every finite average has a text");
    }
    CheckName(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
