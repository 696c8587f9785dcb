// The sentence that tells how far a player's collection has come, in the player's language.
#include "storage/progress_text.h"

#include <QCoreApplication>

namespace plumbrix {

QString progress_text(const Progress& p) {
    // Plain digits, never grouped ("7188"), whatever the locale writes numbers with.
    const auto figure = [](int n) { return QString::number(n); };
    if (p.solutions_helped > 0)
        //: %n solutions the player found alone, of %1 there are; %2 more found only with help;
        //: %3 classes of the player's own finds up to the board's symmetries, of %4.
        return QCoreApplication::translate("Progress",
                                           "%n of %1 solutions found \u00b7 %2 with help \u00b7 "
                                           "%3 of %4 up to symmetry",
                                           nullptr, p.solutions_found)
            .arg(figure(p.solutions_total), figure(p.solutions_helped), figure(p.classes_found),
                 figure(p.classes_total));
    //: %n solutions the player found, of %1 there are; %2 classes of those finds up to the
    //: board's symmetries, of %3.
    return QCoreApplication::translate("Progress",
                                       "%n of %1 solutions found \u00b7 %2 of %3 up to symmetry",
                                       nullptr, p.solutions_found)
        .arg(figure(p.solutions_total), figure(p.classes_found), figure(p.classes_total));
}

} // namespace plumbrix
