// The slideshow of a player's saved solutions.
#include "slideshow.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "session/game_session.h"
#include "storage/solution_record.h"
#include "storage/solutions_file.h"

namespace plumbrix {

Slideshow::Slideshow(GameSession& session, QObject* parent) : QObject(parent), session_(session) {
    tick_.setInterval(1000);
    title_.setSingleShot(true);
    connect(&title_, &QTimer::timeout, this, [this] { run(); });
    connect(&tick_, &QTimer::timeout, this, [this] { step(+1); });
}

void Slideshow::begin() {
    if (title_pause_ms_ <= 0) {
        run();
        return;
    }
    session_.set_mode(GameMode::SlideshowTitle);
    title_.start(title_pause_ms_);
}

void Slideshow::run() {
    index_ = -1;
    read_size_ = -1; // the file is read afresh at the first step
    session_.set_mode(GameMode::SlideshowRunning);
    tick_.start(); // the first record comes one tick after the title
    emit title_over();
}

void Slideshow::end() {
    if (!session_.in_slideshow())
        return;
    title_.stop();
    tick_.stop();
    index_ = -1;
    session_.set_mode(GameMode::Playing);
    emit ended();
}

void Slideshow::show_file(const QString& path) {
    path_ = path;
    read_size_ = -1;
}

void Slideshow::pause() {
    if (!session_.allows(Command::PauseSlideshow))
        return;
    if (session_.mode() == GameMode::SlideshowTitle) {
        end(); // nothing shows yet to pause at: the slideshow is called off
        return;
    }
    tick_.stop();
    session_.set_mode(GameMode::SlideshowPaused);
}

void Slideshow::toggle_pause() {
    if (session_.mode() == GameMode::SlideshowRunning) {
        pause();
    } else if (session_.mode() == GameMode::SlideshowPaused) {
        tick_.start();
        session_.set_mode(GameMode::SlideshowRunning);
    }
}

void Slideshow::step(int direction) {
    if (!session_.allows(Command::StepSlideshow))
        return;
    const QFileInfo info(path_);
    if (path_.isEmpty() || !info.exists()) {
        end();
        //: %1 is the saved solutions file.
        emit problem(QCoreApplication::translate(
                         "Slideshow", "Error: puzzle saved solutions file not found.\r\n%1")
                         .arg(path_));
        return;
    }
    QString note;
    if (info.size() != read_size_ || info.lastModified() != read_time_ || path_ != read_path_) {
        ShownSolutions file = read_solutions_for_showing(path_);
        if (!file.ok) {
            read_size_ = -1;
            end();
            //: %1 is the saved solutions file, %2 the reason it could not be read.
            emit problem(QCoreApplication::translate("Slideshow",
                                                     "Unable to read the saved solutions file "
                                                     "%1:\r\n%2")
                             .arg(path_, file.error));
            return;
        }
        lines_ = std::move(file.lines);
        note = std::move(file.note);
        read_path_ = path_;
        read_size_ = info.size();
        read_time_ = info.lastModified();
    }
    const int count = static_cast<int>(lines_.size());
    if (count == 0) {
        end();
        if (!note.isEmpty())
            emit lines_left_out(note);
        return;
    }
    if (direction == 1) {
        if (++index_ >= count)
            index_ = 0;
    } else if (direction == -1) {
        if (--index_ < 0)
            index_ = count - 1;
    }
    // The file may have become shorter since the last step: show its last record then.
    if (index_ >= count)
        index_ = count - 1;
    emit record_due(record_fields(lines_[index_]), index_, count);
    // Told after the record shows, and once per reading of the file: the message may hold the
    // event loop while the slideshow ticks on.
    if (!note.isEmpty())
        emit lines_left_out(note);
}

} // namespace plumbrix
