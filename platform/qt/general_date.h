#pragma once

#include <QLocale>
#include <QString>

namespace talvo {

// A stored date (days since 30 December 1899, the time of day as the fraction)
// as the user's locale writes a date and time: its short date, a blank, its
// short time. Empty for a value that is no date the locale can show.
QString GeneralDateText(double oleDate, const QLocale& locale = QLocale());

}  // namespace talvo
