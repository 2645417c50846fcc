/*
 * Converts a PlayerRecord to and from its 29 bytes. The name goes in through NameBytes, which cuts
 * or pads it, and FixedLengthName decodes those same bytes back, so it gives the name exactly as a
 * later decode would.
 */
#include "storage/player_record.h"

#include <algorithm>
#include <vector>

#include "storage/little_endian.h"
#include "storage/windows1252.h"

namespace talvo {
namespace {

constexpr std::size_t kWinOffset = 15;
constexpr std::size_t kLossOffset = 17;
constexpr std::size_t kTieOffset = 19;
constexpr std::size_t kDateOffset = 21;

// The 15 name bytes of a text: cut after the 15th character, filled with spaces.
std::array<std::uint8_t, kPlayerNameLength> NameBytes(std::string_view name) {
    std::array<std::uint8_t, kPlayerNameLength> bytes;
    bytes.fill(static_cast<std::uint8_t>(' '));
    const std::vector<std::uint8_t> encoded = Windows1252FromUtf8(name);
    // Windows-1252 uses one byte per character, so copying at most 15 bytes keeps the first 15
    // characters, and the spaces filled in pad a shorter name.
    std::copy_n(encoded.begin(), std::min(encoded.size(), bytes.size()), bytes.begin());
    return bytes;
}

}  // namespace

std::string FixedLengthName(std::string_view name) {
    return Utf8FromWindows1252(NameBytes(name));
}

PlayerRecordBytes EncodePlayerRecord(const PlayerRecord& record) {
    PlayerRecordBytes bytes{};
    const auto name = NameBytes(record.strName);
    std::copy(name.begin(), name.end(), bytes.begin());
    little_endian::WriteInt16(bytes, kWinOffset, record.intWin);
    little_endian::WriteInt16(bytes, kLossOffset, record.intLoss);
    little_endian::WriteInt16(bytes, kTieOffset, record.intTie);
    little_endian::WriteDouble(bytes, kDateOffset, record.dtmLastGame);
    return bytes;
}

PlayerRecord DecodePlayerRecord(std::span<const std::uint8_t, kPlayerRecordLength> bytes) {
    PlayerRecord record;
    // All 15 name bytes are decoded, trailing spaces included, so the name equals FixedLengthName
    // of the name it was encoded from.
    record.strName = Utf8FromWindows1252(bytes.first<kPlayerNameLength>());
    record.intWin = little_endian::ReadInt16(bytes, kWinOffset);
    record.intLoss = little_endian::ReadInt16(bytes, kLossOffset);
    record.intTie = little_endian::ReadInt16(bytes, kTieOffset);
    record.dtmLastGame = little_endian::ReadDouble(bytes, kDateOffset);
    return record;
}

}  // namespace talvo
