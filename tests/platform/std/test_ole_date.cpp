/*
 * Checks conversion between calendar dates and OLE dates. An OLE date counts days from 30 December
 * 1899, with the time of day as the fraction. OleDateFromLocal builds the number, LocalFromOleDate
 * and TryLocalFromOleDate read it back, and SystemClock gives the present moment on the same
 * scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/std/ole_date.h"

namespace talvo {
namespace {

TEST(OleDate, DaysSinceThe30thOfDecember1899) {
    EXPECT_EQ(OleDateFromLocal(1899, 12, 30), 0.0);
    // Day 0 is 30 December and day 1 is 31 December, so 1 January 1900 is 2.
    EXPECT_EQ(OleDateFromLocal(1900, 1, 1), 2.0);
    EXPECT_EQ(OleDateFromLocal(2000, 1, 1), 36526.0);
    // 18:00 is three quarters of a day, so 36526 + 0.75.
    EXPECT_EQ(OleDateFromLocal(2000, 1, 1, 18, 0, 0), 36526.75);
    EXPECT_EQ(OleDateFromLocal(2000, 1, 1, 6, 0, 0), 36526.25);
    EXPECT_EQ(OleDateFromLocal(2000, 3, 1), 36586.0);  // 2000 is a leap year
}

TEST(OleDate, BackToTheCalendar) {
    const LocalDateTime t = LocalFromOleDate(OleDateFromLocal(2026, 12, 12, 21, 13, 59));
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 12);
    EXPECT_EQ(t.hour, 21);
    EXPECT_EQ(t.minute, 13);
    EXPECT_EQ(t.second, 59);
    // LocalFromOleDate does not fail on values it cannot convert; it gives the epoch date, 30
    // December 1899.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        const LocalDateTime none = LocalFromOleDate(bad);
        EXPECT_EQ(none.year, 1899);
        EXPECT_EQ(none.day, 30);
    }
}

TEST(OleDate, DatesBeforeTheEpochCountWholeDaysBackAndTheTimeForward) {
    // For a negative date the integer part counts days back and the fraction is the time forward
    // from that day's midnight. So -1.25 is 29 December 06:00, not 28 December 18:00. A fraction
    // of 0.9999999 day rounds up to 24:00, which rolls into the next day.
    const struct {
        double date;
        int year, month, day, hour, minute;
    } cases[] = {
        {-1.25, 1899, 12, 29, 6, 0},       {-0.25, 1899, 12, 30, 6, 0},
        {-2.5, 1899, 12, 28, 12, 0},       {-1.0, 1899, 12, 29, 0, 0},
        {0.75, 1899, 12, 30, 18, 0},       {-657434.0, 100, 1, 1, 0, 0},
        {-657434.5, 100, 1, 1, 12, 0},     {2958465.5, 9999, 12, 31, 12, 0},
        {36526.9999999, 2000, 1, 2, 0, 0},  // the time rounds up to midnight
        {-1.9999999, 1899, 12, 30, 0, 0},   // the end of 29 December
    };
    for (const auto& c : cases) {
        const auto t = TryLocalFromOleDate(c.date);
        ASSERT_TRUE(t) << c.date;
        EXPECT_EQ(t->year, c.year) << c.date;
        EXPECT_EQ(t->month, c.month) << c.date;
        EXPECT_EQ(t->day, c.day) << c.date;
        EXPECT_EQ(t->hour, c.hour) << c.date;
        EXPECT_EQ(t->minute, c.minute) << c.date;
        EXPECT_EQ(t->second, 0) << c.date;
    }
    // The accepted range runs from -657434 (1 January 100) to just below 2958466. 2958465.99999999
    // fails because its time rounds up past the end of 31 December 9999.
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
          -657435.0, 2958466.0, 2958465.99999999, 1e300}) {
        EXPECT_FALSE(TryLocalFromOleDate(bad)) << bad;
    }
}

TEST(OleDate, SystemClockIsToday) {
    // The bounds are wide. They only show that Now uses the OLE scale, not any precise value.
    const double now = SystemClock().Now();
    EXPECT_GT(now, OleDateFromLocal(2020, 1, 1));
    EXPECT_LT(now, OleDateFromLocal(2200, 1, 1));
}

}  // namespace
}  // namespace talvo
