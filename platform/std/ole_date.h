#pragma once

#include <optional>

namespace talvo {

// Dates as the records file keeps them: days since 30 December 1899 00:00, the
// time of day as the fraction (18:00 on 1 January 2000 is 36526.75).
double OleDateFromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

struct LocalDateTime {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

// The calendar date and time of a stored date, to the nearest second. The whole
// days count from 30 December 1899 and the fraction is the time of day on that
// day, also before it: -1.25 is 29 December 1899 06:00. Values that cannot be a
// date (NaN, infinite, outside the years 100 to 9999) give nothing.
std::optional<LocalDateTime> TryLocalFromOleDate(double date);

// The same, with 30 December 1899 for a value that cannot be a date.
LocalDateTime LocalFromOleDate(double date);

// Where "now" comes from, so that tests can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

// The local clock of the machine.
class SystemClock final : public Clock {
public:
    double Now() const override;
};

// A clock that says what it is told, for tests.
class FixedClock final : public Clock {
public:
    explicit FixedClock(double now) : now_(now) {}
    double Now() const override { return now_; }
    void Set(double now) { now_ = now; }

private:
    double now_;
};

}  // namespace talvo
