#pragma once

#include <filesystem>

#include "platform/std/record_file.h"
#include "storage/default_settings.h"

namespace talvo {

inline constexpr const char* kSettingsFileName = "DefaultSettings.dat";

// The default settings file, DefaultSettings.dat in the program's directory: one
// 6-byte record. It has its own handle, open from start-up to the program's end.
// Every failure throws RecordFileError.
//
// A damaged file never reaches the program as it is: a value out of range, or
// every value of a file shorter than one record, reads as its default. The file
// itself stays as it is until settings are written.
class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path directory);

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return file_.IsOpen(); }

    // Opens the file if it exists, without changing it; false when there is no
    // file. Throws when it exists but cannot be opened for reading and writing.
    bool OpenIfPresent();
    // Start-up: with no file, creates it holding the defaults (FF FF 04 00 03 00)
    // and gives them; otherwise opens it (unless already open) and gives Read().
    DefaultSettings LoadOrCreate();
    // The stored settings, each unusable value replaced by its default.
    DefaultSettings Read() const;
    // Replaces the record; the file is exactly 6 bytes afterwards.
    void Write(const DefaultSettings& settings);
    // Closes the file; false if the system reported a failure.
    bool Close() noexcept;

private:
    std::filesystem::path path_;
    FixedRecordFile file_;
};

}  // namespace talvo
