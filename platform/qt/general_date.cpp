#include "platform/qt/general_date.h"

#include <QDate>
#include <QTime>

#include "platform/std/ole_date.h"

namespace talvo {

QString GeneralDateText(double oleDate, const QLocale& locale) {
    const auto local = TryLocalFromOleDate(oleDate);
    if (!local) {
        return {};
    }
    // Date and time apart: a wall-clock time that a change to summer time
    // skipped is still written as stored.
    const QDate date(local->year, local->month, local->day);
    const QTime time(local->hour, local->minute, local->second);
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    return locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(time, QLocale::ShortFormat);
}

}  // namespace talvo
