#pragma once

#include <filesystem>
#include <string>

namespace talvo {
class frmConcentration;
struct scmConcentration;
}  // namespace talvo

namespace talvo::monkey {

// What must hold of the running program whatever the player did. Each check
// gives the first property it finds broken, or an empty text.

// The game and the program-wide state. `betweenEvents` adds what holds only
// when no step of the rules is half done (no modal window open): while a
// pop-up is up, a matched pair is counted but not yet taken off the board.
std::string BrokenInGame(frmConcentration& window, const scmConcentration& state,
                         bool betweenEvents);

// The players' records in the records file, while records are on: each
// player's record number in range and holding the player's name, the two
// players on two records, and names the file can keep.
std::string BrokenInPlayers(const scmConcentration& state, const std::filesystem::path& directory);

// The records file as the program must always leave it: whole 29-byte records,
// three to fifteen of them, records 1 to 3 the fixed players; and the settings
// file: one 6-byte record.
std::string BrokenInFiles(const std::filesystem::path& directory);

}  // namespace talvo::monkey
