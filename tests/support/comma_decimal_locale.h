#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"

namespace talvo::testing {

// A German user's locale, set the way the running program gets it: the
// environment names the locale and the program calls setlocale(LC_ALL, ""), as
// QCoreApplication does when it starts. The locale is compiled once per test
// program from the system's locale sources into a scratch directory
// (LOCPATH), so no locale needs to be installed. While an instance lives, the C
// library writes 0.75 as "0,75"; the previous locale and environment come back
// when it goes.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        Remember("LOCPATH", savedLocPath_);
        Remember("LC_ALL", savedLcAll_);
        savedLocale_ = std::setlocale(LC_ALL, nullptr);
        ::setenv("LOCPATH", Compiled().c_str(), 1);
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
        active_ = std::setlocale(LC_ALL, "") != nullptr;
    }
    ~CommaDecimalLocale() {
        Restore("LOCPATH", savedLocPath_);
        Restore("LC_ALL", savedLcAll_);
        std::setlocale(LC_ALL, savedLocale_.c_str());
    }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // True when the locale took: the C library's decimal sign is a comma.
    bool Active() const { return active_ && std::string(std::localeconv()->decimal_point) == ","; }

private:
    static const std::string& Compiled() {
        static const TempDir directory;
        static const std::string path = [] {
            const std::string command = "localedef -i de_DE -f UTF-8 '" +
                                        (directory.Path() / "de_DE.UTF-8").string() +
                                        "' >/dev/null 2>&1";
            [[maybe_unused]] const int status = std::system(command.c_str());
            return directory.Path().string();
        }();
        return path;
    }
    static void Remember(const char* name, std::optional<std::string>& saved) {
        if (const char* value = std::getenv(name)) {
            saved = value;
        }
    }
    static void Restore(const char* name, const std::optional<std::string>& saved) {
        if (saved) {
            ::setenv(name, saved->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }

    std::optional<std::string> savedLocPath_;
    std::optional<std::string> savedLcAll_;
    std::string savedLocale_;
    bool active_ = false;
};

}  // namespace talvo::testing
