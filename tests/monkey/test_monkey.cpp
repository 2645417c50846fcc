// The monkey on every window of the program, offscreen: a few thousand random
// events in the test command, always from the same seed so that the test
// command gives the same answer every time (scripts/monkey.sh runs long, with a
// fresh seed each time). The seed is printed, so a failure can be made again.
// The environment chooses a longer run or another seed:
//   TALVO_MONKEY_EVENTS  number of events (default 2500)
//   TALVO_MONKEY_SEED    the seed (default 20261213)
//   TALVO_MONKEY_LOG     a file to write every event to
#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "monkey.h"
#include "platform/std/text_format.h"
#include "tests/support/temp_dir.h"

namespace talvo {
namespace {

constexpr int kDefaultEvents = 2500;
constexpr long long kDefaultSeed = 20261213;

std::optional<long long> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? TextToInt(value) : std::nullopt;
}

// Qt's offscreen platform says at every raise and grab that it cannot do
// them; over thousands of events that drowns the report. Everything else is
// passed on.
QtMessageHandler gPassOn = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QStringLiteral("This plugin does not support")) && gPassOn != nullptr) {
        gPassOn(type, context, text);
    }
}

TEST(Monkey, RandomEventsOnEveryWindowKeepTheGameAndItsFilesSound) {
    const auto events =
        static_cast<int>(FromEnvironment("TALVO_MONKEY_EVENTS").value_or(kDefaultEvents));
    const auto seed =
        static_cast<std::uint64_t>(FromEnvironment("TALVO_MONKEY_SEED").value_or(kDefaultSeed));
    std::printf("monkey: seed %llu, %d events (TALVO_MONKEY_SEED=%llu makes this run again)\n",
                static_cast<unsigned long long>(seed), events,
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    testing::TempDir dir;
    monkey::Monkey monkey(seed, dir.Path());
    std::ofstream log;
    if (const char* path = std::getenv("TALVO_MONKEY_LOG")) {
        log.open(path);
        monkey.setLog(&log);
    }
    gPassOn = qInstallMessageHandler(QuietOffscreenNotes);
    const auto started = std::chrono::steady_clock::now();
    const std::string failure = monkey.Run(events);
    qInstallMessageHandler(gPassOn);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const monkey::Tally& tally = monkey.tally();
    std::printf(
        "monkey: %d events (%d answers to modal windows) in %.1f s; %d program starts, %d result "
        "pop-ups (%d ends of games), %d pages printed, records file deleted %d times\n",
        tally.events, tally.answers, seconds, tally.starts, tally.popups, tally.endings,
        tally.prints, tally.filesDeleted);
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_GE(tally.events, events);
}

}  // namespace
}  // namespace talvo
