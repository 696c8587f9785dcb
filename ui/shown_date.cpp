// Dates as the windows show them: a solve's stored "yyyy-MM-dd   hh:mm", or a day, in the player's
// language.
#include "shown_date.h"

#include <QCoreApplication>
#include <QDateTime>

#include "storage/solution_record.h"

namespace plumbrix::ui {

QString shown_solve_date(const QString& stored) {
    if (stored.endsWith(kWithHelpMark))
        //: A solve's date (%1) when the solve was found with help (a hint).
        return QCoreApplication::translate("SolveDates", "%1 (with help)")
            .arg(shown_solve_date(stored.chopped(kWithHelpMark.size())));
    const QStringView text = QStringView(stored).trimmed();
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(10).trimmed(), QStringLiteral("hh:mm"));
    if (!day.isValid() || !time.isValid() || text.size() != 18)
        return stored;
    // In UTC the day and the time are shown as written, even in an hour a clock change skips.
    const QDateTime when(day, time, Qt::UTC);
    //: The format of a solve's date and time in the scores and the collection, as
    //: QDateTime::toString reads it: dd day, MM month, yyyy year, hh:mm the time.
    return when.toString(QCoreApplication::translate("SolveDates", "yyyy-MM-dd   hh:mm"));
}

QString shown_day(const QDate& day) {
    //: The format of a day alone, as under the statistics chart, as QDate::toString reads it:
    //: dd day, MM month, yyyy year.
    return day.toString(QCoreApplication::translate("SolveDates", "yyyy-MM-dd"));
}

} // namespace plumbrix::ui
