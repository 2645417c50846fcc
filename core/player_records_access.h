#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace talvo {

// A player's wins, losses and ties as the records file keeps them.
struct PlayerTotals {
    std::int16_t wins = 0;
    std::int16_t losses = 0;
    std::int16_t ties = 0;
};

// What the game reads from and writes to the player records: the totals of a
// record at each deal, and a player's record after a win or a tie. A failure is
// handled behind this interface (records are then switched off); the game
// sees no totals for a read that failed and simply goes on.
class PlayerRecordsAccess {
public:
    virtual ~PlayerRecordsAccess() = default;
    virtual std::optional<PlayerTotals> ReadTotals(std::int16_t recordNumber) = 0;
    // Rewrites the record from the name and the totals, dated now.
    virtual void SavePlayerRecord(std::int16_t recordNumber, const std::string& name,
                                  const PlayerTotals& totals) = 0;
};

}  // namespace talvo
