// The board in progress kept for the selected player between runs.
#include "session/board_keeper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <utility>

#include "storage/board_file.h"

namespace plumbrix {

BoardKeeper::BoardKeeper(GameSession& session, QObject* parent)
    : QObject(parent), session_(session) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDefaultWriteDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { write_when_due(); });
    // Every way the boards change is told by one of these; the clock's tally changes while it
    // runs, and is written when it stops (a pause, a hidden window, a solve).
    connect(&session_, &GameSession::step_applied, this, [this] { changed(); });
    connect(&session_, &GameSession::board_checked, this, [this] { changed(); });
    connect(&session_, &GameSession::board_replaced, this, [this] { changed(); });
    connect(&session_, &GameSession::history_changed, this, [this] { changed(); });
    connect(&session_, &GameSession::mode_changed, this, [this] { changed(); });
    connect(&session_, &GameSession::clock_changed, this, [this] { changed(); });
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { write_now(); });
}

BoardKeeper::~BoardKeeper() {
    write_now();
}

void BoardKeeper::changed() {
    if (taking_up_ || !following_)
        return;
    unwritten_ = true;
    // Not restarted by each change: a player moving fast is still written within the delay.
    if (!timer_.isActive())
        timer_.start();
}

void BoardKeeper::write_when_due() {
    // A step's board is written once it settles (its check comes then, and tells it again): a
    // board killed mid-glide comes back as it was before the step, never solved but unsaved.
    if (unwritten_ && !session_.check_owed())
        write_now();
}

void BoardKeeper::write_now() {
    timer_.stop();
    if (!unwritten_ || session_.in_slideshow())
        return;
    write();
}

void BoardKeeper::write() {
    unwritten_ = false;
    if (path_.isEmpty())
        return;
    const SavedGame game = session_.saved_game();
    QByteArray bytes = encode_saved_game(game);
    if (bytes == last_)
        return;
    QString error;
    if (write_saved_game(path_, game, &error)) {
        failing_ = false;
        written_ = true;
        last_ = std::move(bytes);
        return;
    }
    if (std::exchange(failing_, true))
        return;
    //: %1 is the file that keeps the board in progress, %2 the system's reason.
    emit write_failed(QCoreApplication::translate("BoardKeeper",
                                                  "Unable to keep the board in progress in "
                                                  "%1:\r\n%2")
                          .arg(path_, error));
}

BoardKeeper::Followed BoardKeeper::follow(const QString& path) {
    if (following_ && path == path_)
        return {};
    if (following_ && !(written_ && !QFileInfo::exists(path_)))
        write_now();
    following_ = true;
    path_ = path;
    failing_ = false;
    Followed followed;
    followed.replaced = true;
    const QScopedValueRollback taking_up(taking_up_, true);
    const SavedGameRead read = path.isEmpty() ? SavedGameRead{} : read_saved_game(path);
    if (read.outcome == SavedGameRead::Outcome::Read) {
        session_.take_up(read.game);
        followed.resumed = true;
    } else {
        session_.start_afresh();
        if (read.outcome == SavedGameRead::Outcome::Refused)
            //: %1 is the file that kept the board in progress, %2 what is wrong with it.
            followed.message =
                QCoreApplication::translate("BoardKeeper",
                                            "The board left last time cannot be taken up again, "
                                            "and a new game begins:\r\n%1\r\n%2")
                    .arg(path, read.error);
    }
    // The boards as they stand are the file's: nothing is written until they change, so a first
    // start, or one that found a damaged file, writes nothing until the first move.
    written_ = followed.resumed;
    last_ = encode_saved_game(session_.saved_game());
    unwritten_ = false;
    timer_.stop();
    return followed;
}

} // namespace plumbrix
