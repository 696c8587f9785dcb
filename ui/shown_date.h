// A solve's date as the windows show it: the stored "yyyy-MM-dd   hh:mm" in the player's language.
#pragma once

#include <QString>

namespace plumbrix::ui {

// `stored` is a date as the game writes it with a solve ("2026-12-17   13:40"); it is shown in the
// format of the language ("17.12.2026   13:40" in German, unchanged in English). A text the game
// did not write that way is shown as it is. A date marked " (with help)" keeps its mark, in the
// language too.
QString shown_solve_date(const QString& stored);

} // namespace plumbrix::ui
