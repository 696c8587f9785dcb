// Dates as the windows show them: a solve's stored "yyyy-MM-dd   hh:mm", or a day, in the player's
// language.
#pragma once

#include <QDate>
#include <QString>

namespace plumbrix::ui {

// `stored` is a date as the game writes it with a solve ("2026-12-17   13:40"); it is shown in the
// format of the language ("17.12.2026   13:40" in German, unchanged in English). A text the game
// did not write that way is shown as it is. A date marked " (with help)" keeps its mark, in the
// language too.
QString shown_solve_date(const QString& stored);
// A day alone in the language's format ("17.12.2026" in German, "2026-12-17" in English).
QString shown_day(const QDate& day);

} // namespace plumbrix::ui
