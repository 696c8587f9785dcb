// Tests of the players and their files, without widgets: start-up, add, select, delete, refusals.
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "session/player_roster.h"
#include "storage/challenge_file.h"
#include "storage/test_support.h"
#include "storage/text_file.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

// A data folder not made yet, inside a home of its own, and a working folder with the copies.
struct Folders {
    QTemporaryDir home;
    QTemporaryDir work;
    QString data() const { return home.path() + QStringLiteral("/data/"); }
    QString working() const { return work.path() + QStringLiteral("/copies/"); }
    QString players_file() const { return data() + QStringLiteral("puzzle_game_players.txt"); }
};

// One saved solution, as a solutions file holds it.
QByteArray record_bytes() {
    return (solution_record(solved(), kSolvedDate) + QStringLiteral("\r\n")).toUtf8();
}

// The bytes of a file whose name need not be UTF-8, as Qt's file classes cannot name it; empty
// when missing.
QByteArray raw_bytes(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    QByteArray bytes(4096, '\0');
    const ssize_t n = fd < 0 ? 0 : ::read(fd, bytes.data(), bytes.size());
    if (fd >= 0)
        ::close(fd);
    return bytes.left(n < 0 ? 0 : n);
}

bool write_raw(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return written;
}

QStringList lines_of(const QString& path) {
    return read_lines(path).lines;
}

// "information: <text>", "error: <text>", or "error: Unable to <what> <path>" for a file problem
// (whose reason must be given).
QStringList told(const RosterMessages& messages) {
    QStringList out;
    for (const RosterMessage& m : messages) {
        const QString kind = m.kind == RosterMessage::Kind::Error ? QStringLiteral("error: ")
                                                                  : QStringLiteral("information: ");
        if (m.is_file_problem())
            out << kind + QStringLiteral("Unable to ") + m.what + QStringLiteral(" ") + m.path +
                       (m.reason.isEmpty() ? QStringLiteral(" (no reason)") : QString());
        else
            out << kind + m.text;
    }
    return out;
}

} // namespace

class TestPlayerRoster : public QObject {
    Q_OBJECT

  private slots:
    void firstStartMakesTheDefaultPlayersFiles();
    void addedAndSelectedPlayersOutlastARestart();
    void choiceThatCannotBeStoredHoldsForThisRun();
    void refusedChangesSayWhyAndTouchNothing_data();
    void refusedChangesSayWhyAndTouchNothing();
    void deletingAPlayerTakesTheirFilesToTheBackups();
    void deletionSaysWhatGoesAndWhere_data();
    void deletionSaysWhatGoesAndWhere();
    void deletedPlayerComesBackFromTheBackups();
    void firstStartIsAFolderTheGameNeverUsed_data();
    void firstStartIsAFolderTheGameNeverUsed();
    void handEditedNameThatCannotBeAFileName();
    void listedNamesAreDeletedAsListed_data();
    void listedNamesAreDeletedAsListed();
    void startUpUsesNewerCopiesAndTellsWhatItMissed();
    void startUpProblemsAreToldInOrder();
    void selectedPlayersRecordsAreReadAnew();
    void namesThatAreNotUtf8StayPlayersOfTheirOwn();
    void theRepairsOutputIsNoPlayersFile();
    void deletionNamesEachFileThatStays();
    void specialFilesAreToldNotWaitedFor_data();
    void specialFilesAreToldNotWaitedFor();
};

void TestPlayerRoster::firstStartMakesTheDefaultPlayersFiles() {
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    QCOMPARE(told(roster.start()), QStringList());
    QCOMPARE(read_bytes(folders.players_file()), QByteArray("0\r\n"));
    QVERIFY(QFile::exists(folders.data() + "Player.txt"));
    QCOMPARE(QFile(folders.data() + "Player.txt").size(), 0);
    QCOMPARE(roster.players(), QStringList{"Player"});
    QCOMPARE(roster.selected(), 0);
    QCOMPARE(roster.selected_name(), QStringLiteral("Player"));
    QCOMPARE(roster.files().solutions, folders.data() + "Player.txt");
    QVERIFY(!roster.refusal());
    QVERIFY(!roster.missing_solutions_file());
    QVERIFY(QDir(folders.work.path()).isEmpty()); // nothing goes into the working folder
}

void TestPlayerRoster::addedAndSelectedPlayersOutlastARestart() {
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();

    RosterResult added = roster.add("Ann");
    QVERIFY(added.done);
    QCOMPARE(told(added.messages), QStringList());
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"1", "Ann"}));
    QCOMPARE(roster.selected_name(), QStringLiteral("Ann"));
    QCOMPARE(roster.files().solutions, folders.data() + "Ann.txt");
    QVERIFY(QFile::exists(folders.data() + "Ann.txt"));

    QVERIFY(roster.add("Bob").done);
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"2", "Ann", "Bob"}));
    QCOMPARE(roster.players(), (QStringList{"Player", "Ann", "Bob"}));
    QCOMPARE(roster.selected(), 2);

    RosterResult chosen = roster.select(0);
    QVERIFY(chosen.done);
    QCOMPARE(told(chosen.messages), QStringList());
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"0", "Ann", "Bob"}));
    QCOMPARE(roster.files().solutions, folders.data() + "Player.txt");
    roster.select(1);
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"1", "Ann", "Bob"}));

    PlayerRoster restarted(folders.data(), folders.working());
    QCOMPARE(told(restarted.start()), QStringList());
    QCOMPARE(restarted.players(), (QStringList{"Player", "Ann", "Bob"}));
    QCOMPARE(restarted.selected_name(), QStringLiteral("Ann"));
    QCOMPARE(restarted.files().solutions, folders.data() + "Ann.txt");
}

// The players file cannot be written (its lock is a folder): the game says so, and plays on with
// the player chosen, whose missing file is told too.
void TestPlayerRoster::choiceThatCannotBeStoredHoldsForThisRun() {
    Folders folders;
    QVERIFY(QDir().mkpath(folders.data()));
    QVERIFY(write_bytes(folders.players_file(), "0\r\nAnn\r\n"));
    PlayerRoster roster(folders.data(), folders.working());
    QCOMPARE(told(roster.start()), QStringList());
    QVERIFY(QDir().mkdir(folders.players_file() + ".lock"));

    const RosterResult chosen = roster.select(1);
    QVERIFY(chosen.done);
    QCOMPARE(told(chosen.messages),
             (QStringList{"error: Unable to write the players file " + folders.players_file(),
                          "error: Error: file not found:\r\n" + folders.data() + "Ann.txt"}));
    QCOMPARE(roster.selected_name(), QStringLiteral("Ann"));
    QCOMPARE(roster.files().solutions, folders.data() + "Ann.txt");
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"0", "Ann"}));
}

void TestPlayerRoster::refusedChangesSayWhyAndTouchNothing_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString type_it = QStringLiteral("Please type the player\u2019s name.");
    QTest::newRow("no name to add") << true << "" << type_it;
    // No name to delete is a name no player has.
    const QString none = QStringLiteral("Unable to delete player with name .\r\n was not found.\r\n"
                                        "Hint: please write the name case-sensitive.");
    QTest::newRow("no name to delete") << false << "" << none;
    QTest::newRow("spaces to delete") << false << "  " << none;
    QTest::newRow("listed already") << true << "Ann"
                                    << "Player with Ann name already exists.\r\n"
                                       "Please choose another name or delete old Ann player.";
    QTest::newRow("the default player") << true << "Player"
                                        << "\"Player\" is the name of the default player.";
    QTest::newRow("outside the folder, add") << true << "../x"
                                             << "A player name cannot contain \"/\" or \"\\\".";
    QTest::newRow("outside the folder, delete") << false << "../x"
                                                << "A player name cannot contain \"/\" or \"\\\".";
    QTest::newRow("dot") << true << "."
                         << "A player name cannot be \".\" or \"..\".";
    QTest::newRow("two dots") << true << " .. "
                              << "A player name cannot be \".\" or \"..\".";
    QTest::newRow("another letter case")
        << false << "ann"
        << "Unable to delete player with name ann.\r\nann was not found.\r\n"
           "Hint: please write the name case-sensitive.";
}

void TestPlayerRoster::refusedChangesSayWhyAndTouchNothing() {
    QFETCH(bool, adding);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();
    roster.add("Ann");
    const QByteArray players_before = read_bytes(folders.players_file());
    const QStringList files_before = QDir(folders.home.path()).entryList(QDir::AllEntries);

    const RosterResult result = adding ? roster.add(typed) : roster.remove(typed);
    QVERIFY(!result.done);
    QCOMPARE(told(result.messages), QStringList{"information: " + message});
    QCOMPARE(read_bytes(folders.players_file()), players_before);
    QCOMPARE(QDir(folders.home.path()).entryList(QDir::AllEntries), files_before);
    QCOMPARE(roster.selected_name(), QStringLiteral("Ann"));
    QCOMPARE(roster.players(), (QStringList{"Player", "Ann"}));
}

void TestPlayerRoster::deletingAPlayerTakesTheirFilesToTheBackups() {
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();
    roster.add("Ann");
    roster.add("Bob");
    roster.select(1);
    QVERIFY(write_bytes(folders.data() + "Ann.txt", record_bytes()));
    QVERIFY(QDir().mkpath(folders.data() + "challenges"));
    QVERIFY(write_bytes(folders.data() + "challenges/Ann.txt", "3\r\n"));

    const RosterResult deleted = roster.remove("Ann");
    QVERIFY(deleted.done);
    QCOMPARE(told(deleted.messages), QStringList{"information: Player Ann deleted."});
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"0", "Bob"}));
    QCOMPARE(roster.players(), (QStringList{"Player", "Bob"}));
    QCOMPARE(roster.selected_name(), QStringLiteral("Player"));
    QCOMPARE(roster.files().solutions, folders.data() + "Player.txt");
    QVERIFY(!QFile::exists(folders.data() + "Ann.txt"));
    QVERIFY(!QFile::exists(folders.data() + "challenges/Ann.txt"));
    QCOMPARE(QDir(folders.data() + "backups").entryList({"Ann.txt.*Z.bak"}).size(), 1);
    QCOMPARE(QDir(folders.data() + "challenges/backups").entryList({"Ann.txt.*Z.bak"}).size(), 1);
    QVERIFY(QFile::exists(folders.data() + "Bob.txt"));
}

void TestPlayerRoster::deletionSaysWhatGoesAndWhere_data() {
    QTest::addColumn<QByteArray>("solutions");  // Ann's solutions file
    QTest::addColumn<QByteArray>("challenges"); // Ann's solved challenges; empty: no file
    QTest::addColumn<bool>("scores");           // whether Ann has a scores file
    QTest::addColumn<QString>("told"); // after "Delete player Ann?\r\n"; %1 the data folder
    const QByteArray record = record_bytes();
    QTest::newRow("nothing saved") << QByteArray() << QByteArray() << false
                                   << "Ann has no saved solutions and no solved challenges.";
    QTest::newRow("one of each")
        << record << QByteArray("7\r\n") << false
        << "Ann\u2019s 1 saved solution and 1 solved challenge will be moved to the backups "
           "folders:\r\n%1backups/\r\n%1challenges/backups/";
    // An empty line is no saved solution; the challenges' numbers count once each.
    QTest::newRow("many") << record + "\r\n" + record << QByteArray("3\r\n5\r\n3\r\nx\r\n") << false
                          << "Ann\u2019s 2 saved solutions and 2 solved challenges will be moved "
                             "to the backups folders:\r\n%1backups/\r\n%1challenges/backups/";
    QTest::newRow("challenges alone")
        << QByteArray() << QByteArray("4\r\n") << false
        << "Ann\u2019s 1 solved challenge will be moved to the backups folders:\r\n%1backups/"
           "\r\n%1challenges/backups/";
    // Numbers of no challenge the game has (a hand-edited file) are not counted.
    QTest::newRow("numbers of no challenge")
        << QByteArray() << QByteArray("7188\r\n7189\r\n123456789\r\n") << false
        << "Ann\u2019s 1 solved challenge will be moved to the backups folders:\r\n%1backups/"
           "\r\n%1challenges/backups/";
    QTest::newRow("with scores")
        << record << QByteArray("7\r\n") << true
        << "Ann\u2019s 1 saved solution and 1 solved challenge will be moved to the backups "
           "folders:\r\n%1backups/\r\n%1challenges/backups/\r\n%1scores/backups/";
}

// Before a player is deleted the game tells what goes with them and where it is kept; asking
// changes nothing, and a name that is not listed gets no question (remove() says why).
void TestPlayerRoster::deletionSaysWhatGoesAndWhere() {
    QFETCH(QByteArray, solutions);
    QFETCH(QByteArray, challenges);
    QFETCH(bool, scores);
    QFETCH(QString, told);
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();
    roster.add("Ann");
    QVERIFY(write_bytes(folders.data() + "Ann.txt", solutions));
    if (!challenges.isEmpty()) {
        QVERIFY(QDir().mkpath(folders.data() + "challenges"));
        QVERIFY(write_bytes(folders.data() + "challenges/Ann.txt", challenges));
    }
    if (scores) {
        QVERIFY(QDir().mkpath(folders.data() + "scores"));
        QVERIFY(write_bytes(folders.data() + "scores/Ann.txt",
                            "free;1000;13;0;2026-12-17   13:40\r\n"));
    }
    for (const QString& typed : {QStringLiteral("Ann"), QStringLiteral(" Ann ")}) {
        const std::optional<PlayerDeletion> deletion = roster.deletion(typed);
        QVERIFY(deletion);
        QCOMPARE(deletion->question(), "Delete player Ann?\r\n" + told.arg(folders.data()));
    }
    QVERIFY(!roster.deletion("ann"));
    QVERIFY(!roster.deletion(""));
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"1", "Ann"}));
    QCOMPARE(read_bytes(folders.data() + "Ann.txt"), solutions);
}

// What the README tells: a deleted player's two files copied back from the backups under their
// names, and the player added again with the same name, has every record and solved challenge.
void TestPlayerRoster::deletedPlayerComesBackFromTheBackups() {
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();
    roster.add("Ann");
    const QByteArray records =
        record_bytes() +
        QByteArray((solution_record(solved_with_12_13_exchanged(), kSolvedDate) + "\r\n").toUtf8());
    QVERIFY(write_bytes(folders.data() + "Ann.txt", records));
    QVERIFY(record_solved_challenge(roster.files().challenges, 12).ok);
    QVERIFY(roster.remove("Ann").done);

    const auto restore = [](const QString& backups, const QString& to) {
        const QStringList found = QDir(backups).entryList({"Ann.txt.*Z.bak"});
        return found.size() == 1 && QFile::copy(backups + found.front(), to);
    };
    QVERIFY(restore(folders.data() + "backups/", folders.data() + "Ann.txt"));
    QVERIFY(restore(folders.data() + "challenges/backups/", folders.data() + "challenges/Ann.txt"));
    const RosterResult added = roster.add("Ann");
    QVERIFY(added.done);
    QCOMPARE(told(added.messages), QStringList());
    QCOMPARE(roster.selected_name(), QStringLiteral("Ann"));
    QCOMPARE(read_bytes(roster.files().solutions), records);
    QCOMPARE(read_solved_challenges(roster.files().challenges).numbers, std::set<int>{12});
}

void TestPlayerRoster::firstStartIsAFolderTheGameNeverUsed_data() {
    QTest::addColumn<QStringList>("present"); // files in the data folder before the start
    QTest::addColumn<bool>("first");
    QTest::newRow("empty data folder") << QStringList() << true;
    QTest::newRow("a solutions file alone") << QStringList{"Player.txt"} << true;
    QTest::newRow("players file") << QStringList{"puzzle_game_players.txt"} << false;
    QTest::newRow("settings") << QStringList{"settings.ini"} << false;
}

void TestPlayerRoster::firstStartIsAFolderTheGameNeverUsed() {
    QFETCH(QStringList, present);
    QFETCH(bool, first);
    Folders folders;
    QVERIFY(QDir().mkpath(folders.data()));
    for (const QString& name : present)
        QVERIFY(write_bytes(folders.data() + name, name.endsWith(".ini") ? "" : "0\r\n"));
    PlayerRoster roster(folders.data(), folders.working());
    QVERIFY(!roster.first_start()); // nothing is known before the start
    roster.start();
    QCOMPARE(roster.first_start(), first);
    PlayerRoster again(folders.data(), folders.working());
    again.start();
    QVERIFY(!again.first_start());
}

// A players file edited by hand may list a name that cannot be a file name: that player has no
// files, the game says why whenever it is chosen, and deleting it takes its line alone.
void TestPlayerRoster::handEditedNameThatCannotBeAFileName() {
    Folders folders;
    QVERIFY(QDir().mkpath(folders.data()));
    QVERIFY(write_bytes(folders.players_file(), "1\r\n../Ann\r\n"));
    QVERIFY(write_bytes(folders.home.path() + "/Ann.txt", "keep"));
    QVERIFY(
        set_modified(folders.home.path() + "/Ann.txt", QDateTime::currentDateTime().addDays(-1)));
    // Where "../Ann.txt" of the working folder is: never a copy to use.
    QVERIFY(QDir().mkpath(folders.working()));
    QVERIFY(write_bytes(folders.work.path() + "/Ann.txt", record_bytes()));
    const QString why = QStringLiteral("The player ../Ann has no solutions file, because of the "
                                       "name:\r\nA player name cannot contain \"/\" or \"\\\".");

    PlayerRoster roster(folders.data(), folders.working());
    QCOMPARE(told(roster.start()), QStringList{"error: " + why});
    QCOMPARE(roster.selected_name(), QStringLiteral("../Ann"));
    QVERIFY(roster.files().solutions.isEmpty());
    QVERIFY(roster.files().challenges.isEmpty());
    QCOMPARE(roster.refusal(), std::optional<QString>(why));
    // No files to read: nothing found, nothing solved, and the scores say why.
    QVERIFY(roster.shown_solutions().lines.isEmpty());
    QVERIFY(!roster.holds_no_solutions()); // the slideshow says why there is nothing
    QVERIFY(roster.solved_challenges().ok && roster.solved_challenges().numbers.empty());
    QCOMPARE(roster.scores().error, why);
    roster.select(0);
    QVERIFY(!roster.refusal());
    QCOMPARE(told(roster.select(1).messages), QStringList{"error: " + why});

    const RosterResult deleted = roster.remove("../Ann");
    QVERIFY(deleted.done);
    QCOMPARE(told(deleted.messages), QStringList{"information: Player ../Ann deleted."});
    QCOMPARE(lines_of(folders.players_file()), QStringList{"0"});
    QCOMPARE(read_bytes(folders.home.path() + "/Ann.txt"), QByteArray("keep"));
}

void TestPlayerRoster::listedNamesAreDeletedAsListed_data() {
    QTest::addColumn<QStringList>("listed"); // the first is the selected player
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("gone");
    QTest::newRow("leading dot") << QStringList{".Ann", "Bob"} << ".Ann"
                                 << ".Ann";
    QTest::newRow("two dots inside") << QStringList{"A..B", "Bob"} << "A..B"
                                     << "A..B";
    QTest::newRow("dots only") << QStringList{"...", "Bob"} << "..."
                               << "...";
    QTest::newRow("spaces around, listed") << QStringList{" Ann ", "Bob"} << " Ann "
                                           << " Ann ";
    QTest::newRow("spaces typed around a listed name") << QStringList{"Ann", "Bob"} << " Ann "
                                                       << "Ann";
    QTest::newRow("the exact name before the trimmed one") << QStringList{"Ann", " Ann"} << " Ann"
                                                           << " Ann";
}

// Names listed in the players file (by the game or by hand) whose files lie in the data folder
// are players like any other: they have their files, and deleting finds them as they are listed.
void TestPlayerRoster::listedNamesAreDeletedAsListed() {
    QFETCH(QStringList, listed);
    QFETCH(QString, typed);
    QFETCH(QString, gone);
    Folders folders;
    QVERIFY(QDir().mkpath(folders.data()));
    QVERIFY(write_bytes(folders.players_file(), ("1\r\n" + listed.join("\r\n") + "\r\n").toUtf8()));
    for (const QString& name : listed)
        QVERIFY(write_bytes(folders.data() + name + ".txt", record_bytes()));

    PlayerRoster roster(folders.data(), folders.working());
    QCOMPARE(told(roster.start()), QStringList{});
    QCOMPARE(roster.selected_name(), listed.at(0));
    QVERIFY(!roster.refusal());
    QCOMPARE(roster.files().solutions, folders.data() + listed.at(0) + ".txt");

    const RosterResult deleted = roster.remove(typed);
    QVERIFY(deleted.done);
    QCOMPARE(told(deleted.messages), QStringList{"information: Player " + gone + " deleted."});
    QStringList left = listed;
    left.removeOne(gone);
    QCOMPARE(lines_of(folders.players_file()), QStringList{"0"} + left);
    QVERIFY(!QFile::exists(folders.data() + gone + ".txt"));
    QCOMPARE(QDir(folders.data() + "backups")
                 .entryList({gone + ".txt.*Z.bak"}, QDir::Files | QDir::Hidden)
                 .size(),
             1);
    for (const QString& name : left)
        QCOMPARE(read_bytes(folders.data() + name + ".txt"), record_bytes());
}

// A newer players file in the working folder is used; a solutions file stamped in the future is
// not, and the game says so before it tells of the chosen player's missing file.
void TestPlayerRoster::startUpUsesNewerCopiesAndTellsWhatItMissed() {
    Folders folders;
    QVERIFY(QDir().mkpath(folders.working()));
    QVERIFY(write_bytes(folders.working() + "puzzle_game_players.txt", "1\r\nAnn\r\n"));
    const QString future = folders.working() + "Player.txt";
    QVERIFY(write_bytes(future, record_bytes()));
    QVERIFY(set_modified(future, QDateTime::currentDateTime().addDays(3)));

    PlayerRoster roster(folders.data(), folders.working());
    QCOMPARE(told(roster.start()),
             (QStringList{"information: These copies in the working folder are dated in the "
                          "future, so they were not used:\r\n" +
                              future,
                          "error: Error: file not found:\r\n" + folders.data() + "Ann.txt"}));
    QCOMPARE(lines_of(folders.players_file()), (QStringList{"1", "Ann"}));
    QCOMPARE(roster.selected_name(), QStringLiteral("Ann"));
    QCOMPARE(QFile(folders.data() + "Player.txt").size(), 0);
}

// The data folder cannot be made (a file stands in its place): each file that could not be made
// is told, then the files found missing.
void TestPlayerRoster::startUpProblemsAreToldInOrder() {
    Folders folders;
    QVERIFY(write_bytes(folders.home.path() + "/data", "a file where the folder would be"));
    PlayerRoster roster(folders.data(), folders.working());
    QCOMPARE(
        told(roster.start()),
        (QStringList{"error: Unable to create the data folder " + folders.data(),
                     "error: Unable to create the players file " + folders.players_file(),
                     "error: Unable to create the solutions file " + folders.data() + "Player.txt",
                     "error: Error: file not found:\r\n" + folders.players_file(),
                     "error: Error: file not found:\r\n" + folders.data() + "Player.txt"}));
    QCOMPARE(roster.players(), QStringList{"Player"});
    QCOMPARE(roster.selected(), 0);
}

// The selected player's solutions, challenges and scores are read at each call, so a change
// another running copy made since shows.
void TestPlayerRoster::selectedPlayersRecordsAreReadAnew() {
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();
    const PlayerFiles& files = roster.files();
    QVERIFY(roster.shown_solutions().lines.isEmpty());
    QVERIFY(roster.holds_no_solutions());
    QVERIFY(roster.solved_challenges().numbers.empty());
    QVERIFY(roster.scores().tables[1].fastest.empty());

    QVERIFY(write_bytes(files.solutions, record_bytes()));
    QVERIFY(QDir().mkpath(QFileInfo(files.challenges).path()));
    QVERIFY(write_bytes(files.challenges, "3\r\n12 (with help)\r\n"));
    QVERIFY(QDir().mkpath(QFileInfo(files.scores).path()));
    QVERIFY(write_bytes(files.scores, "level 1;83412;17;3;2026-12-17   13:40\r\n"));
    QCOMPARE(roster.shown_solutions().lines.size(), 1);
    QVERIFY(!roster.holds_no_solutions());
    QCOMPARE(roster.solved_challenges().numbers, (std::set<int>{3, 12}));
    QCOMPARE(roster.solved_challenges().helped, std::set<int>{12});
    QCOMPARE(roster.scores().tables[1].fastest.size(), size_t(1));
    QCOMPARE(roster.scores().tables[1].fastest[0].time_ms, qint64(83412));
}

// Names in another encoding than UTF-8 (here Latin-1, by hand or by another program) are players
// of their own, listed once each and shown with their bytes, and their names are written back as
// they were. The game cannot open files of such names: it says so and touches none.
void TestPlayerRoster::namesThatAreNotUtf8StayPlayersOfTheirOwn() {
    Folders folders;
    QVERIFY(QDir().mkpath(folders.data()));
    write_bytes(folders.players_file(), "1\r\nJos\xe9\r\nJos\xe8\r\n");
    const QByteArray data = QFile::encodeName(folders.data());
    QVERIFY(write_raw(data + "Jos\xe9.txt", record_bytes()));
    QVERIFY(write_raw(data + "Jos\xe8.txt", "Jos\xe8's"));
    const QString why = QStringLiteral("The player Jos\\xE9 has no solutions file, because of the "
                                       "name:\r\nA player name must be UTF-8 text; the game "
                                       "cannot open a file of this name.");

    PlayerRoster roster(folders.data(), folders.working());
    QCOMPARE(told(roster.start()), QStringList{"error: " + why});
    QCOMPARE(roster.players(), (QStringList{"Player", "Jos\\xE9", "Jos\\xE8"}));
    QCOMPARE(roster.selected_name(), QStringLiteral("Jos\\xE9"));
    QVERIFY(roster.files().solutions.isEmpty());
    QCOMPARE(read_bytes(folders.players_file()), QByteArray("1\r\nJos\xe9\r\nJos\xe8\r\n"));

    QVERIFY(roster.add("Ann").done);
    QCOMPARE(read_bytes(folders.players_file()), QByteArray("3\r\nJos\xe9\r\nJos\xe8\r\nAnn\r\n"));
    // Deleted as shown: the line goes, the file stays where the game cannot reach it.
    const std::optional<PlayerDeletion> deletion = roster.deletion("Jos\\xE8");
    QVERIFY(deletion);
    QVERIFY(deletion->question().startsWith("Delete player Jos\\xE8?"));
    QCOMPARE(told(roster.remove("Jos\\xE8").messages),
             QStringList{"information: Player Jos\\xE8 deleted."});
    QCOMPARE(read_bytes(folders.players_file()), QByteArray("0\r\nJos\xe9\r\nAnn\r\n"));
    QCOMPARE(raw_bytes(data + "Jos\xe9.txt"), record_bytes());
    QCOMPARE(raw_bytes(data + "Jos\xe8.txt"), QByteArray("Jos\xe8's"));
    QVERIFY(!QFile::exists(folders.data() + QStringLiteral("Jos\uFFFD.txt")));
}

// The repair writes "fixed.txt" into the working folder: no player may be named so that it
// becomes their solutions file, and the start-up never takes it for a newer copy of one.
void TestPlayerRoster::theRepairsOutputIsNoPlayersFile() {
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();
    const RosterResult refused = roster.add("fixed");
    QVERIFY(!refused.done);
    QCOMPARE(told(refused.messages),
             QStringList{"information: \"fixed\" is the name of the file the repair writes."});
    QCOMPARE(lines_of(folders.players_file()), QStringList{"0"});

    // Listed by hand, in its own letter case and another: the repair's output is never copied.
    write_bytes(folders.players_file(), "2\r\nfixed\r\nFIXED\r\n");
    QVERIFY(QDir().mkpath(folders.working()));
    for (const char* name : {"fixed.txt", "FIXED.txt"})
        QVERIFY(write_bytes(folders.working() + name, record_bytes()));
    PlayerRoster restarted(folders.data(), folders.working());
    restarted.start();
    QVERIFY(!QFile::exists(folders.data() + "fixed.txt"));
    QVERIFY(!QFile::exists(folders.data() + "FIXED.txt"));
    QCOMPARE(restarted.selected_name(), QStringLiteral("FIXED"));
}

// A file of a deleted player that cannot go (its backup cannot be kept) is named, with what it
// is; the others go all the same, and the player is not said to be deleted.
void TestPlayerRoster::deletionNamesEachFileThatStays() {
    Folders folders;
    PlayerRoster roster(folders.data(), folders.working());
    roster.start();
    roster.add("Ann");
    write_bytes(folders.data() + "Ann.txt", record_bytes());
    QVERIFY(QDir().mkpath(folders.data() + "challenges"));
    QVERIFY(QDir().mkpath(folders.data() + "scores"));
    write_bytes(folders.data() + "challenges/Ann.txt", "3\r\n");
    write_bytes(folders.data() + "scores/backups", "a file where the folder would be");
    write_bytes(folders.data() + "scores/Ann.txt", "free;1000;13;0;2026-12-17   13:40\r\n");

    const RosterResult deleted = roster.remove("Ann");
    QVERIFY(deleted.done);
    QCOMPARE(told(deleted.messages), QStringList{"error: Unable to delete the scores file " +
                                                 folders.data() + "scores/Ann.txt"});
    QVERIFY(deleted.messages[0].text.startsWith("Unable to delete the scores file:\r\n"));
    QCOMPARE(lines_of(folders.players_file()), QStringList{"0"});
    QVERIFY(!QFile::exists(folders.data() + "Ann.txt"));
    QVERIFY(!QFile::exists(folders.data() + "challenges/Ann.txt"));
    QVERIFY(QFile::exists(folders.data() + "scores/Ann.txt"));
}

void TestPlayerRoster::specialFilesAreToldNotWaitedFor_data() {
    QTest::addColumn<QString>("file"); // in the data folder
    QTest::addColumn<QString>("told"); // "error: Unable to <what> <path>"
    QTest::newRow("players file") << "puzzle_game_players.txt"
                                  << "read the players file";
    QTest::newRow("settings") << "settings.ini"
                              << "read the settings";
    QTest::newRow("solutions file") << "Player.txt"
                                    << "read the solutions file";
}

// A FIFO where a data file should be: the start does not wait for a writer, and says what is
// wrong with which file. The solutions file is told again whenever it would be used.
void TestPlayerRoster::specialFilesAreToldNotWaitedFor() {
    QFETCH(QString, file);
    QFETCH(QString, told);
    Folders folders;
    QVERIFY(QDir().mkpath(folders.data()));
    write_bytes(folders.players_file(), "0\r\n");
    write_bytes(folders.data() + "Player.txt", "");
    QFile::remove(folders.data() + file);
    WaitedForFifo fifo(folders.data() + file);
    QVERIFY(fifo.made());
    QElapsedTimer taken;
    taken.start();

    PlayerRoster roster(folders.data(), folders.working());
    const RosterMessages messages = roster.start();
    QCOMPARE(::told(messages),
             QStringList{"error: Unable to " + told + " " + folders.data() + file});
    QVERIFY2(messages[0].reason == "It is a FIFO, not a regular file.",
             qPrintable(messages[0].reason));
    QVERIFY(roster.shown_solutions().lines.isEmpty());
    QVERIFY(roster.solved_challenges().numbers.empty());
    QCOMPARE(roster.selected_name(), QStringLiteral("Player"));
    QVERIFY2(taken.elapsed() < 6000, "waited for a writer");
    QVERIFY(QFileInfo(folders.data() + file).exists() &&
            !QFileInfo(folders.data() + file).isFile());
}

QTEST_MAIN(TestPlayerRoster)
#include "tst_player_roster.moc"
