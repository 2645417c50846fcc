#include "core/new_game_rules.h"

#include <algorithm>

#include "core/translated_text.h"
#include "platform/std/text_format.h"
#include "platform/std/utf8.h"
#include "storage/player_record.h"
#include "storage/windows1252.h"

namespace talvo {
namespace {

constexpr std::string_view kComputerName = "Computer";
constexpr std::string_view kAnonymous2Name = "Anonymous 2";

std::size_t Index(int slot) {
    return static_cast<std::size_t>(slot);
}

// The other player's anonymous name for box i: "Anonymous 2" for player 1's box,
// "Anonymous 1" for player 2's.
std::string OtherAnonymousName(int box) {
    return "Anonymous " + std::to_string(box + 1);
}

NameCheck Invalid(int box, std::string message, std::string title, bool emptyBox = false) {
    return NameCheck{false, std::move(message), std::move(title), box, emptyBox};
}

std::optional<NameCheck> CheckName(int box, std::string_view name) {
    if (name.empty()) {
        return Invalid(box, TranslatedText("NameCheck", "Please select or enter a new name."),
                       TranslatedText("NameCheck", "Missing Name"));
    }
    // The fixed players' names are compared as the records file would keep the
    // name: a name that normalising left with a space at its end would
    // otherwise pass here and then be stored as "Computer" or as the other
    // player's anonymous name, a second record of that player.
    const std::string stored = StoredName(name);
    if (stored == kComputerName) {
        return Invalid(box,
                       TranslatedText("NameCheck", "Human player can not use 'Computer' name."),
                       TranslatedText("NameCheck", "Illegal Name"), true);
    }
    if (stored == OtherAnonymousName(box)) {
        return Invalid(box,
                       FillText(TranslatedText("NameCheck", "Player %1 can't be 'Anonymous %2'."),
                                {std::to_string(2 - box), std::to_string(box + 1)}),
                       TranslatedText("NameCheck", "Illegal Name"));
    }
    return std::nullopt;
}

// The text a name box shows for the current player when nothing is selected.
std::string CurrentNameShown(const scmConcentration& state, int slot) {
    const std::string& name = state.gstrPlayerName[Index(slot)];
    if (slot == kSlotPlayer2 && name == kComputerName) {
        return std::string(kAnonymous2Name);
    }
    return name;
}

void RemoveFirstWithRecord(std::vector<PlayerListEntry>& entries, std::int16_t record) {
    const auto found =
        std::find_if(entries.begin(), entries.end(),
                     [record](const PlayerListEntry& e) { return e.record == record; });
    if (found != entries.end()) {
        entries.erase(found);
    }
}

void Select(PlayerList& list, std::int16_t record, const std::string& fallbackText) {
    const auto found =
        std::find_if(list.entries.begin(), list.entries.end(),
                     [record](const PlayerListEntry& e) { return e.record == record; });
    if (found == list.entries.end()) {
        // A damaged file lacks the record: nothing is selected and the box keeps
        // the current name.
        list.selectedRecord.reset();
        list.text = fallbackText;
        return;
    }
    list.selectedRecord = found->record;
    list.text = found->name;
}

// The record a name box stands for before anything is written: the entry picked
// from the list, else the first entry whose stored name is the box's name.
std::optional<std::int16_t> KnownRecord(const NameBoxChoice& box) {
    if (box.selectedRecord) {
        return box.selectedRecord;
    }
    const std::string stored = StoredName(box.text);
    for (const PlayerListEntry& entry : box.entries) {
        if (entry.name == stored) {
            return entry.record;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string NormalizeName(std::string_view text) {
    return ProperCase(LeftChars(Trim(text), kPlayerNameLength));
}

std::string StoredName(std::string_view name) {
    std::string stored = FixedLengthName(name);
    const auto last = stored.find_last_not_of(' ');
    stored.erase(last == std::string::npos ? 0 : last + 1);
    return stored;
}

bool IsStorableNameText(std::string_view text) {
    if (!CanEncodeWindows1252(text)) {
        return false;
    }
    for (std::size_t pos = 0; pos < text.size();) {
        const auto code = NextUtf8Character(text, pos);
        if (!code || *code < 0x20 || (*code >= 0x7F && *code <= 0x9F)) {
            return false;
        }
    }
    return true;
}

NameCheck ValidNames(std::string_view player1Name, std::string_view player2Name,
                     bool player2BoxShown) {
    if (auto bad = CheckName(kSlotPlayer1, player1Name)) {
        return *bad;
    }
    if (player2BoxShown) {
        if (auto bad = CheckName(kSlotPlayer2, player2Name)) {
            return *bad;
        }
        // Names that the records file would keep alike are the same name.
        if (player1Name == player2Name || StoredName(player1Name) == StoredName(player2Name)) {
            return Invalid(kSlotPlayer1,
                           TranslatedText("NameCheck", "Players can't have the same name."),
                           TranslatedText("NameCheck", "Duplicate Names"));
        }
    }
    return NameCheck{};
}

std::array<PlayerList, 2> FillPlayerLists(const scmConcentration& state, RecordsService& records) {
    std::array<PlayerList, 2> lists;
    std::vector<PlayerListEntry> stored;
    if (const std::optional<int> count = records.RecordCount()) {
        for (int n = 1; n <= *count; ++n) {
            const auto number = static_cast<std::int16_t>(n);
            const std::optional<PlayerRecord> record = records.ReadRecord(number);
            if (!record) {
                break;  // records are now off; the lists keep what was read
            }
            stored.push_back({Trim(record->strName), number});
        }
    }
    for (const int slot : kSlotsInOrder) {
        PlayerList& list = lists[Index(slot)];
        list.entries = stored;
        RemoveFirstWithRecord(list.entries, kRecordComputer);
        RemoveFirstWithRecord(list.entries, static_cast<std::int16_t>(slot + 1));
    }
    Select(lists[Index(kSlotPlayer1)], state.gintPlayerRecord[Index(kSlotPlayer1)],
           CurrentNameShown(state, kSlotPlayer1));
    const std::int16_t player2Record = state.gintPlayerRecord[Index(kSlotPlayer2)];
    Select(lists[Index(kSlotPlayer2)],
           player2Record == kRecordComputer ? kRecordAnonymous2 : player2Record,
           CurrentNameShown(state, kSlotPlayer2));
    return lists;
}

std::array<std::optional<std::int16_t>, 2> ConfirmNewGame(scmConcentration& state,
                                                          RecordsService& records,
                                                          const NewGameChoices& choices) {
    std::array<std::optional<std::int16_t>, 2> foundByName;
    const NameBoxChoice& box1 = choices.boxes[Index(kSlotPlayer1)];
    const NameBoxChoice& box0 = choices.boxes[Index(kSlotPlayer2)];
    const bool player2BoxShown = !choices.computerMode;

    state.gblnNewGame = true;
    state.gintSkillLevel = choices.skillLevel;
    state.gintCardsPerRow = choices.cardsPerRow;

    const bool playersChanged =
        state.gstrPlayerName[Index(kSlotPlayer1)] != box1.text ||
        state.gblnComputerMode != choices.computerMode ||
        (player2BoxShown && state.gstrPlayerName[Index(kSlotPlayer2)] != box0.text);
    state.gblnPlayersChanged = playersChanged;
    if (!playersChanged) {
        return foundByName;  // no record is written, not even a date
    }
    state.gblnComputerMode = choices.computerMode;
    state.gstrPlayerName[Index(kSlotPlayer1)] = box1.text;
    state.gstrPlayerName[Index(kSlotPlayer2)] =
        choices.computerMode ? std::string(kComputerName) : box0.text;
    if (!state.gblnRecordsEnabled) {
        return foundByName;  // names are free text; the record numbers stay
    }

    // Both players' existing records are known before any new one is made, and
    // a new record never takes the one the other player holds.
    std::array<std::optional<std::int16_t>, 2> known;
    known[Index(kSlotPlayer1)] = KnownRecord(box1);
    known[Index(kSlotPlayer2)] =
        choices.computerMode ? std::optional<std::int16_t>(kRecordComputer) : KnownRecord(box0);

    const std::vector<int> slots = choices.computerMode
                                       ? std::vector<int>{kSlotPlayer1}
                                       : std::vector<int>{kSlotPlayer1, kSlotPlayer2};
    for (const int slot : slots) {
        const NameBoxChoice& box = choices.boxes[Index(slot)];
        const int other = slot == kSlotPlayer1 ? kSlotPlayer2 : kSlotPlayer1;
        std::optional<std::int16_t> record;
        if (known[Index(slot)]) {
            record = known[Index(slot)];
            if (!box.selectedRecord) {
                foundByName[Index(slot)] = record;
            }
            if (!records.TouchRecord(*record)) {
                return foundByName;  // records are off from here on
            }
        } else {
            record = records.CreateRecordForNewName(box.text, known[Index(other)].value_or(0));
            if (!record) {
                return foundByName;
            }
        }
        known[Index(slot)] = record;
        state.gintPlayerRecord[Index(slot)] = *record;
    }
    if (choices.computerMode) {
        state.gintPlayerRecord[Index(kSlotPlayer2)] = kRecordComputer;
        records.TouchRecord(kRecordComputer);
    }
    return foundByName;
}

}  // namespace talvo
