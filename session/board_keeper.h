// The board in progress kept for the selected player: written a moment after it changes and at
// once when the game closes, taken up again at start and when another player is chosen.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "session/game_session.h"

namespace plumbrix {

class BoardKeeper : public QObject {
    Q_OBJECT

  public:
    // How long after a change the board is written: changes that come closer together are
    // written once.
    static constexpr int kDefaultWriteDelayMs = 250;

    // Keeps the boards of `session`, which must outlive the keeper. Writes what is left unwritten
    // when the application is about to quit.
    explicit BoardKeeper(GameSession& session, QObject* parent = nullptr);
    ~BoardKeeper() override; // writes what is left unwritten, as write_now()

    struct Followed {
        bool replaced = false; // the session holds another board now: the view shows it anew
        bool resumed = false;  // it is the one kept in the file
        QString message;       // a kept board that could not be taken up, and why; or empty
    };
    // The boards of the board file `path` (empty: a player without files, whose boards are kept
    // nowhere) become the session's: the ones left there, or a new game when there are none or
    // the file cannot be taken up (the message names it; the file is replaced at the next
    // write). Before, the boards of the file followed so far are written if they changed since
    // their last write, unless their file went after it was written (with its player, deleted).
    // Nothing happens when `path` is the one followed already.
    Followed follow(const QString& path);
    const QString& path() const { return path_; }

    // Writes the boards now if they changed since their last write (a clock held since is no
    // change): the game is closing, or its files are about to go. A slideshow's board is never
    // written: the player's board from before it stays in the file.
    void write_now();

    void set_write_delay(int ms) { timer_.setInterval(ms); } // tests

  signals:
    // The boards could not be written; said once until a write succeeds again.
    void write_failed(const QString& message);

  private:
    void changed();
    void write_when_due(); // the timer ran out
    void write();

    GameSession& session_;
    QString path_;
    bool following_ = false; // follow() ran at least once
    bool unwritten_ = false; // the boards changed since their last write
    bool failing_ = false;   // the last write failed, and said so
    bool taking_up_ = false; // follow() replaces the boards: no change of the player's
    bool written_ = false;   // the file followed was written, by this keeper or as it was read
    QByteArray last_;        // what the file holds, or would hold for the boards taken up
    QTimer timer_;
};

} // namespace plumbrix
