/*
 * Reads and writes fixed-length records, numbered from 1, in a file held open through a POSIX
 * descriptor. The constructor opens or creates the file and records its device and inode. Before
 * each operation, RequireOpen checks that the path still names that same file. Failures throw
 * RecordFileError with the path and the errno text added by Fail.
 */
#include "platform/std/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace talvo {
namespace {

// Reads or writes a whole record with pread or pwrite (`transfer`, given how
// much is done and where the rest starts), which may move only part of it or
// be interrupted by a signal. False, with errno set, when it cannot.
template <typename Transfer>
bool TransferWhole(std::size_t size, off_t offset, Transfer transfer) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t moved = transfer(done, offset + static_cast<off_t>(done));
        // An interrupted call moved nothing and is simply retried.
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved <= 0) {
            if (moved == 0) {
                // A zero return sets no errno, so EIO is set to give the caller's message a
                // meaningful reason.
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(moved);
    }
    return true;
}

}  // namespace

FixedRecordFile::FixedRecordFile(std::filesystem::path path, std::size_t recordLength)
    : path_(std::move(path)), recordLength_(recordLength) {
    if (recordLength_ == 0) {
        throw RecordFileError("record length must not be zero");
    }
    // A missing file is created empty with mode 0644, reduced by the umask.
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        Fail("cannot open");
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        // errno is saved before close, which may change it. When fstat succeeded but the file is
        // not regular, errno may be 0, so EINVAL is used instead.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        errno = error == 0 ? EINVAL : error;
        Fail("not a regular file");
    }
    device_ = static_cast<std::uint64_t>(info.st_dev);
    inode_ = static_cast<std::uint64_t>(info.st_ino);
}

// The descriptor stays -1, so every operation except Close and the destructor throws "is not
// open". The record length is not checked here.
FixedRecordFile::FixedRecordFile(std::filesystem::path path, std::size_t recordLength, NotOpenedTag)
    : path_(std::move(path)), recordLength_(recordLength) {}

FixedRecordFile FixedRecordFile::NotOpened(std::filesystem::path path, std::size_t recordLength) {
    return FixedRecordFile(std::move(path), recordLength, NotOpenedTag{});
}

FixedRecordFile::~FixedRecordFile() {
    Close();
}

// Exchanging the descriptor to -1 keeps the moved-from object's destructor from closing it.
FixedRecordFile::FixedRecordFile(FixedRecordFile&& other) noexcept
    : path_(std::move(other.path_)),
      recordLength_(other.recordLength_),
      fd_(std::exchange(other.fd_, -1)),
      device_(other.device_),
      inode_(other.inode_) {}

FixedRecordFile& FixedRecordFile::operator=(FixedRecordFile&& other) noexcept {
    if (this != &other) {
        Close();
        path_ = std::move(other.path_);
        recordLength_ = other.recordLength_;
        fd_ = std::exchange(other.fd_, -1);
        device_ = other.device_;
        inode_ = other.inode_;
    }
    return *this;
}

bool FixedRecordFile::Exists(const std::filesystem::path& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) {
        throw RecordFileError("cannot test " + path.string() + ": " + error.message());
    }
    return exists;
}

void FixedRecordFile::Delete(const std::filesystem::path& path) {
    std::error_code error;
    // Removing a path that does not exist is not an error.
    std::filesystem::remove(path, error);
    if (error) {
        throw RecordFileError("cannot delete " + path.string() + ": " + error.message());
    }
}

long long FixedRecordFile::OffsetOf(long n) const {
    // The record number is widened before multiplying, so large files do not overflow long. Record
    // 3 of length 100 starts at 200.
    return static_cast<long long>(n - 1) * static_cast<long long>(recordLength_);
}

std::vector<std::uint8_t> FixedRecordFile::ReadRecord(long n) const {
    RequireOpen();
    // Only whole records can be read. A 250-byte file with length 100 holds records 1 and 2, so
    // record 3 throws.
    if (n < 1 || n > WholeRecords()) {
        throw RecordFileError("record " + std::to_string(n) + " is not in " + path_.string());
    }
    std::vector<std::uint8_t> record(recordLength_);
    const bool read = TransferWhole(record.size(), OffsetOf(n), [&](std::size_t done, off_t at) {
        return ::pread(fd_, record.data() + done, record.size() - done, at);
    });
    if (!read) {
        Fail("cannot read record " + std::to_string(n) + " of");
    }
    return record;
}

void FixedRecordFile::WriteRecord(long n, std::span<const std::uint8_t> record) {
    RequireOpen();
    // A record past the end is accepted; pwrite then extends the file, and any gap reads back as
    // zeros.
    if (n < 1 || record.size() != recordLength_) {
        throw RecordFileError("bad record " + std::to_string(n) + " for " + path_.string());
    }
    const bool written = TransferWhole(record.size(), OffsetOf(n), [&](std::size_t done, off_t at) {
        return ::pwrite(fd_, record.data() + done, record.size() - done, at);
    });
    if (!written) {
        Fail("cannot write record " + std::to_string(n) + " of");
    }
}

std::uint64_t FixedRecordFile::Length() const {
    RequireOpen();
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        Fail("cannot measure");
    }
    return static_cast<std::uint64_t>(info.st_size);
}

long FixedRecordFile::WholeRecords() const {
    return static_cast<long>(Length() / recordLength_);
}

void FixedRecordFile::Truncate(std::uint64_t length) {
    RequireOpen();
    while (::ftruncate(fd_, static_cast<off_t>(length)) != 0) {
        if (errno != EINTR) {
            Fail("cannot cut");
        }
    }
}

bool FixedRecordFile::Close() noexcept {
    if (fd_ < 0) {
        return true;
    }
    // The descriptor is cleared before close, so a failing close is never retried on a number that
    // may already be reused.
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0;
}

void FixedRecordFile::RequireOpen() const {
    if (fd_ < 0) {
        throw RecordFileError(path_.string() + " is not open");
    }
    struct stat named {};
    // Stat by path fails when the file was deleted. A different device or inode means another file
    // was moved into its place.
    if (::stat(path_.c_str(), &named) != 0) {
        Fail("lost the open file");
    }
    if (static_cast<std::uint64_t>(named.st_dev) != device_ ||
        static_cast<std::uint64_t>(named.st_ino) != inode_) {
        throw RecordFileError(path_.string() + " was replaced by another file");
    }
}

void FixedRecordFile::Fail(const std::string& what) const {
    // This reads errno as it is now, so it must be called straight after the failing call.
    throw RecordFileError(what + " " + path_.string() + ": " + std::strerror(errno));
}

}  // namespace talvo
