#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "../core/fakes.h"
#include "modal_answer.h"
#include "platform/std/ole_date.h"
#include "ui/frm_concentration.h"

namespace talvo::testing {

// A directory of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("talvo-ui-" + std::to_string(::getpid()) + "-" +
                 (test != nullptr ? std::string(test->test_suite_name()) + "." + test->name()
                                  : std::string("none")));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The main window as the program starts it, with its data files in a directory
// of the test's own, a fixed clock and a seeded random source.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override { StartWindow(); }
    void TearDown() override { scope.reset(); }

    // Answers the next modal window for as long as this test runs.
    void WhenModalOpens(std::function<void(QWidget*)> action, int tries = 2000) {
        testing::WhenModalOpens(scope.get(), std::move(action), tries);
    }

    void StartWindow() {
        window = std::make_unique<frmConcentration>(state, random, dir.path(), clock);
        window->Form_Load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    std::unique_ptr<QObject> scope = std::make_unique<QObject>();
    TempDir dir;
    scmConcentration state;
    TestRandom random{1};
    FixedClock clock{OleDateFromLocal(2026, 12, 12, 12, 0, 0)};
    std::unique_ptr<frmConcentration> window;
};

}  // namespace talvo::testing
