// The result of a board check over the board: the congratulation and the solve's date, and the
// diagnostic line's text.
#pragma once

#include <QObject>
#include <QString>

#include "session/game_session.h"

namespace plumbrix {

namespace ui {
class BoardView;
class SidePanel;
} // namespace ui

// Follows `session`'s checks and boards; `panel` and `board` show it. All three must outlive it.
// The slideshow borrows the same labels for its captions between its records.
class ResultBanner : public QObject {
  public:
    ResultBanner(GameSession& session, ui::SidePanel& panel, ui::BoardView& board, QObject* parent);

    // A solved board's congratulation with its date, in front of the pieces; any other result
    // takes them away, and a duplicate shows the diagnostic line.
    void show_check(const BoardCheck& check);
    void hide(); // the congratulation and the date go
    // The player the board is played for: another one does not see this one's congratulation.
    void follow_player(const QString& name);

  private:
    GameSession& session_;
    ui::SidePanel& panel_;
    ui::BoardView& board_;
    QString player_;
};

} // namespace plumbrix
