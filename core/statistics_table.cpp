/*
 * Holds up to kCapacity player records with a cached average for each, plus an order array of
 * record numbers that the sorts rearrange while the records stay in place. ReadRecords or
 * SetRecords fills the table and resets the order to file order. A sort procedure then reorders
 * mintOrder_, and mblnForward_ decides whether Listed walks that order forwards or backwards.
 * Lines and SpokenLines render the listed order as column-placed text items and as sentences for a
 * screen reader.
 */
#include "core/statistics_table.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/records_service.h"
#include "core/translated_text.h"
#include "platform/std/text_format.h"
#include "storage/windows1252.h"

namespace talvo {
namespace {

// Where the items of a line go (character columns, from 1).
constexpr int kNameColumn = 2;
constexpr int kWinLastColumn = 24;
constexpr int kLossLastColumn = 34;
constexpr int kTieLastColumn = 43;
constexpr int kAvgEndColumn = 54;  // the average's last character falls at 53
constexpr int kDateColumn = 59;

// A number as the window prints it: one blank before it (the place of the sign)
// and one after it, so that its last digit falls at `lastColumn`.
TableItem NumberItem(std::int16_t value, int lastColumn) {
    // The value is widened before abs, so -32768 has a positive counterpart; the sign is written
    // separately.
    const std::string digits = IntToText(std::abs(static_cast<int>(value)));
    const int length = static_cast<int>(digits.size());
    // For value -7 and lastColumn 24: digits "7", length 1, the item "-7 " starts at column 23, so
    // the 7 falls on 24.
    return {lastColumn - length, (value < 0 ? "-" : " ") + digits + " ", true};
}

}  // namespace

bool StatisticsTable::ReadRecords(RecordsService& records) {
    const std::optional<int> count = records.RecordCount();
    // A failed count leaves the table as it was.
    if (!count) {
        return false;
    }
    std::vector<PlayerRecord> read;
    // A count above kCapacity is capped and a negative one read as zero; records are numbered from
    // 1.
    const int wanted = std::clamp(*count, 0, kCapacity);
    for (int n = 1; n <= wanted; ++n) {
        std::optional<PlayerRecord> record = records.ReadRecord(static_cast<std::int16_t>(n));
        // Any failed read abandons the whole load; SetRecords runs only after every read succeeds,
        // so the previous contents stay.
        if (!record) {
            return false;
        }
        read.push_back(std::move(*record));
    }
    SetRecords(read);
    return true;
}

void StatisticsTable::SetRecords(std::span<const PlayerRecord> records) {
    // Entries past mintRecordCount_ keep older values, but Order never reaches them.
    mintRecordCount_ = static_cast<int>(std::min<std::size_t>(records.size(), kCapacity));
    for (int n = 0; n < mintRecordCount_; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // The order is reset to 1..n, file order, whatever the current sort key.
        mintOrder_[i] = static_cast<std::int16_t>(n + 1);
        mudtPlayers_[i] = records[i];
        msngAverage_[i] = AverageOf(records[i]);
    }
}

float StatisticsTable::AverageOf(const PlayerRecord& record) {
    // Summed as int so that three 16-bit totals cannot overflow.
    const int games = int{record.intWin} + int{record.intLoss} + int{record.intTie};
    if (games == 0) {
        return 0.0f;
    }
    // A tie counts half a win: 3 wins, 1 loss and 2 ties give (3 + 1) / 6 = 0.667.
    return static_cast<float>((record.intWin + 0.5 * record.intTie) / games);
}

template <typename Greater>
void StatisticsTable::ExchangeSort(Greater greater) {
    // After the pass for position i, no later entry compares greater than the one at i, so the
    // order runs from greatest down; equal entries are not swapped.
    for (int i = 0; i < mintRecordCount_ - 1; ++i) {
        for (int j = i + 1; j < mintRecordCount_; ++j) {
            auto& at = mintOrder_[static_cast<std::size_t>(i)];
            auto& other = mintOrder_[static_cast<std::size_t>(j)];
            if (greater(other, at)) {
                std::swap(at, other);
            }
        }
    }
}

void StatisticsTable::SortByName() {
    // All 15 characters, trailing blanks included, compared code by code in the
    // file's character set: a blank sorts below every letter.
    std::array<std::vector<std::uint8_t>, kCapacity> codes;
    for (int n = 0; n < mintRecordCount_; ++n) {
        const auto i = static_cast<std::size_t>(n);
        codes[i] = Windows1252FromUtf8(mudtPlayers_[i].strName);
    }
    ExchangeSort([&](int a, int b) {
        // Record numbers are 1-based, hence the minus one. The byte vectors compare
        // lexicographically, so a name that is a prefix of another compares lower.
        return codes[static_cast<std::size_t>(a - 1)] > codes[static_cast<std::size_t>(b - 1)];
    });
}

void StatisticsTable::SortByWin() {
    ExchangeSort([&](int a, int b) { return Player(a).intWin > Player(b).intWin; });
}

void StatisticsTable::SortByLoss() {
    ExchangeSort([&](int a, int b) { return Player(a).intLoss > Player(b).intLoss; });
}

void StatisticsTable::SortByTie() {
    ExchangeSort([&](int a, int b) { return Player(a).intTie > Player(b).intTie; });
}

void StatisticsTable::SortByAvg() {
    ExchangeSort([&](int a, int b) { return Average(a) > Average(b); });
}

void StatisticsTable::SortByAge() {
    // The most recent game first.
    ExchangeSort([&](int a, int b) { return Player(a).dtmLastGame > Player(b).dtmLastGame; });
}

namespace {

using SortProcedure = void (StatisticsTable::*)();

// The sort of a column's key, or nullptr for a text that names no column.
SortProcedure SortOf(std::string_view key) {
    static constexpr std::pair<std::string_view, SortProcedure> kSorts[] = {
        {StatisticsTable::kName, &StatisticsTable::SortByName},
        {StatisticsTable::kWin, &StatisticsTable::SortByWin},
        {StatisticsTable::kLoss, &StatisticsTable::SortByLoss},
        {StatisticsTable::kTie, &StatisticsTable::SortByTie},
        {StatisticsTable::kAvg, &StatisticsTable::SortByAvg},
        {StatisticsTable::kAge, &StatisticsTable::SortByAge},
    };
    for (const auto& [name, sort] : kSorts) {
        if (name == key) {
            return sort;
        }
    }
    return nullptr;
}

}  // namespace

void StatisticsTable::ColumnClick(std::string_view key) {
    const SortProcedure sort = SortOf(key);
    if (sort == nullptr) {
        return;
    }
    // A new column sorts afresh and reads forwards. Clicking the same column again only flips the
    // reading direction, because the order already holds that sort.
    if (mstrSortKey_ != key) {
        mstrSortKey_ = std::string(key);
        mblnForward_ = true;
        (this->*sort)();
    } else {
        mblnForward_ = !mblnForward_;
    }
}

void StatisticsTable::SortByCurrentKey() {
    // An unknown stored key falls back to the name sort and is replaced by kName.
    SortProcedure sort = SortOf(mstrSortKey_);
    if (sort == nullptr) {
        mstrSortKey_ = std::string(kName);
        sort = &StatisticsTable::SortByName;
    }
    (this->*sort)();
}

void StatisticsTable::SortForward(std::string_view key) {
    mstrSortKey_ = std::string(key);
    SortByCurrentKey();
    // The direction is forwards after this, whatever it was before.
    mblnForward_ = true;
}

std::vector<TableLine> StatisticsTable::Lines(const DateText& dateText) const {
    std::vector<TableLine> lines;
    lines.push_back({});
    lines.push_back({{kNameColumn, TranslatedText("StatisticsTable", "Name")},
                     {22, TranslatedText("StatisticsTable", "Win")},
                     {31, TranslatedText("StatisticsTable", "Loss")},
                     {42, TranslatedText("StatisticsTable", "Tie")},
                     {51, TranslatedText("StatisticsTable", "Avg")},
                     {kDateColumn, TranslatedText("StatisticsTable", "Last Game Date")}});
    lines.push_back({});
    for (const int r : Listed()) {
        const PlayerRecord& player = Player(r);
        const std::string average = AverageText(r);
        lines.push_back({
            {kNameColumn, player.strName},
            NumberItem(player.intWin, kWinLastColumn),
            NumberItem(player.intLoss, kLossLastColumn),
            NumberItem(player.intTie, kTieLastColumn),
            {kAvgEndColumn - static_cast<int>(CharCount(average)), average, true},
            {kDateColumn, dateText ? dateText(player.dtmLastGame) : std::string()},
        });
    }
    return lines;
}

std::vector<std::string> StatisticsTable::SpokenLines(const DateText& dateText) const {
    std::vector<std::string> spoken;
    for (const int r : Listed()) {
        const PlayerRecord& player = Player(r);
        const std::string date = dateText ? dateText(player.dtmLastGame) : std::string();
        std::string name = player.strName;
        // An all-blank name becomes empty, because npos + 1 wraps to 0.
        name.erase(name.find_last_not_of(' ') + 1);  // the file pads names with blanks
        const std::vector<std::string> values{name,
                                              IntToText(player.intWin),
                                              IntToText(player.intLoss),
                                              IntToText(player.intTie),
                                              AverageText(r),
                                              date};
        // When the date text is empty, the five-item sentence is used, so no empty last-game part
        // is spoken.
        spoken.push_back(
            date.empty()
                ? FillText(TranslatedText("StatisticsTable",
                                          "%1: wins %2, losses %3, ties %4, average %5."),
                           {values[0], values[1], values[2], values[3], values[4]})
                : FillText(
                      TranslatedText("StatisticsTable",
                                     "%1: wins %2, losses %3, ties %4, average %5, last game %6."),
                      {values[0], values[1], values[2], values[3], values[4], values[5]}));
    }
    return spoken;
}

std::vector<int> StatisticsTable::Order() const {
    // Only the first mintRecordCount_ entries belong to the table.
    return {mintOrder_.begin(), mintOrder_.begin() + mintRecordCount_};
}

std::vector<int> StatisticsTable::Listed() const {
    std::vector<int> listed = Order();
    if (!mblnForward_) {
        std::reverse(listed.begin(), listed.end());
    }
    return listed;
}

const PlayerRecord& StatisticsTable::Player(int recordNumber) const {
    // at() throws std::out_of_range for a record number outside 1..kCapacity.
    return mudtPlayers_.at(static_cast<std::size_t>(recordNumber - 1));
}

std::string StatisticsTable::AverageText(int recordNumber) const {
    // The '.' in the formatted average is replaced by mstrDecimalSign_; a text without a point is
    // left as it is.
    std::string text = FormatThousandths(Average(recordNumber));
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, mstrDecimalSign_);
    }
    return text;
}

float StatisticsTable::Average(int recordNumber) const {
    return msngAverage_.at(static_cast<std::size_t>(recordNumber - 1));
}

}  // namespace talvo
