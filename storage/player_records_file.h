#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/std/ole_date.h"
#include "platform/std/record_file.h"
#include "storage/player_record.h"

namespace talvo {

inline constexpr const char* kPlayerRecordsFileName = "PlayerRecords.dat";
// Records 1 to 3 belong to "Anonymous 1", "Anonymous 2" and "Computer".
inline constexpr int kFixedPlayerRecords = 3;
// The file holds at most 15 records; any beyond are ignored and left alone.
inline constexpr int kMostPlayerRecords = 15;

// The player records file, PlayerRecords.dat in the program's directory. Every
// read goes to the file and every write goes straight to it; nothing is cached.
// Every failure throws RecordFileError, and so does a record number that the
// file cannot give or take.
//
// A damaged file is read with care: a trailing partial record is never read as
// a record, records after the 15th are never read or written, and missing
// fixed records are written at start-up.
class PlayerRecordsFile {
public:
    PlayerRecordsFile(std::filesystem::path directory, const Clock& clock);

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return file_.IsOpen(); }

    // Opens the file for the run. A missing file is created with the three
    // fixed records, zero totals, dated now. In an existing file the totals of
    // records 1 and 2 become 0, their names and dates stay; fixed records that
    // the file lacks are written as for a new file; everything else is left byte
    // for byte. On failure the file is closed again and the error thrown.
    void PrepareAtStartUp();

    // Whole records in the file, at most 15. Throws when the file has lost any
    // of the three fixed records since start-up.
    int RecordCount() const;
    // Record n, 1 to RecordCount(); any other number throws.
    PlayerRecord ReadRecord(int n) const;
    // Writes record n, 1 to RecordCount() + 1 and never beyond 15. The name is
    // stored by fixed-length assignment.
    void WriteRecord(int n, const PlayerRecord& record);

    // The record to give a new name. Below 15 records: the next one after the
    // last. With 15: the least recently used of records 4 to 15 (the earliest
    // dtmLastGame, the lowest number among equal dates), never
    // `excludedRecord`, the record the other player of the same game holds. A
    // date that is not a number counts as older than any other, so a record
    // with a damaged date makes room first.
    int FindFreeRecord(int excludedRecord = 0) const;
    // Record n dated now; name and totals unchanged.
    void TouchRecord(int n);
    // Writes the name with zero totals, dated now, as record
    // FindFreeRecord(excludedRecord) and returns that number.
    int CreateRecordForNewName(std::string_view name, int excludedRecord = 0);
    // Record n rewritten from the name and totals, dated now.
    void SavePlayerRecord(int n, std::string_view name, std::int16_t wins, std::int16_t losses,
                          std::int16_t ties);
    // Closes, deletes and recreates the file with the three fixed records, zero
    // totals, dated now: 87 bytes.
    void DeleteAllRecords();
    // Closes the file; false if the system reported a failure.
    bool Close() noexcept;

private:
    // Record n as stored, and record n written, without the checks of a
    // prepared file (start-up and delete-all use them to make it one).
    PlayerRecord ReadAt(int n) const;
    void WriteAt(int n, const PlayerRecord& record);
    void WriteFixedRecord(int n);

    std::filesystem::path path_;
    const Clock& clock_;
    FixedRecordFile file_;
};

}  // namespace talvo
