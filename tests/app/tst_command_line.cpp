// The game's command line, run as a child process: --help and --version answer without a display.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void text_options_need_no_display_data();
    void text_options_need_no_display();
    void other_arguments_are_refused();
};

namespace {

struct Run {
    int exit_code = -1; // -1 when the game crashed or did not finish
    QString out;
    QString err;
};

// With `display` false the game gets no window system at all: no X or Wayland display and no
// platform plugin named, so opening a window would fail.
Run run_game(const QStringList& args, bool display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Should the game start after all, it works in folders of its own.
    QTemporaryDir folder;
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder.filePath(QStringLiteral("data")));
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(PLUMBRIX_GAME_EXE), args);
    Run run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exit_code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

void TestCommandLine::text_options_need_no_display_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected"); // the start of standard output
    const QString version = QStringLiteral("plumbrix-puzzle " PLUMBRIX_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << version;
    QTest::newRow("-v") << QStringList{"-v"} << version;
    QTest::newRow("--help") << QStringList{"--help"} << QStringLiteral("Usage: ");
    QTest::newRow("Qt option first") << QStringList{"-platform", "xcb", "--version"} << version;
}

void TestCommandLine::text_options_need_no_display() {
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Run run = run_game(args, false);
    QCOMPARE(run.exit_code, 0);
    QVERIFY2(run.out.startsWith(expected), qPrintable(run.out));
    if (args.first() == QLatin1String("--help"))
        QVERIFY2(run.out.contains("--version"), qPrintable(run.out));
}

void TestCommandLine::other_arguments_are_refused() {
    // Each argument, and how the refusal names it.
    const std::pair<const char*, const char*> cases[] = {{"--frobnicate", "'frobnicate'"},
                                                         {"saved.txt", "\"saved.txt\""}};
    for (const auto& [argument, named] : cases) {
        const Run run = run_game({QString::fromLatin1(argument)}, true);
        QCOMPARE(run.exit_code, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(QLatin1String(named)), qPrintable(run.err));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
