// Tests of the players file: adding, selecting and deleting players, and reading odd files.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "storage/native_path.h"
#include "storage/players.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

class TestPlayers : public QObject {
    Q_OBJECT

  private slots:
    void add_select_delete_and_restart();
    void loads_odd_files_data();
    void loads_odd_files();
    void two_copies_keep_each_others_changes();
    void name_listed_twice_is_listed_once();
    void missing_or_unwritable_file_is_reported();
    void deleting_a_player_deletes_both_files_kept_as_backups();
    void solutions_file_names_data();
    void solutions_file_names();
    void player_files_are_in_the_folder_or_nowhere();
    void names_that_are_not_utf8_are_kept_byte_for_byte();
    void name_bytes_come_back_as_they_were_data();
    void name_bytes_come_back_as_they_were();
    void each_file_that_stays_is_named();
};

void TestPlayers::add_select_delete_and_restart() {
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle_game_players.txt");
    QVERIFY(write_bytes(path, "0\r\n"));
    QString error;
    PlayersList players(path);
    QVERIFY(players.load(&error));
    QCOMPARE(players.selected(), 0);
    QVERIFY(players.names().isEmpty());

    QVERIFY(players.add("Ann", &error));
    QCOMPARE(read_bytes(path), QByteArray("1\r\nAnn\r\n"));
    QCOMPARE(players.selected(), 1);
    QVERIFY(players.add(QStringLiteral("Bøb"), &error));
    QCOMPARE(read_bytes(path), QByteArray("2\r\nAnn\r\nB\xc3\xb8"
                                          "b\r\n"));
    QCOMPARE(players.selected(), 2);
    QVERIFY(players.contains("Ann"));
    QVERIFY(!players.contains("ann"));
    QVERIFY(!players.contains("2")); // line 1 is no name

    QVERIFY(players.select(0, &error));
    QCOMPARE(read_bytes(path).left(3), QByteArray("0\r\n"));
    QVERIFY(players.select(2, &error));
    QCOMPARE(read_bytes(path).left(3), QByteArray("2\r\n"));

    // A restart reads back the selection and the names as typed.
    PlayersList restarted(path);
    QVERIFY(restarted.load(&error));
    QCOMPARE(restarted.selected(), 2);
    QCOMPARE(restarted.names(), (QStringList{"Ann", QStringLiteral("Bøb")}));

    // Names are compared case-sensitively; a name not found reports no error text.
    error = "stale";
    QVERIFY(!restarted.remove("ann", &error));
    QVERIFY(error.isEmpty());
    QVERIFY(!restarted.remove("", &error));
    QCOMPARE(read_bytes(path), QByteArray("2\r\nAnn\r\nB\xc3\xb8"
                                          "b\r\n"));

    QVERIFY(restarted.remove("Ann", &error));
    QCOMPARE(read_bytes(path), QByteArray("0\r\nB\xc3\xb8"
                                          "b\r\n"));
    QCOMPARE(restarted.selected(), 0);
    QCOMPARE(restarted.lines(), (QStringList{"0", QStringLiteral("Bøb")}));
}

void TestPlayers::loads_odd_files_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QByteArray>("after"); // the file after loading
    QTest::newRow("empty file") << QByteArray() << 0 << QByteArray("0\r\n");
    QTest::newRow("line 1 not a number")
        << QByteArray("x\r\nAnn\r\n") << 0 << QByteArray("x\r\nAnn\r\n");
    QTest::newRow("line 1 past the last player")
        << QByteArray("2\r\nAnn\r\n") << 0 << QByteArray("0\r\nAnn\r\n");
    QTest::newRow("line 1 negative")
        << QByteArray("-1\r\nAnn\r\n") << 0 << QByteArray("0\r\nAnn\r\n");
    QTest::newRow("last player") << QByteArray("2\r\nAnn\r\nBob") << 2
                                 << QByteArray("2\r\nAnn\r\nBob");
    QTest::newRow("line feeds only") << QByteArray("1\nAnn\n") << 1 << QByteArray("1\nAnn\n");
    // A rewrite keeps the byte order mark: without it the next line to come first could begin
    // with the bytes of a UTF-16 mark, and the file would no longer load.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                   "2\r\nAnn\r\n")
                                     << 0
                                     << QByteArray("\xef\xbb\xbf"
                                                   "0\r\nAnn\r\n");
    QTest::newRow("byte order mark, then UTF-16's")
        << QByteArray("\xef\xbb\xbf\xfe\xff\r\nAnn\r\nAnn\r\n") << 0
        << QByteArray("\xef\xbb\xbf\xfe\xff\r\nAnn\r\n");
}

void TestPlayers::loads_odd_files() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, selected);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle_game_players.txt");
    QVERIFY(write_bytes(path, bytes));
    QString error;
    PlayersList players(path);
    QVERIFY(players.load(&error));
    QCOMPARE(players.selected(), selected);
    QCOMPARE(read_bytes(path), after);
    // What a load left behind loads as it is.
    PlayersList again(path);
    QVERIFY(again.load(&error));
    QCOMPARE(again.selected(), selected);
    QCOMPARE(read_bytes(path), after);
}

// Two running copies, each with the list it loaded at start-up: every change goes to the file as
// it is on disk, so neither overwrites the other's player.
void TestPlayers::two_copies_keep_each_others_changes() {
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle_game_players.txt");
    QVERIFY(write_bytes(path, "0\r\n"));
    QString error;
    PlayersList first(path);
    PlayersList second(path);
    QVERIFY(first.load(&error));
    QVERIFY(second.load(&error));

    QVERIFY(first.add("Ann", &error));
    QVERIFY(second.add("Bob", &error));
    QCOMPARE(read_bytes(path), QByteArray("2\r\nAnn\r\nBob\r\n"));
    QCOMPARE(second.names(), (QStringList{"Ann", "Bob"}));
    QCOMPARE(second.selected(), 2);

    // The first copy selects Ann by name, though its own list lacks Bob; then it adds Bob too.
    QVERIFY(first.select(1, &error));
    QCOMPARE(read_bytes(path), QByteArray("1\r\nAnn\r\nBob\r\n"));
    QVERIFY(first.add("Bob", &error));
    QCOMPARE(read_bytes(path), QByteArray("2\r\nAnn\r\nBob\r\n"));

    // A player the other copy deleted stays deleted.
    QVERIFY(second.remove("Ann", &error));
    QVERIFY(first.select(2, &error)); // Bob, by name
    QCOMPARE(read_bytes(path), QByteArray("1\r\nBob\r\n"));
    QCOMPARE(first.names(), QStringList{"Bob"});
}

void TestPlayers::name_listed_twice_is_listed_once() {
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle_game_players.txt");
    QVERIFY(write_bytes(path, "4\r\nAnn\r\nBob\r\nAnn\r\nCid\r\nBob\r\n"));
    QString error;
    PlayersList players(path);
    QVERIFY(players.load(&error));
    QCOMPARE(players.names(), (QStringList{"Ann", "Bob", "Cid"}));
    QCOMPARE(players.selected(), 3); // Cid stays selected
    QCOMPARE(read_bytes(path), QByteArray("3\r\nAnn\r\nBob\r\nCid\r\n"));

    // Deleting a name leaves no line of it behind, even one added by hand after loading.
    QVERIFY(write_bytes(path, "0\r\nAnn\r\nBob\r\nAnn\r\n"));
    QVERIFY(players.remove("Ann", &error));
    QCOMPARE(read_bytes(path), QByteArray("0\r\nBob\r\n"));
}

void TestPlayers::missing_or_unwritable_file_is_reported() {
    QTemporaryDir dir;
    QString error;
    PlayersList missing(dir.filePath("none.txt"));
    QVERIFY(!missing.load(&error));
    QVERIFY(!error.isEmpty());

    // A players file whose folder has become unusable: the change is refused and not kept.
    const QString path = dir.filePath("puzzle_game_players.txt");
    QVERIFY(write_bytes(path, "1\r\nAnn\r\n"));
    PlayersList players(path);
    QVERIFY(players.load(&error));
    QVERIFY(QFile::rename(path, dir.filePath("moved.txt")));
    QVERIFY(QDir(dir.path()).mkdir("puzzle_game_players.txt")); // a folder in its place
    error.clear();
    QVERIFY(!players.add("Bob", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(players.lines(), (QStringList{"1", "Ann"}));
    QVERIFY(!players.select(0, &error));
    QCOMPARE(players.selected(), 1);
}

// A deleted player's solutions, solved challenges and scores go, each into its backups folder;
// another player's files and a player without a challenges file are no matter.
void TestPlayers::deleting_a_player_deletes_both_files_kept_as_backups() {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    QVERIFY(QDir().mkpath(folder + "challenges"));
    QVERIFY(QDir().mkpath(folder + "scores"));
    QVERIFY(write_bytes(folder + "Ann.txt", "solutions"));
    QVERIFY(write_bytes(folder + "scores/Ann.txt", "times"));
    QVERIFY(write_bytes(folder + "challenges/Ann.txt", "3\r\n"));
    QVERIFY(write_bytes(folder + "challenges/Bob.txt", "4\r\n"));
    QString error;
    QVERIFY2(delete_player_files(folder, "Ann.txt", &error), qPrintable(error));
    QVERIFY(!QFile::exists(folder + "Ann.txt"));
    QVERIFY(!QFile::exists(folder + "challenges/Ann.txt"));
    QVERIFY(!QFile::exists(folder + "scores/Ann.txt"));
    QCOMPARE(read_bytes(folder + "challenges/Bob.txt"), QByteArray("4\r\n"));
    for (const auto& [backups, content] :
         {std::pair{folder + "backups/", QByteArray("solutions")},
          std::pair{folder + "challenges/backups/", QByteArray("3\r\n")},
          std::pair{folder + "scores/backups/", QByteArray("times")}}) {
        const QStringList kept = QDir(backups).entryList({"Ann.txt.*Z.bak"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(read_bytes(backups + kept.first()), content);
    }
    QVERIFY(write_bytes(folder + "Cy.txt", ""));
    QVERIFY2(delete_player_files(folder, "Cy.txt", &error), qPrintable(error));
    QVERIFY(!QFile::exists(folder + "Cy.txt"));
    QVERIFY2(delete_player_files(folder, "Nobody.txt", &error), qPrintable(error));
}

void TestPlayers::solutions_file_names_data() {
    QTest::addColumn<int>("player");
    QTest::addColumn<QString>("name");
    QTest::newRow("default player") << 0 << "Player.txt";
    QTest::newRow("first player") << 1 << "Ann.txt";
    QTest::newRow("second player") << 2 << "Bob.txt";
    QTest::newRow("past the list") << 3 << "Player.txt";
    QTest::newRow("below the list") << -2 << "Player.txt";
}

void TestPlayers::solutions_file_names() {
    QFETCH(int, player);
    QFETCH(QString, name);
    QCOMPARE(solutions_file_name_for({"2", "Ann", "Bob"}, player), name);
}

// A player's paths, worked out in one place: the default player's, a listed player's, and none
// for a name that could lead out of the folder or take the default player's file.
void TestPlayers::player_files_are_in_the_folder_or_nowhere() {
    const QString folder = QStringLiteral("/data/");
    const PlayerFiles standard = player_files(folder, QString());
    QCOMPARE(standard.solutions, QStringLiteral("/data/Player.txt"));
    QCOMPARE(standard.challenges, QStringLiteral("/data/challenges/Player.txt"));
    QVERIFY(standard.refusal.isEmpty());
    const PlayerFiles ann = player_files(folder, QStringLiteral("Ann"));
    QCOMPARE(ann.solutions_file_name, QStringLiteral("Ann.txt"));
    QCOMPARE(ann.solutions, QStringLiteral("/data/Ann.txt"));
    QCOMPARE(ann.challenges, QStringLiteral("/data/challenges/Ann.txt"));
    QCOMPARE(ann.scores, QStringLiteral("/data/scores/Ann.txt"));
    for (const char* refused : {"../Ann", "Player", "a/b"}) {
        const PlayerFiles none = player_files(folder, QString::fromUtf8(refused));
        QVERIFY2(none.solutions.isEmpty() && none.challenges.isEmpty() && none.scores.isEmpty(),
                 refused);
        QVERIFY2(none.refusal.startsWith(QStringLiteral("The player ") + refused), refused);
    }
}

// Names written in Latin-1 (or any bytes that are not UTF-8) are players of their own: two that
// differ only there are not merged, and every rewrite of the file keeps their bytes.
void TestPlayers::names_that_are_not_utf8_are_kept_byte_for_byte() {
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle_game_players.txt");
    QVERIFY(write_bytes(path, "2\r\nJos\xe9\r\nJos\xe8\r\nAnn\r\n"));
    QString error;
    PlayersList players(path);
    QVERIFY(players.load(&error));
    QCOMPARE(players.names().size(), 3);
    QCOMPARE(players.selected(), 2);
    QCOMPARE(read_bytes(path), QByteArray("2\r\nJos\xe9\r\nJos\xe8\r\nAnn\r\n"));

    QVERIFY(players.add("Bob", &error));
    QCOMPARE(read_bytes(path), QByteArray("4\r\nJos\xe9\r\nJos\xe8\r\nAnn\r\nBob\r\n"));
    QVERIFY(players.select(1, &error));
    QCOMPARE(read_bytes(path), QByteArray("1\r\nJos\xe9\r\nJos\xe8\r\nAnn\r\nBob\r\n"));
    QVERIFY(players.remove(players.names().at(1), &error));
    QCOMPARE(read_bytes(path), QByteArray("0\r\nJos\xe9\r\nAnn\r\nBob\r\n"));
    QCOMPARE(shown_player_name(players.names().at(0)), QStringLiteral("Jos\\xE9"));
}

void TestPlayers::name_bytes_come_back_as_they_were_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTF-8") << QByteArray("Jos\xc3\xa9") << QStringLiteral("José");
    QTest::newRow("beyond 16 bits") << QByteArray("\xf0\x9f\x98\x80!") << QStringLiteral("😀!");
    QTest::newRow("Latin-1") << QByteArray("Jos\xe9") << QStringLiteral("Jos\\xE9");
    QTest::newRow("a lone continuation byte") << QByteArray("a\x80"
                                                            "b")
                                              << QStringLiteral("a\\x80b");
    QTest::newRow("cut short") << QByteArray("a\xc3") << QStringLiteral("a\\xC3");
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xed\xb2\x80") << QStringLiteral("\\xED\\xB2\\x80");
    QTest::newRow("overlong") << QByteArray("\xc0\x80") << QStringLiteral("\\xC0\\x80");
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("\\xF4\\x90\\x80\\x80");
    QTest::newRow("UTF-8 and not")
        << QByteArray("\xc3\xa9\xe9\xc3\xa9") << QStringLiteral("é\\xE9é");
    // U+FEFF, a byte order mark, is a character of the name like any other.
    QTest::newRow("a byte order mark first") << QByteArray("\xef\xbb\xbf"
                                                           "Ann")
                                             << QStringLiteral("\uFEFFAnn");
    QTest::newRow("a byte order mark after a kept byte") << QByteArray("\x8a\xef\xbb\xbf"
                                                                       "x")
                                                         << QStringLiteral("\\x8A\uFEFFx");
    QTest::newRow("beyond the first plane")
        << QByteArray("\xf0\x9f\x99\x82") << QString::fromUcs4(U"\U0001F642", 1);
}

void TestPlayers::name_bytes_come_back_as_they_were() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = path_from_native(bytes);
    QCOMPARE(native_path(name), bytes);
    QCOMPARE(shown_player_name(name), shown);
}

// One file that cannot be deleted (its backup cannot be kept) does not keep the others: each is
// tried, and the one that stays is named with its reason.
void TestPlayers::each_file_that_stays_is_named() {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    QVERIFY(QDir().mkpath(folder + "challenges"));
    QVERIFY(QDir().mkpath(folder + "scores"));
    QVERIFY(write_bytes(folder + "Ann.txt", "solutions"));
    QVERIFY(write_bytes(folder + "challenges/Ann.txt", "3\r\n"));
    QVERIFY(write_bytes(folder + "challenges/backups", "a file where the folder would be"));
    QVERIFY(write_bytes(folder + "scores/Ann.txt", "times"));
    QString error;
    std::vector<UndeletedFile> undeleted;
    QVERIFY(!delete_player_files(folder, "Ann.txt", &error, &undeleted));
    QVERIFY(!error.isEmpty());
    QCOMPARE(undeleted.size(), size_t(1));
    QCOMPARE(undeleted[0].path, folder + "challenges/Ann.txt");
    QCOMPARE(undeleted[0].reason, error);
    QVERIFY(!QFile::exists(folder + "Ann.txt"));
    QCOMPARE(read_bytes(folder + "challenges/Ann.txt"), QByteArray("3\r\n"));
    QVERIFY(!QFile::exists(folder + "scores/Ann.txt"));
}

QTEST_GUILESS_MAIN(TestPlayers)
#include "tst_players.moc"
