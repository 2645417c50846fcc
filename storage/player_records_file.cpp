/*
 * Keeps the player records file in shape on top of FixedRecordFile and the record codec: the three
 * fixed records first, at most 15 read or written, no gaps. The constructor leaves the file not
 * opened, so PrepareAtStartUp or DeleteAllRecords must run before anything else. Public reads and
 * writes check the number against RecordCount, which measures the file anew on each call; ReadAt
 * and WriteAt skip that check so start-up can build a file that would not pass it yet.
 */
#include "storage/player_records_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace talvo {
namespace {

constexpr std::array<const char*, kFixedPlayerRecords> kFixedNames{"Anonymous 1", "Anonymous 2",
                                                                   "Computer"};

// True when date a is an earlier last game than date b. A NaN date is the
// earliest of all, and two NaN dates are equal.
bool IsOlder(double a, double b) {
    // A NaN makes every < comparison false; here a is older only when it alone is NaN, so a NaN
    // date can win the search for the oldest.
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && !std::isnan(b);
    }
    return a < b;
}

}  // namespace

PlayerRecordsFile::PlayerRecordsFile(std::filesystem::path directory, const Clock& clock)
    : path_(std::move(directory) / kPlayerRecordsFileName),
      clock_(clock),
      file_(FixedRecordFile::NotOpened(path_, kPlayerRecordLength)) {}

void PlayerRecordsFile::PrepareAtStartUp() {
    try {
        // Checked before opening, as opening creates a missing file.
        const bool existed = FixedRecordFile::Exists(path_);
        file_ = FixedRecordFile(path_, kPlayerRecordLength);
        const long whole = existed ? file_.WholeRecords() : 0;
        // Records go in order, so each missing fixed record is written just after the last whole
        // one, as WriteAt requires: a 40-byte file has one whole record, whose totals are reset,
        // and records 2 and 3 are written new, the first over the 11 partial bytes.
        for (int n = 1; n <= kFixedPlayerRecords; ++n) {
            if (n > whole) {
                WriteFixedRecord(n);
            } else if (n <= 2) {
                PlayerRecord record = ReadAt(n);
                record.intWin = record.intLoss = record.intTie = 0;
                WriteAt(n, record);
            }
        }
    } catch (...) {
        // Closing leaves IsOpen false, so later calls fail rather than use a half-prepared file.
        Close();
        throw;
    }
}

int PlayerRecordsFile::RecordCount() const {
    const long whole = file_.WholeRecords();
    if (whole < kFixedPlayerRecords) {
        throw RecordFileError(path_.string() + " has lost its fixed records");
    }
    return static_cast<int>(std::min<long>(whole, kMostPlayerRecords));
}

PlayerRecord PlayerRecordsFile::ReadRecord(int n) const {
    if (n < 1 || n > RecordCount()) {
        throw RecordFileError("no record " + std::to_string(n) + " in " + path_.string());
    }
    return ReadAt(n);
}

void PlayerRecordsFile::WriteRecord(int n, const PlayerRecord& record) {
    if (n < 1 || n > std::min(RecordCount() + 1, kMostPlayerRecords)) {
        throw RecordFileError("cannot write record " + std::to_string(n) + " to " + path_.string());
    }
    WriteAt(n, record);
}

int PlayerRecordsFile::FindFreeRecord(int excludedRecord) const {
    const int count = RecordCount();
    if (count < kMostPlayerRecords) {
        return count + 1;
    }
    // Reached only with 15 records. The strict comparison keeps the first of equal dates, and at
    // most one of the 12 candidates is excluded, so the result is never 0.
    int candidate = 0;
    double oldest = 0.0;
    for (int n = kFixedPlayerRecords + 1; n <= kMostPlayerRecords; ++n) {
        if (n == excludedRecord) {
            continue;
        }
        const double date = ReadRecord(n).dtmLastGame;
        if (candidate == 0 || IsOlder(date, oldest)) {
            candidate = n;
            oldest = date;
        }
    }
    return candidate;
}

void PlayerRecordsFile::TouchRecord(int n) {
    PlayerRecord record = ReadRecord(n);
    record.dtmLastGame = clock_.Now();
    WriteRecord(n, record);
}

int PlayerRecordsFile::CreateRecordForNewName(std::string_view name, int excludedRecord) {
    const int n = FindFreeRecord(excludedRecord);
    WriteRecord(n, PlayerRecord{std::string(name), 0, 0, 0, clock_.Now()});
    return n;
}

void PlayerRecordsFile::SavePlayerRecord(int n, std::string_view name, std::int16_t wins,
                                         std::int16_t losses, std::int16_t ties) {
    WriteRecord(n, PlayerRecord{std::string(name), wins, losses, ties, clock_.Now()});
}

void PlayerRecordsFile::DeleteAllRecords() {
    Close();
    FixedRecordFile::Delete(path_);
    file_ = FixedRecordFile(path_, kPlayerRecordLength);
    for (int n = 1; n <= kFixedPlayerRecords; ++n) {
        WriteFixedRecord(n);
    }
}

bool PlayerRecordsFile::Close() noexcept {
    return file_.Close();
}

PlayerRecord PlayerRecordsFile::ReadAt(int n) const {
    // FixedRecordFile refuses a record that does not lie wholly in the file.
    const std::vector<std::uint8_t> bytes = file_.ReadRecord(n);
    return DecodePlayerRecord(
        std::span<const std::uint8_t, kPlayerRecordLength>(bytes.data(), kPlayerRecordLength));
}

// The underlying write would extend the file across a gap; allowing at most one past the last
// whole record keeps records contiguous, so with 2 whole records writing record 4 throws.
void PlayerRecordsFile::WriteAt(int n, const PlayerRecord& record) {
    if (n > file_.WholeRecords() + 1) {
        throw RecordFileError("cannot write record " + std::to_string(n) + " to " + path_.string());
    }
    file_.WriteRecord(n, EncodePlayerRecord(record));
}

void PlayerRecordsFile::WriteFixedRecord(int n) {
    WriteAt(n, PlayerRecord{kFixedNames[static_cast<std::size_t>(n - 1)], 0, 0, 0, clock_.Now()});
}

}  // namespace talvo
