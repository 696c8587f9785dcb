// The slideshow of a player's saved solutions: the title pause, one record a second, pausing,
// stepping back and forth, and the file read again only when it changed.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace plumbrix {

class GameSession;

class Slideshow : public QObject {
    Q_OBJECT

  public:
    // The slideshow sets `session`'s mode as it begins, runs, pauses and ends.
    explicit Slideshow(GameSession& session, QObject* parent = nullptr);

    // How long the title shows before the first record; 0 shows none (tests).
    void set_title_pause(int ms) { title_pause_ms_ = ms; }
    int title_pause() const { return title_pause_ms_; }
    int step_interval() const { return tick_.interval(); }

    // Shows the title, then title_over(), then a record a second. Precondition: the session is
    // in no slideshow mode.
    void begin();
    // Ends it from any of its modes, its title included; ended() follows. Does nothing outside.
    void end();
    // The file whose records follow; read afresh at the next step.
    void show_file(const QString& path);

    // One record forth (+1) or back (-1), round the end of the file. A missing or unreadable
    // file ends the slideshow and says why (problem()); an empty one ends it quietly. Lines that
    // cannot be read are left out and named (lines_left_out()) each time the file is read.
    void step(int direction);
    void pause();        // the record shown stays; during the title it ends the slideshow
    void toggle_pause(); // pauses, or goes on a second later
    bool ticking() const { return tick_.isActive(); }
    bool title_showing() const { return title_.isActive(); } // its pause still to run out
    int index() const { return index_; } // of the record shown; -1 before the first

  signals:
    void title_over();
    void record_due(const QStringList& record_fields, int index, int count);
    void problem(const QString& message);
    void lines_left_out(const QString& message); // the slideshow goes on with the other records
    void ended();

  private:
    void run(); // the title is over

    GameSession& session_;
    int title_pause_ms_ = 3000;
    QTimer title_;
    QTimer tick_;
    int index_ = -1;
    QString path_;
    // The file as last read: read again only when its path, size or time changed, so a step a
    // second does not read a large collection each time.
    QStringList lines_;
    QString read_path_;
    qint64 read_size_ = -1;
    QDateTime read_time_;
};

} // namespace plumbrix
