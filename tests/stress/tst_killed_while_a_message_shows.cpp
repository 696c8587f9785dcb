// A game killed while the message of a solve shows has already written all that the solve
// records: the solution in the collection and the solved challenge.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "storage/challenge_file.h"
#include "storage/text_file.h"

using namespace plumbrix;

class TestKilledWhileAMessageShows : public QObject {
    Q_OBJECT

  private slots:
    void solvedChallengeIsRecordedBeforeTheMessage();
};

void TestKilledWhileAMessageShows::solvedChallengeIsRecordedBeforeTheMessage() {
    QTemporaryDir home;
    QTemporaryDir work;
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(work.path());
    game.start(STRESS_CHALLENGE_GAME_EXE, {});
    QVERIFY(game.waitForStarted());
    QByteArray said;
    QVERIFY(QTest::qWaitFor(
        [&] {
            game.waitForReadyRead(100);
            said += game.readAllStandardOutput();
            return said.contains('\n') || game.state() == QProcess::NotRunning;
        },
        60000));
    QVERIFY2(said.startsWith("showing: Solution saved."), said.constData());
    game.kill(); // SIGKILL: no handler, no destructor runs
    QVERIFY(game.waitForFinished());

    const QString folder = home.path() + "/Dravento/Plumbrix_Puzzle_No_5280/";
    QCOMPARE(read_solved_challenges(challenge_file_path(folder, "Player.txt")).numbers,
             std::set<int>{1});
    QCOMPARE(read_lines(folder + "Player.txt").lines.size(), 1);
}

QTEST_GUILESS_MAIN(TestKilledWhileAMessageShows)
#include "tst_killed_while_a_message_shows.moc"
