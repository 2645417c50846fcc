#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/player_record.h"

namespace talvo {

class RecordsService;

// One item of a line of the Statistics table: its text and the character column
// (from 1) where it starts. Numbers are anchored at their end: in a
// proportional font they are drawn so that their last character ends where
// their last column ends, which keeps a column of numbers flush on the right.
struct TableItem {
    int column = 1;
    std::string text;
    bool alignEnd = false;

    friend bool operator==(const TableItem&, const TableItem&) = default;
};
using TableLine = std::vector<TableItem>;

// The text of a stored date in the user's locale; empty for one it cannot show.
using DateText = std::function<std::string(double oleDate)>;

// The Statistics window's table without the window: the records as last read,
// their averages, the display order, the column it was sorted by and the
// direction of the listing, and the lines of text the window draws.
class StatisticsTable {
public:
    static constexpr int kCapacity = 15;    // the records file never holds more
    static constexpr int kLineHeight = 13;  // pixels, in the window's font

    // The six sort keys, as the column labels name them.
    static constexpr std::string_view kName = "Name";
    static constexpr std::string_view kWin = "Win";
    static constexpr std::string_view kLoss = "Loss";
    static constexpr std::string_view kTie = "Tie";
    static constexpr std::string_view kAvg = "Avg";
    static constexpr std::string_view kAge = "Age";

    // Reads every record of the records file, in file order, and works out the
    // averages. False when the file failed: the service has then switched
    // records off, and the table is left as it was.
    bool ReadRecords(RecordsService& records);
    // What ReadRecords keeps of the records it read: at most the first 15,
    // listed in file order.
    void SetRecords(std::span<const PlayerRecord> records);

    // Exchange sorts of the present order, largest key first: a record moves
    // ahead of another only when its key is strictly greater.
    void SortByName();
    void SortByWin();
    void SortByLoss();
    void SortByTie();
    void SortByAvg();
    void SortByAge();

    // A click on the column of `key`: a new column sorts the present order by
    // it and lists it forward; the same column again only turns the listing
    // round. Unknown keys do nothing.
    void ColumnClick(std::string_view key);
    // Sorts by the key the present order was sorted by; a key that names none
    // of the six columns becomes "Name". The direction stays.
    void SortByCurrentKey();
    // Sorts the present order by `key`, which becomes the current key, and
    // lists it forward (the window's start and its Reset).
    void SortForward(std::string_view key);

    // Height of each column's click area: three heading lines and one line per
    // record.
    int ColumnAreaHeight() const { return 3 * kLineHeight + kLineHeight * mintRecordCount_; }

    // The lines the window prints: an empty line, the headings, an empty line,
    // then one line per record in the listed order.
    std::vector<TableLine> Lines(const DateText& dateText) const;

    // The records in the order they are listed, each as a screen reader reads
    // it: "Anonymous 1: wins 3, losses 1, ties 0, average .750, last game
    // 12/13/26 6:12 PM."
    std::vector<std::string> SpokenLines(const DateText& dateText) const;

    int RecordCount() const { return mintRecordCount_; }
    // Record numbers (1-based) in display order, place 1 first.
    std::vector<int> Order() const;
    // Record numbers in the order they are listed, top line first.
    std::vector<int> Listed() const;
    const std::string& SortKey() const { return mstrSortKey_; }
    bool Forward() const { return mblnForward_; }
    // Record n (1-based) as last read, and its average.
    const PlayerRecord& Player(int recordNumber) const;
    float Average(int recordNumber) const;

    // The decimal sign the averages are shown with: "." as in ".667" (the
    // default), or the player's language's, as "," in ",667". Only what is
    // shown changes; the records are never written with it.
    void SetDecimalSign(std::string sign) { mstrDecimalSign_ = std::move(sign); }
    // A record's average as the lines show it: three decimals, no leading
    // zero, in the decimal sign set.
    std::string AverageText(int recordNumber) const;

    // The average of a record: (wins + half the ties) / games, 0 without games.
    // The games are counted wide, so no totals in a file can overflow them.
    static float AverageOf(const PlayerRecord& record);

private:
    template <typename Greater>
    void ExchangeSort(Greater greater);

    std::array<PlayerRecord, kCapacity> mudtPlayers_{};
    std::array<float, kCapacity> msngAverage_{};
    int mintRecordCount_ = 0;
    std::array<std::int16_t, kCapacity> mintOrder_{};  // record numbers, place 1 first
    std::string mstrSortKey_;
    bool mblnForward_ = true;
    std::string mstrDecimalSign_ = ".";
};

}  // namespace talvo
