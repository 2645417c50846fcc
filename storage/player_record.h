#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace talvo {

inline constexpr std::size_t kPlayerRecordLength = 29;
inline constexpr std::size_t kPlayerNameLength = 15;

// One player's record in the records file, 29 bytes on disk:
//   0..14  name, 15 Windows-1252 characters, left-justified, filled with spaces
//   15..16 wins, 17..18 losses, 19..20 ties: signed 16-bit, little-endian
//   21..28 date of the last game: IEEE double, little-endian, days since
//          30 December 1899 with the time of day as the fraction
struct PlayerRecord {
    // UTF-8. A decoded record holds exactly the 15 stored characters, trailing
    // spaces included; when encoding, any text is cut or filled to 15.
    std::string strName;
    std::int16_t intWin = 0;
    std::int16_t intLoss = 0;
    std::int16_t intTie = 0;
    double dtmLastGame = 0.0;

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

using PlayerRecordBytes = std::array<std::uint8_t, kPlayerRecordLength>;

// The name as the file keeps it, in UTF-8: the first 15 characters of the text,
// filled up with spaces to 15, each character that Windows-1252 cannot hold
// replaced by '?' (see windows1252.h).
std::string FixedLengthName(std::string_view name);

// The 29 bytes of a record. The name goes in by fixed-length assignment.
PlayerRecordBytes EncodePlayerRecord(const PlayerRecord& record);

// The record held by any 29 bytes. Never fails: negative totals, a NaN or
// infinite date and control characters in the name are simply what the bytes
// say, and encoding the result gives the same 29 bytes back.
PlayerRecord DecodePlayerRecord(std::span<const std::uint8_t, kPlayerRecordLength> bytes);

}  // namespace talvo
