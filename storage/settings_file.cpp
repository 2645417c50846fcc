/*
 * Keeps the default settings as one fixed-length record in a file inside the given directory. The
 * handle starts unopened and is opened either by OpenIfPresent or by LoadOrCreate, which first
 * creates the file holding the defaults when none exists. Read and Write both work on record 1,
 * and Write leaves the file exactly one record long.
 */
#include "storage/settings_file.h"

#include <span>
#include <utility>
#include <vector>

namespace talvo {

SettingsFile::SettingsFile(std::filesystem::path directory)
    : path_(std::move(directory) / kSettingsFileName),
      file_(FixedRecordFile::NotOpened(path_, kDefaultSettingsLength)) {}

// Returns true at once when already open, so a repeated call keeps the current handle instead of
// opening the file a second time.
bool SettingsFile::OpenIfPresent() {
    if (IsOpen()) {
        return true;
    }
    if (!FixedRecordFile::Exists(path_)) {
        return false;
    }
    file_ = FixedRecordFile(path_, kDefaultSettingsLength);
    return true;
}

DefaultSettings SettingsFile::LoadOrCreate() {
    if (OpenIfPresent()) {
        return Read();
    }
    // No file exists yet, so it is created and holds the default values, which are also what the
    // caller gets back.
    const DefaultSettings defaults;
    file_ = FixedRecordFile(path_, kDefaultSettingsLength);
    file_.WriteRecord(1, EncodeDefaultSettings(defaults));
    return defaults;
}

DefaultSettings SettingsFile::Read() const {
    // A file shorter than one record reads as all defaults, and the file itself is not changed.
    if (file_.WholeRecords() < 1) {
        return DefaultSettings{};
    }
    const std::vector<std::uint8_t> bytes = file_.ReadRecord(1);
    return SanitizeSettings(
        DecodeDefaultSettings(std::span<const std::uint8_t, kDefaultSettingsLength>(
            bytes.data(), kDefaultSettingsLength)));
}

void SettingsFile::Write(const DefaultSettings& settings) {
    file_.WriteRecord(1, EncodeDefaultSettings(settings));
    // Bytes after the record are cut off, so a 10-byte file ends up 6 bytes long.
    if (file_.Length() > kDefaultSettingsLength) {
        file_.Truncate(kDefaultSettingsLength);
    }
}

bool SettingsFile::Close() noexcept {
    return file_.Close();
}

}  // namespace talvo
