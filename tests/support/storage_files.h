#pragma once

// Helpers for the tests of the two data files: a scratch directory, file bytes,
// and a child process for what must not happen in the test process itself
// (being killed, a file-size limit, running without root's rights).

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace talvo::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// What a snapshot holds of one entry of a directory: its permission bits and
// its bytes (a directory shows as "<dir>").
struct EntryState {
    std::filesystem::perms mode = std::filesystem::perms::none;
    Bytes bytes;

    bool operator==(const EntryState&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const EntryState& entry) {
    out << "mode " << std::oct << static_cast<unsigned>(entry.mode) << std::dec << ", "
        << entry.bytes.size() << " bytes:" << std::hex;
    for (const std::uint8_t byte : entry.bytes) {
        out << ' ' << static_cast<unsigned>(byte);
    }
    return out << std::dec;
}

// Reads a file whatever its permission bits say, as root would. A file the
// test made unreadable is made readable to its owner for the moment of the
// read and then given its own bits back, so that an ordinary user sees the
// same bytes as root.
inline Bytes ReadBytesWhateverTheMode(const std::filesystem::path& path,
                                      std::filesystem::perms mode) {
    using std::filesystem::perms;
    if ((mode & perms::owner_read) != perms::none) {
        return ReadBytes(path);
    }
    std::filesystem::permissions(path, perms::owner_read, std::filesystem::perm_options::add);
    struct RestoreMode {
        const std::filesystem::path& path;
        perms mode;
        ~RestoreMode() {
            std::error_code ignored;
            std::filesystem::permissions(path, mode, ignored);
        }
    } restore{path, mode};
    return ReadBytes(path);
}

// Every entry of the directory with its permission bits and bytes.
inline std::map<std::string, EntryState> Snapshot(const std::filesystem::path& directory) {
    std::map<std::string, EntryState> entries;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        const std::filesystem::perms mode = entry.symlink_status().permissions();
        if (entry.is_directory()) {
            entries[name] = {mode, Bytes{'<', 'd', 'i', 'r', '>'}};
        } else {
            entries[name] = {mode, ReadBytesWhateverTheMode(entry.path(), mode)};
        }
    }
    return entries;
}

// How a child process ended, and what it reported on the way.
struct ChildOutcome {
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
    std::string report;
};

enum class ChildUser { Same, Nobody };

inline constexpr uid_t kNobody = 65534;

// Runs `body` in a forked child and waits for it. The child sends back the text
// `body` returns (empty means all went as expected) and exits with 0; a throw
// is reported as its message. With ChildUser::Nobody a child started by root
// first gives up root's rights, since root may write anywhere whatever the
// permission bits say.
inline ChildOutcome RunInChild(const std::function<std::string()>& body,
                               ChildUser user = ChildUser::Same) {
    int channel[2];
    if (::pipe(channel) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (pid == 0) {
        ::close(channel[0]);
        std::string report;
        try {
            if (user == ChildUser::Nobody && ::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
                 ::setuid(kNobody) != 0)) {
                report = "cannot become nobody";
            } else {
                report = body();
            }
        } catch (const std::exception& error) {
            report = std::string("threw: ") + error.what();
        }
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t put = ::write(channel[1], report.data() + done, report.size() - done);
            if (put <= 0) {
                break;
            }
            done += static_cast<std::size_t>(put);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    char buffer[256];
    for (;;) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        outcome.report.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    return outcome;
}

// In a child: no file may grow beyond `bytes`; a write past it fails with EFBIG
// instead of killing the process. This stands in for a full disk.
inline void LimitFileSize(std::uint64_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = bytes;
    limit.rlim_max = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        throw std::runtime_error("cannot limit the file size");
    }
}

// Makes the file unreachable under its name while a handle is open on it: the
// path now names a directory that cannot be removed, as if the file had been
// deleted and something else put in its place.
inline void ReplaceByDirectory(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    WriteBytes(path / "keep", Bytes{1});
}

}  // namespace talvo::testing
