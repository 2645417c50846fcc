#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/player_records_access.h"
#include "core/program_state.h"
#include "platform/std/ole_date.h"
#include "storage/default_settings.h"
#include "storage/player_record.h"
#include "storage/player_records_file.h"
#include "storage/settings_file.h"

namespace talvo {

// The two data files as the windows use them, for the whole run.
//
// StartUp() is the protected file step of the main window's start-up. Every
// later operation is guarded the same way: when the files fail (deleted,
// replaced, the disk full, the medium gone), both files are closed, records are
// switched off for the rest of the run (gblnRecordsEnabled = false, exactly as
// after a failed start-up) and onLostRecords is called, once per run, so the
// windows can warn the user that records can no longer be saved. Operations
// report a failure by an empty optional or false; while records are off, or
// before a successful StartUp(), they do nothing and report failure.
class RecordsService final : public PlayerRecordsAccess {
public:
    RecordsService(scmConcentration& state, std::filesystem::path directory, const Clock& clock,
                   std::function<void()> onLostRecords);
    ~RecordsService() override;
    RecordsService(const RecordsService&) = delete;
    RecordsService& operator=(const RecordsService&) = delete;

    // Records on; prepares the records file, then loads or creates the settings
    // file and copies its mode, grid size and skill level (bad values replaced by
    // their defaults) into the program-wide state. On any failure: records off,
    // both files closed, the settings in the state untouched, no message, false.
    bool StartUp();

    std::optional<int> RecordCount();
    std::optional<PlayerRecord> ReadRecord(std::int16_t recordNumber);
    std::optional<std::int16_t> FindFreeRecord(std::int16_t excludedRecord);
    bool TouchRecord(std::int16_t recordNumber);
    std::optional<std::int16_t> CreateRecordForNewName(const std::string& name,
                                                       std::int16_t excludedRecord);
    // The totals of a record, for the deal.
    std::optional<PlayerTotals> ReadTotals(std::int16_t recordNumber) override;
    // Rewrites a record from the name and the totals, dated now. A failure shows
    // as gblnRecordsEnabled turning false.
    void SavePlayerRecord(std::int16_t recordNumber, const std::string& name,
                          const PlayerTotals& totals) override;
    // Leaves the records file with the three fixed records only, zero totals.
    bool DeleteAllRecords();
    // The stored default settings, bad values replaced by their defaults.
    std::optional<DefaultSettings> ReadSettings();
    bool WriteSettings(const DefaultSettings& settings);
    // Closes both files while records are on; failures are ignored and no one
    // is told. Later operations do nothing and report failure, without a warning.
    void CloseAtProgramEnd();

    bool RecordsOn() const { return started_ && state_.gblnRecordsEnabled; }

private:
    template <typename Operation>
    auto Guarded(Operation operation) -> std::optional<decltype(operation())>;
    void CloseFiles() noexcept;
    void LoseRecords() noexcept;

    scmConcentration& state_;
    PlayerRecordsFile records_;
    SettingsFile settings_;
    std::function<void()> onLostRecords_;
    bool started_ = false;
    bool lossReported_ = false;
};

}  // namespace talvo
