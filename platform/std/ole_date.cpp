/*
 * Converts between calendar dates and the records file's day counts from 30 December 1899, and
 * supplies a replaceable source of the current time. The conversions go through std::chrono day
 * counts. The time of day is handled separately as seconds in a fraction of a day.
 */
#include "platform/std/ole_date.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace talvo {
namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days kEpoch = sys_days{year_month_day{year{1899}, month{12}, day{30}}};
constexpr double kSecondsPerDay = 86400.0;

}  // namespace

double OleDateFromLocal(int y, int m, int d, int hour, int minute, int second) {
    const sys_days date{
        year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}};
    // For example, 1 January 1900 12:00 is 2 whole days after the epoch, plus 43200 / 86400,
    // giving 2.5.
    const double wholeDays = static_cast<double>((date - kEpoch).count());
    return wholeDays + (hour * 3600.0 + minute * 60.0 + second) / kSecondsPerDay;
}

std::optional<LocalDateTime> TryLocalFromOleDate(double date) {
    // 1 January 100 to 31 December 9999, the range a stored date can sensibly hold.
    if (!std::isfinite(date) || date <= -657435.0 || date >= 2958466.0) {
        return std::nullopt;
    }
    // The day is the whole part, rounded toward zero; the time of day is the
    // fraction's size, whatever the sign of the date.
    const double wholePart = std::trunc(date);
    long long wholeDays = static_cast<long long>(wholePart);
    long long secondsOfDay = std::llround(std::fabs(date - wholePart) * kSecondsPerDay);
    // A fraction within half a second of 1 rounds to 86400 seconds, so the time becomes midnight
    // of the following day.
    if (secondsOfDay == 86400) {  // rounded up to the next midnight
        secondsOfDay = 0;
        ++wholeDays;
    }
    const year_month_day ymd{kEpoch + days{wholeDays}};
    // This catches a value just below the upper bound that rounded up into year 10000.
    if (ymd.year() > year{9999}) {
        return std::nullopt;
    }
    LocalDateTime result;
    result.year = static_cast<int>(ymd.year());
    result.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    result.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    result.hour = static_cast<int>(secondsOfDay / 3600);
    result.minute = static_cast<int>(secondsOfDay / 60 % 60);
    result.second = static_cast<int>(secondsOfDay % 60);
    return result;
}

LocalDateTime LocalFromOleDate(double date) {
    return TryLocalFromOleDate(date).value_or(LocalDateTime{});
}

double SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Broken-down time counts years from 1900 and months from 0, hence the adjustments.
    localtime_r(&now, &local);
    return OleDateFromLocal(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec);
}

}  // namespace talvo
