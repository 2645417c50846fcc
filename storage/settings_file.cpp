#include "storage/settings_file.h"

#include <span>
#include <utility>
#include <vector>

namespace talvo {

SettingsFile::SettingsFile(std::filesystem::path directory)
    : path_(std::move(directory) / kSettingsFileName) {}

bool SettingsFile::OpenIfPresent() {
    if (IsOpen()) {
        return true;
    }
    if (!FixedRecordFile::Exists(path_)) {
        return false;
    }
    file_.emplace(path_, kDefaultSettingsLength);
    return true;
}

DefaultSettings SettingsFile::LoadOrCreate() {
    if (OpenIfPresent()) {
        return Read();
    }
    const DefaultSettings defaults;
    file_.emplace(path_, kDefaultSettingsLength);
    File().WriteRecord(1, EncodeDefaultSettings(defaults));
    return defaults;
}

DefaultSettings SettingsFile::Read() const {
    if (File().WholeRecords() < 1) {
        return DefaultSettings{};
    }
    const std::vector<std::uint8_t> bytes = File().ReadRecord(1);
    return SanitizeSettings(
        DecodeDefaultSettings(std::span<const std::uint8_t, kDefaultSettingsLength>(
            bytes.data(), kDefaultSettingsLength)));
}

void SettingsFile::Write(const DefaultSettings& settings) {
    File().WriteRecord(1, EncodeDefaultSettings(settings));
    if (File().Length() > kDefaultSettingsLength) {
        File().Truncate(kDefaultSettingsLength);
    }
}

bool SettingsFile::Close() noexcept {
    if (!file_) {
        return true;
    }
    const bool closed = file_->Close();
    file_.reset();
    return closed;
}

FixedRecordFile& SettingsFile::File() const {
    if (!file_) {
        throw RecordFileError(path_.string() + " is not open");
    }
    return *file_;
}

}  // namespace talvo
