#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace talvo {

// A failed open, read, write or delete of a record file, with the reason.
class RecordFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file of fixed-length records, numbered from 1: record n occupies the bytes
// from (n - 1) x length on. Every write goes straight to the operating system;
// nothing is buffered in the program, so another reader, or the file after the
// program is killed, sees it at once.
//
// Before every read, write or measurement the file checks that its path still
// names the file it opened. A file deleted, renamed away or replaced under the
// open handle throws RecordFileError instead of letting writes vanish into a
// file that nobody can see any more.
class FixedRecordFile {
public:
    // Opens the file for reading and writing, creating it empty when it does not
    // exist. Throws RecordFileError when it cannot be opened so.
    FixedRecordFile(std::filesystem::path path, std::size_t recordLength);
    // The same file, not opened yet: every operation but Close fails until an
    // opened one is assigned to it.
    static FixedRecordFile NotOpened(std::filesystem::path path, std::size_t recordLength);
    ~FixedRecordFile();
    FixedRecordFile(FixedRecordFile&& other) noexcept;
    FixedRecordFile& operator=(FixedRecordFile&& other) noexcept;
    FixedRecordFile(const FixedRecordFile&) = delete;
    FixedRecordFile& operator=(const FixedRecordFile&) = delete;

    static bool Exists(const std::filesystem::path& path);
    // Deletes the file; a file that is already gone is no failure.
    static void Delete(const std::filesystem::path& path);

    // Record n as it is stored. A record that does not lie wholly inside the
    // file (n < 1, past the end, or a trailing partial record) throws.
    std::vector<std::uint8_t> ReadRecord(long n) const;
    // Writes record n; writing past the end extends the file. The data must be
    // exactly one record long.
    void WriteRecord(long n, std::span<const std::uint8_t> record);
    // The file's length in bytes.
    std::uint64_t Length() const;
    // Whole records in the file; a trailing partial record is not counted.
    long WholeRecords() const;
    // Cuts the file to `length` bytes (or extends it with zero bytes).
    void Truncate(std::uint64_t length);
    // Closes the file; returns false if the system reported a failure.
    bool Close() noexcept;
    bool IsOpen() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }
    std::size_t RecordLength() const { return recordLength_; }

private:
    struct NotOpenedTag {};
    FixedRecordFile(std::filesystem::path path, std::size_t recordLength, NotOpenedTag);
    // Throws unless the file is open and its path still names the opened file.
    void RequireOpen() const;
    // Where record n starts in the file, in bytes.
    long long OffsetOf(long n) const;
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path path_;
    std::size_t recordLength_;
    int fd_ = -1;
    // Device and inode of the opened file, to tell it from a file that replaced it.
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

}  // namespace talvo
