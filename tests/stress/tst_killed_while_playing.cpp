// A game killed at any moment of play keeps its board whole, with every move shown a second
// before the kill, and the next start takes it up from there.
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "storage/board_file.h"

using namespace plumbrix;

class TestKilledWhilePlaying : public QObject {
    Q_OBJECT

  private slots:
    void boardKeptThroughKills();
};

void TestKilledWhilePlaying::boardKeptThroughKills() {
    QTemporaryDir home;
    QTemporaryDir work;
    const QString board =
        board_file_path(home.path() + "/Dravento/Plumbrix_Puzzle_No_5280/", "Player.txt");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    int kept = 0; // the moves the file held after the last kill
    for (int round = 0; round < 8; ++round) {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(work.path());
        game.start(STRESS_BOARD_GAME_EXE, {});
        QVERIFY(game.waitForStarted());
        // Each line as it came, with when it came.
        QElapsedTimer clock;
        clock.start();
        qint64 kill_at = -1; // from the start line on, at a random moment of play
        QByteArray pending;
        int last_shown = kept;        // the last move the game said it showed
        int shown_before_kill = kept; // the last one said a second or more before the kill
        while (kill_at < 0 ? clock.elapsed() < 60000 : clock.elapsed() < kill_at) {
            game.waitForReadyRead(5);
            pending += game.readAllStandardOutput();
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
                const QByteArray line = pending.left(end);
                QVERIFY2(!line.startsWith("message"), line.constData());
                if (line.startsWith("start ")) {
                    QCOMPARE(line.mid(6).toInt(), kept); // the board the last kill left
                    kill_at = clock.elapsed() + 300 + QRandomGenerator::global()->bounded(2500);
                } else if (line.startsWith("shown ")) {
                    last_shown = line.mid(6).toInt();
                    if (clock.elapsed() <= kill_at - 1000)
                        shown_before_kill = last_shown;
                }
            }
        }
        QVERIFY2(kill_at >= 0, "the game did not start within 60 s");
        game.kill(); // SIGKILL: no handler, no destructor runs
        QVERIFY(game.waitForFinished());
        // Lines written before the kill and read only now.
        pending += game.readAllStandardOutput();
        for (const QByteArray& line : pending.split('\n'))
            if (line.startsWith("shown "))
                last_shown = line.mid(6).toInt();

        const SavedGameRead read = read_saved_game(board);
        if (read.outcome == SavedGameRead::Outcome::Missing && shown_before_kill == 0)
            continue; // killed before its first move was kept
        QVERIFY2(read.outcome == SavedGameRead::Outcome::Read, qPrintable(read.error));
        kept = read.game.board.moves;
        QVERIFY2(kept >= shown_before_kill && kept <= last_shown,
                 qPrintable(QStringLiteral("kept %1, shown %2 a second before the kill, %3 last")
                                .arg(kept)
                                .arg(shown_before_kill)
                                .arg(last_shown)));
    }
}

QTEST_GUILESS_MAIN(TestKilledWhilePlaying)
#include "tst_killed_while_playing.moc"
