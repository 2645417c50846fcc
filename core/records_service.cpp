/*
 * Puts the records file and the settings file behind one gate. StartUp opens and loads them, and
 * every later operation runs through Guarded, which runs it only while RecordsOn() holds and turns
 * any std::exception into an empty optional. A caught failure goes to LoseRecords, which closes
 * both files, clears gblnRecordsEnabled in the shared state and calls the loss callback at most
 * once per run. Operations with no result return Done, so Guarded still gives an optional whose
 * has_value() reports success. After CloseAtProgramEnd clears started_, every guarded call returns
 * nothing.
 */
#include "core/records_service.h"

#include <exception>
#include <utility>

namespace talvo {
namespace {

struct Done {};  // the result of an operation that gives nothing back

}  // namespace

RecordsService::RecordsService(scmConcentration& state, std::filesystem::path directory,
                               const Clock& clock, std::function<void()> onLostRecords)
    : state_(state),
      records_(directory, clock),
      settings_(directory),
      onLostRecords_(std::move(onLostRecords)) {}

// Closes both files whether or not records are on at this point.
RecordsService::~RecordsService() {
    CloseFiles();
}

bool RecordsService::StartUp() {
    // Records are switched on first, so that RecordsOn() holds once started_ is set below; a
    // failure in the block switches them off again.
    state_.gblnRecordsEnabled = true;
    try {
        // An existing settings file that cannot be opened fails the step before
        // the records file is touched.
        settings_.OpenIfPresent();
        records_.PrepareAtStartUp();
        const DefaultSettings settings = settings_.LoadOrCreate();
        // Any stored mode other than kHumanVsHuman counts as Human vs. Computer.
        state_.gblnComputerMode = settings.blnComputerMode != kHumanVsHuman;
        state_.gintCardsPerRow = settings.intCardsPerRow;
        state_.gintSkillLevel = settings.intSkillLevel;
    } catch (const std::exception&) {
        // started_ stays false on this path, so every later operation returns nothing even if
        // gblnRecordsEnabled were set again.
        CloseFiles();
        state_.gblnRecordsEnabled = false;
        return false;
    }
    started_ = true;
    return true;
}

std::optional<int> RecordsService::RecordCount() {
    return Guarded([&] { return records_.RecordCount(); });
}

std::optional<PlayerRecord> RecordsService::ReadRecord(std::int16_t recordNumber) {
    return Guarded([&] { return records_.ReadRecord(recordNumber); });
}

std::optional<std::int16_t> RecordsService::FindFreeRecord(std::int16_t excludedRecord) {
    // The file's record number is narrowed to the 16-bit type the program keeps record numbers in.
    return Guarded(
        [&] { return static_cast<std::int16_t>(records_.FindFreeRecord(excludedRecord)); });
}

bool RecordsService::TouchRecord(std::int16_t recordNumber) {
    return Guarded([&] {
               records_.TouchRecord(recordNumber);
               return Done{};
           })
        .has_value();
}

std::optional<std::int16_t> RecordsService::CreateRecordForNewName(const std::string& name,
                                                                   std::int16_t excludedRecord) {
    return Guarded([&] {
        return static_cast<std::int16_t>(records_.CreateRecordForNewName(name, excludedRecord));
    });
}

std::optional<PlayerTotals> RecordsService::ReadTotals(std::int16_t recordNumber) {
    return Guarded([&] {
        const PlayerRecord record = records_.ReadRecord(recordNumber);
        return PlayerTotals{record.intWin, record.intLoss, record.intTie};
    });
}

void RecordsService::SavePlayerRecord(std::int16_t recordNumber, const std::string& name,
                                      const PlayerTotals& totals) {
    Guarded([&] {
        records_.SavePlayerRecord(recordNumber, name, totals.wins, totals.losses, totals.ties);
        return Done{};
    });
}

bool RecordsService::DeleteAllRecords() {
    return Guarded([&] {
               records_.DeleteAllRecords();
               return Done{};
           })
        .has_value();
}

std::optional<DefaultSettings> RecordsService::ReadSettings() {
    return Guarded([&] { return settings_.Read(); });
}

bool RecordsService::WriteSettings(const DefaultSettings& settings) {
    return Guarded([&] {
               settings_.Write(settings);
               return Done{};
           })
        .has_value();
}

void RecordsService::CloseAtProgramEnd() {
    // After a loss or a failed start-up the files were already closed by LoseRecords or StartUp,
    // so only a live run closes them here.
    if (RecordsOn()) {
        CloseFiles();
    }
    started_ = false;  // the run is over: later calls quietly do nothing
}

template <typename Operation>
auto RecordsService::Guarded(Operation operation) -> std::optional<decltype(operation())> {
    // Checked before the operation runs, so nothing touches the files after a loss, after program
    // end or before StartUp has succeeded.
    if (!RecordsOn()) {
        return std::nullopt;
    }
    try {
        return operation();
    } catch (const std::exception&) {
        // Only std::exception is caught; any such failure switches records off for the rest of the
        // run.
        LoseRecords();
        return std::nullopt;
    }
}

void RecordsService::CloseFiles() noexcept {
    records_.Close();
    settings_.Close();
}

void RecordsService::LoseRecords() noexcept {
    CloseFiles();
    state_.gblnRecordsEnabled = false;
    // lossReported_ is set before the callback runs, so a second loss, even one raised while the
    // callback runs, gives no second warning.
    if (!lossReported_) {
        lossReported_ = true;
        if (onLostRecords_) {
            try {
                onLostRecords_();
            } catch (...) {
                // The warning is a courtesy; records are off either way.
            }
        }
    }
}

}  // namespace talvo
