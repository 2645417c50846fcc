#pragma once

#include <QCoreApplication>

#include <chrono>

#include "ui/window_placement.h"

namespace talvo::testing {

// A clock for the window placement that the test sets, in place of the steady
// clock while it lives: it stands still until the test moves it on, and each
// pause of a wait runs the program's pending events and moves it on by the
// pause's step, so that a wait of a second takes no second at all. It counts
// the pauses.
class FakePlacementClock : public PlacementClock {
public:
    FakePlacementClock() { SetPlacementClock(this); }
    ~FakePlacementClock() override { SetPlacementClock(nullptr); }
    FakePlacementClock(const FakePlacementClock&) = delete;
    FakePlacementClock& operator=(const FakePlacementClock&) = delete;

    PlacementTime Now() const override { return now_; }
    void Pause(std::chrono::milliseconds step) override {
        ++pauses;
        QCoreApplication::processEvents();
        now_ += step;
    }

    void Advance(std::chrono::milliseconds by) { now_ += by; }

    int pauses = 0;

private:
    // Far from the steady clock's zero, which a time never set holds.
    PlacementTime now_ = PlacementTime(std::chrono::hours(1000));
};

}  // namespace talvo::testing
