// Tests of saving solutions: the record written, duplicates, failed writes and two games at once.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "storage/data_folder.h"
#include "storage/solution_record.h"
#include "storage/solutions_file.h"
#include "storage/text_file.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;
using Outcome = SaveResult::Outcome;

Q_DECLARE_METATYPE(plumbrix::SolutionState)

namespace {

constexpr int kChildSaves = 25;

// A distinct solution code for save number k of child c (not a valid board; only its text counts).
SolutionState child_solution(int c, int k) {
    SolutionState s = solved();
    s.angle[8] = 1000 * (c + 1) + k;
    return s;
}

// Child mode: saves kChildSaves distinct solutions into argv[2] as running copy argv[3].
int run_save_child(char** argv) {
    const QString path = QString::fromLocal8Bit(argv[2]);
    const int c = QByteArray(argv[3]).toInt();
    for (int k = 0; k < kChildSaves; ++k) {
        if (save_solution(path, child_solution(c, k), kSolvedDate).outcome != Outcome::Saved)
            return 1;
    }
    return 0;
}

// Stops every write into `folder`, also for root, while it lives.
class FrozenFolder {
  public:
    explicit FrozenFolder(const QString& folder) : path_(QFile::encodeName(folder)) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (::geteuid() == 0)
            set_immutable(true);
    }
    ~FrozenFolder() {
        if (::geteuid() == 0)
            set_immutable(false);
        QFile::setPermissions(QString::fromLocal8Bit(path_),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool holds() const {
        QFile probe(QString::fromLocal8Bit(path_) + "/probe");
        const bool created = probe.open(QIODevice::WriteOnly);
        if (created)
            probe.remove();
        return !created;
    }

  private:
    void set_immutable(bool on) {
        const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    QByteArray path_;
};

QByteArray line_bytes(const QString& line) {
    return line.toUtf8() + "\r\n";
}

} // namespace

class TestSolutionsFile : public QObject {
    Q_OBJECT

  private slots:
    void first_save_writes_one_crlf_line_data();
    void first_save_writes_one_crlf_line();
    void same_solution_is_refused_data();
    void same_solution_is_refused();
    void duplicate_counts_every_line();
    void untouched_records_keep_their_bytes();
    void find_with_help_becomes_own_when_solved_alone();
    void longest_accepted_name_saves_again();
    void stale_lock_is_taken_over_data();
    void stale_lock_is_taken_over();
    void lock_cut_short_is_taken_over_data();
    void lock_cut_short_is_taken_over();
    void a_line_too_long_for_a_record_matches_nothing_data();
    void a_line_too_long_for_a_record_matches_nothing();
    void byte_order_mark_is_no_part_of_the_first_record_data();
    void byte_order_mark_is_no_part_of_the_first_record();
    void refuses_what_it_cannot_read_or_lock_data();
    void refuses_what_it_cannot_read_or_lock();
    void date_without_closing_quote();
    void appends_and_rewrites_endings();
    void failed_write_changes_nothing();
    void failed_write_keeps_existing_file();
    void full_disk_is_named_data();
    void full_disk_is_named();
    void two_games_saving_at_once_keep_both();
    void reading_for_showing_leaves_out_only_what_cannot_be_read_data();
    void reading_for_showing_leaves_out_only_what_cannot_be_read();
};

void TestSolutionsFile::first_save_writes_one_crlf_line_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << false;
    QTest::newRow("empty file") << true;
}

void TestSolutionsFile::first_save_writes_one_crlf_line() {
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    if (exists)
        QVERIFY(write_bytes(path, ""));
    const SaveResult result = save_solution(path, solved(), kSolvedDate);
    QCOMPARE(result.outcome, Outcome::Saved);
    QCOMPARE(result.message, QStringLiteral("Solution saved."));
    const QString record = kSolvedCode + ";\"" + kSolvedDate + "\"";
    QCOMPARE(read_bytes(path), line_bytes(record));
    QCOMPARE(result.lines, QStringList{record});
    QCOMPARE(record_fields(result.lines.first()).size(), kRecordFieldCount);
    QVERIFY(!QFileInfo::exists(path + ".lock"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Player.txt"});
}

void TestSolutionsFile::same_solution_is_refused_data() {
    QTest::addColumn<SolutionState>("again");
    QTest::newRow("identical") << solved();
    QTest::newRow("pieces 12 and 13 exchanged") << solved_with_12_13_exchanged();
    SolutionState turned = solved();
    turned.angle[7] = 240; // piece 7 repeats itself every third of a turn
    QTest::newRow("symmetric piece turned") << turned;
    SolutionState mirrored = solved();
    mirrored.angle[2] = 240; // piece 2 mirrored at 240 shows what it shows unmirrored at 120
    mirrored.flipped[2] = true;
    QTest::newRow("piece mirrored differently") << mirrored;
}

void TestSolutionsFile::same_solution_is_refused() {
    QFETCH(SolutionState, again);
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    QCOMPARE(save_solution(path, solved(), kSolvedDate).outcome, Outcome::Saved);
    const QByteArray before = read_bytes(path);

    normalize_orientation(again); // the caller brings every solved board into canonical form
    const SaveResult result = save_solution(path, again, "2027-01-01   09:00");
    QCOMPARE(result.outcome, Outcome::Duplicate);
    QCOMPARE(result.duplicate_record, 1);
    QCOMPARE(result.message, "This solution already exists in saved file as #1 solution\r\n"
                             "which was saved " +
                                 kSolvedDate);
    QCOMPARE(read_bytes(path), before);
    QCOMPARE(result.lines.size(), 1);
}

void TestSolutionsFile::duplicate_counts_every_line() {
    // Empty lines and other solutions count in the record number. A line without a quote is a
    // record of a repaired file, whose code is the whole line: it is the first match here.
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QString other = solution_record(solved_with_slots_swapped(1, 2), "d1");
    const QByteArray bytes = line_bytes(other) + "\r\n" + line_bytes(kSolvedCode) +
                             line_bytes(kSolvedCode + ";\"d4\"") +
                             line_bytes(kSolvedCode + ";\"d5\"");
    QVERIFY(write_bytes(path, bytes));
    const SaveResult result = save_solution(path, solved(), kSolvedDate);
    QCOMPARE(result.outcome, Outcome::Duplicate);
    QCOMPARE(result.duplicate_record, 3);
    QCOMPARE(result.message,
             QStringLiteral("This solution already exists in saved file as #3 solution\r\n"
                            "which was saved date unknown"));
    QCOMPARE(read_bytes(path), bytes);
}

void TestSolutionsFile::untouched_records_keep_their_bytes() {
    // A record saved by another program with a Latin-1 date, and stray bytes on a line of its own.
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QByteArray old = solution_record(solved_with_slots_swapped(1, 2), "").toLatin1();
    const QByteArray bytes = old.left(old.size() - 1) + "d\xe9"
                                                        "c.\"\r\n\xff\xfe\x80\r\n";
    QVERIFY(write_bytes(path, bytes));
    QCOMPARE(save_solution(path, solved(), kSolvedDate).outcome, Outcome::Saved);
    QCOMPARE(read_bytes(path), bytes + line_bytes(solution_record(solved(), kSolvedDate)));
}

// A find made with help is stored with the mark after its date and stays so when found with help
// again; found without help it loses the mark, every other byte of the file as it was.
void TestSolutionsFile::find_with_help_becomes_own_when_solved_alone() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QByteArray other = "5;7\r\n\xff\xfe\r\n";
    QVERIFY(write_bytes(path, other));
    const SaveResult helped = save_solution(path, solved(), kSolvedDate, Help::Taken);
    QCOMPARE(helped.outcome, Outcome::Saved);
    QCOMPARE(helped.message, QStringLiteral("Solution saved."));
    QCOMPARE(helped.stored_date, kSolvedDate + " (with help)");
    const QByteArray marked =
        other + line_bytes(kSolvedCode + ";\"" + kSolvedDate + " (with help)\"");
    QCOMPARE(read_bytes(path), marked);

    const SaveResult again = save_solution(path, solved(), "2026-12-16   09:00", Help::Taken);
    QCOMPARE(again.outcome, Outcome::Duplicate);
    QVERIFY(!again.now_own);
    QCOMPARE(read_bytes(path), marked);

    const SaveResult alone = save_solution(path, solved(), "2026-12-16   09:00", Help::None);
    QCOMPARE(alone.outcome, Outcome::Duplicate);
    QVERIFY(alone.now_own);
    QCOMPARE(alone.message,
             "This solution already exists in saved file as #3 solution\r\nwhich was saved " +
                 kSolvedDate +
                 " (with help)\r\nYou found it without help this time: it now counts as your own "
                 "find.");
    QCOMPARE(read_bytes(path), other + line_bytes(solution_record(solved(), kSolvedDate)));
    QVERIFY(!found_with_help(alone.lines.at(2)));

    // The player's own find stays the player's when found with help later.
    QCOMPARE(save_solution(path, solved(), kSolvedDate, Help::Taken).outcome, Outcome::Duplicate);
    QCOMPARE(read_bytes(path), other + line_bytes(solution_record(solved(), kSolvedDate)));
}

// The longest name a player may have: its file, lock file and the temporary file of a save that
// replaces it all fit in a file name, so the second save works like the first.
void TestSolutionsFile::longest_accepted_name_saves_again() {
    QTemporaryDir dir;
    const QString name = QString(242, u'a') + QChar(0xe9); // 244 bytes; 245 are refused
    QVERIFY(!refuse_player_name(name));
    QVERIFY(refuse_player_name(name + "a"));
    const QString path = dir.filePath(name + ".txt");
    QCOMPARE(save_solution(path, solved(), kSolvedDate).outcome, Outcome::Saved);
    const SaveResult second = save_solution(path, solved_with_slots_swapped(1, 2), kSolvedDate);
    QVERIFY2(second.outcome == Outcome::Saved, qPrintable(second.message));
    QCOMPARE(read_lines(path).lines.size(), 2);
}

void TestSolutionsFile::stale_lock_is_taken_over_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("short name") << "Ann";
    QTest::newRow("longest name") << QString(242, u'a') + QChar(0xe9);
}

// A copy killed while it held the lock left the lock file behind, naming its process, which runs
// no more: the next save takes the lock over, whatever the length of the player's name.
void TestSolutionsFile::stale_lock_is_taken_over() {
    QFETCH(QString, name);
    QVERIFY(!refuse_player_name(name));
    QTemporaryDir dir;
    const QString path = dir.filePath(name + ".txt");
    QProcess gone;
    gone.start("true", {});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    QVERIFY(gone.waitForFinished());
    QVERIFY(write_bytes(path + ".lock", QByteArray::number(pid) + "\nplumbrix-puzzle\n" +
                                            QSysInfo::machineHostName().toUtf8() + "\n"));
    const SaveResult saved = save_solution(path, solved(), kSolvedDate);
    QVERIFY2(saved.outcome == Outcome::Saved, qPrintable(saved.message));
    QCOMPARE(read_lines(path).lines.size(), 1);
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}

void TestSolutionsFile::lock_cut_short_is_taken_over_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("process id only") << QByteArray("4194304\n");
    QTest::newRow("host without its line end") << QByteArray("4194304\nplumbrix-puzzle\nhost");
}

// A copy killed between making the lock file and writing it left it cut short, naming no process:
// a few seconds on, the next save takes it over instead of failing as if another copy saved.
void TestSolutionsFile::lock_cut_short_is_taken_over() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("Ann.txt");
    QVERIFY(write_bytes(path + ".lock", content));
    QFile lock(path + ".lock");
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3),
                             QFileDevice::FileModificationTime));
    lock.close();
    const SaveResult saved = save_solution(path, solved(), kSolvedDate);
    QVERIFY2(saved.outcome == Outcome::Saved, qPrintable(saved.message));
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}

void TestSolutionsFile::a_line_too_long_for_a_record_matches_nothing_data() {
    QTest::addColumn<QByteArray>("long_line");
    QTest::newRow("4 KiB + 1 of digits") << QByteArray(4097, '1');
    // The solution's own code part, then a date too long for any record: still no record.
    QTest::newRow("the same code with a long date")
        << (kSolvedCode + ";\"" + QString(4096, u'x') + "\"").toUtf8();
    QTest::newRow("4 KiB + 1 of a file's own accented text")
        << (kSolvedCode + ";\"" + QString(2040, u'\u00e9') + "\"").toUtf8();
}

// A line over 4 KiB is no record: the save goes on as always, appends the solution (the long line
// matches nothing) and keeps that line byte for byte, as it keeps every other.
void TestSolutionsFile::a_line_too_long_for_a_record_matches_nothing() {
    QFETCH(QByteArray, long_line);
    QVERIFY(long_line.size() > 4096);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QByteArray other = line_bytes(solution_record(solved_with_slots_swapped(1, 2), "d1"));
    const QByteArray bytes = other + long_line + "\r\n";
    QVERIFY(write_bytes(path, bytes));
    const SaveResult saved = save_solution(path, solved(), kSolvedDate);
    QCOMPARE(saved.outcome, Outcome::Saved);
    QCOMPARE(saved.message, QStringLiteral("Solution saved."));
    const QByteArray after = bytes + line_bytes(solution_record(solved(), kSolvedDate));
    QCOMPARE(read_bytes(path), after);
    // The records around it are still found.
    const SaveResult again = save_solution(path, solved(), "later");
    QCOMPARE(again.outcome, Outcome::Duplicate);
    QCOMPARE(again.duplicate_record, 3);
    QCOMPARE(save_solution(path, solved_with_slots_swapped(1, 2), "later").duplicate_record, 1);
    QCOMPARE(read_bytes(path), after);
}

void TestSolutionsFile::byte_order_mark_is_no_part_of_the_first_record_data() {
    QTest::addColumn<QString>("first");       // the first line, after the mark
    QTest::addColumn<int>("help");            // of the save: 0 none, 1 taken
    QTest::addColumn<QString>("first_after"); // the first line as the save leaves it
    const QString own = solution_record(solved(), kSolvedDate);
    const QString helped = solution_record(solved(), kSolvedDate + " (with help)");
    QTest::newRow("own find, solved again") << own << 0 << own;
    QTest::newRow("find with help, solved alone") << helped << 0 << own;
    QTest::newRow("dateless record, solved again") << kSolvedCode << 1 << kSolvedCode;
}

// A file some editor began with a UTF-8 byte order mark: its first record is recognised like any
// other, and the mark, which the player did not put there through the game, stays where it was.
void TestSolutionsFile::byte_order_mark_is_no_part_of_the_first_record() {
    QFETCH(QString, first);
    QFETCH(int, help);
    QFETCH(QString, first_after);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QByteArray rest = line_bytes(solution_record(solved_with_slots_swapped(1, 2), "d2"));
    QVERIFY(write_bytes(path, "\xEF\xBB\xBF" + line_bytes(first) + rest));
    const SaveResult result =
        save_solution(path, solved(), "later", help == 1 ? Help::Taken : Help::None);
    QCOMPARE(result.outcome, Outcome::Duplicate);
    QCOMPARE(result.duplicate_record, 1);
    QCOMPARE(result.lines.at(0), first_after);
    QCOMPARE(read_bytes(path), "\xEF\xBB\xBF" + line_bytes(first_after) + rest);

    // A new solution is appended after the same bytes.
    const SaveResult saved = save_solution(path, solved_with_slots_swapped(3, 4), "new");
    QCOMPARE(saved.outcome, Outcome::Saved);
    QCOMPARE(read_bytes(path),
             "\xEF\xBB\xBF" + line_bytes(first_after) + rest +
                 line_bytes(solution_record(solved_with_slots_swapped(3, 4), "new")));
}

void TestSolutionsFile::refuses_what_it_cannot_read_or_lock_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("lock is a folder") << "folder lock"
                                      << "is a folder";
    QTest::newRow("lock is a dangling link") << "dangling lock"
                                             << "is a symbolic link";
    QTest::newRow("file over 16 MiB") << "large"
                                      << "larger than 16 MiB";
    QTest::newRow("UTF-16") << "utf-16"
                            << "UTF-16";
}

// Nothing is written and the message says why (a lock that cannot be one is not blamed on
// another running copy after the lock's whole wait).
void TestSolutionsFile::refuses_what_it_cannot_read_or_lock() {
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QByteArray bytes = line_bytes(kSolvedCode);
    if (what == "folder lock")
        QVERIFY(QDir().mkdir(path + ".lock"));
    if (what == "dangling lock")
        QVERIFY(QFile::link(dir.filePath("nowhere"), path + ".lock"));
    if (what == "large")
        bytes = QByteArray(16 * 1024 * 1024 + 1, '\n');
    if (what == "utf-16")
        bytes = "\xff\xfe" + QString(kSolvedCode).toUtf8();
    QVERIFY(write_bytes(path, bytes));
    const SaveResult result = save_solution(path, solved_with_slots_swapped(1, 2), kSolvedDate);
    QCOMPARE(result.outcome, Outcome::Failed);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QCOMPARE(read_bytes(path), bytes);
}

void TestSolutionsFile::date_without_closing_quote() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(path, line_bytes(kSolvedCode + ";\"2026-12-15   10:30")));
    const SaveResult result = save_solution(path, solved(), "later");
    QCOMPARE(result.outcome, Outcome::Duplicate);
    QVERIFY2(result.message.endsWith("which was saved 2026-12-15   10:3"),
             qPrintable(result.message));
}

void TestSolutionsFile::appends_and_rewrites_endings() {
    // A file edited by another program, with LF endings and no final ending: records are kept
    // in order, the new one is last and every line ends in CR LF.
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QString a = solution_record(solved_with_slots_swapped(1, 2), "a");
    const QString b = solution_record(solved_with_slots_swapped(3, 4), "b");
    QVERIFY(write_bytes(path, a.toUtf8() + "\n" + b.toUtf8()));
    const SaveResult result = save_solution(path, solved(), kSolvedDate);
    QCOMPARE(result.outcome, Outcome::Saved);
    const QString record = solution_record(solved(), kSolvedDate);
    QCOMPARE(read_bytes(path), line_bytes(a) + line_bytes(b) + line_bytes(record));
    QCOMPARE(result.lines, (QStringList{a, b, record}));
}

void TestSolutionsFile::failed_write_changes_nothing() {
    QTemporaryDir dir;
    QVERIFY(write_bytes(dir.filePath("data"), "a regular file where the folder should be"));
    const QString path = dir.filePath("data/Player.txt");
    const SaveResult result = save_solution(path, solved(), kSolvedDate);
    QCOMPARE(result.outcome, Outcome::Failed);
    const QString prefix = "Unable to save the solution to " + path + ":\r\n";
    QVERIFY2(result.message.startsWith(prefix), qPrintable(result.message));
    QVERIFY(result.message.size() > prefix.size()); // the system's reason follows
    QCOMPARE(read_bytes(dir.filePath("data")),
             QByteArray("a regular file where the folder should be"));
}

void TestSolutionsFile::failed_write_keeps_existing_file() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/Player.txt";
    const QByteArray before = line_bytes(solution_record(solved_with_slots_swapped(1, 2), "a"));
    QVERIFY(write_bytes(path, before));
    SaveResult result;
    {
        FrozenFolder frozen(folder);
        if (!frozen.holds())
            QSKIP("this file system lets the test write into a read-only folder");
        result = save_solution(path, solved(), kSolvedDate);
    }
    QCOMPARE(result.outcome, Outcome::Failed);
    QVERIFY2(result.message.startsWith("Unable to save the solution to " + path + ":\r\n"),
             qPrintable(result.message));
    QCOMPARE(read_bytes(path), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Player.txt"});
}

void TestSolutionsFile::full_disk_is_named_data() {
    // Where the disk runs full, as a share of the old file's size plus a number of bytes.
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("extra");
    QTest::newRow("full from the start") << 0.0 << 0;
    QTest::newRow("full inside the old records") << 0.5 << 0;
    QTest::newRow("full inside the new record") << 1.0 << 20;
}

// A disk that fills up while the new copy is written, on every machine (a real small file system
// needs a user namespace): the save fails, says the disk is full, and leaves the file as it was.
void TestSolutionsFile::full_disk_is_named() {
    QFETCH(double, share);
    QFETCH(int, extra);
    static qsizetype left; // what the disk still takes
    struct FullDisk {
        FullDisk() {
            atomic_file_write_call = [](int fd, const void* data, size_t size) -> ssize_t {
                if (left == 0) {
                    errno = ENOSPC;
                    return -1;
                }
                const ssize_t n = ::write(fd, data, std::min(size, size_t(left)));
                left -= n > 0 ? n : 0;
                return n;
            };
        }
        ~FullDisk() { atomic_file_write_call = ::write; }
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QByteArray before = line_bytes(solution_record(solved_with_slots_swapped(1, 2), "a")) +
                              line_bytes(solution_record(solved_with_slots_swapped(3, 4), "b"));
    QVERIFY(write_bytes(path, before));
    left = static_cast<qsizetype>(share * before.size()) + extra;
    SaveResult result;
    {
        FullDisk full;
        result = save_solution(path, solved(), kSolvedDate);
    }
    QCOMPARE(result.outcome, Outcome::Failed);
    QCOMPARE(result.message, "Unable to save the solution to " + path + ":\r\nThe disk is full.");
    QCOMPARE(read_bytes(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Player.txt"});
    // With room again the same solution saves.
    QCOMPARE(save_solution(path, solved(), kSolvedDate).outcome, Outcome::Saved);
}

void TestSolutionsFile::two_games_saving_at_once_keep_both() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(path, ""));
    QProcess games[2];
    for (int c = 0; c < 2; ++c) {
        games[c].setProcessChannelMode(QProcess::ForwardedChannels);
        games[c].start(QCoreApplication::applicationFilePath(),
                       {"--save-child", path, QString::number(c)});
    }
    for (QProcess& game : games) {
        QVERIFY(game.waitForFinished(60000));
        QCOMPARE(game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.exitCode(), 0);
    }

    const ReadLinesResult read = read_lines(path);
    QVERIFY(read.ok);
    QCOMPARE(read.lines.size(), 2 * kChildSaves);
    QSet<QString> codes;
    for (const QString& line : read.lines)
        codes.insert(code_part(line).toString());
    for (int c = 0; c < 2; ++c) {
        for (int k = 0; k < kChildSaves; ++k)
            QVERIFY(codes.contains(solution_code(child_solution(c, k))));
    }
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}

void TestSolutionsFile::reading_for_showing_leaves_out_only_what_cannot_be_read_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("left_out"); // each reason as the note names it
    const QByteArray record = line_bytes(kSolvedCode);
    const QByteArray long_line(4097, '1');
    const auto too_long = [](int line) {
        return QStringLiteral("Line %1 is longer than 4 KiB; no line of a file of the game is "
                              "that long.")
            .arg(line);
    };
    QTest::newRow("every line readable")
        << record + "\r\n" + record << QStringList{kSolvedCode, "", kSolvedCode} << QStringList();
    QTest::newRow("a line of exactly 4 KiB is kept")
        << QByteArray(4096, '2') + "\n" + record << QStringList{QString(4096, u'2'), kSolvedCode}
        << QStringList();
    QTest::newRow("a byte order mark, then a line of exactly 4 KiB")
        << "\xEF\xBB\xBF" + QByteArray(4096, '2') + "\n" + record
        << QStringList{QString(4096, u'2'), kSolvedCode} << QStringList();
    QTest::newRow("a long line between records")
        << record + long_line + "\r\n" + record << QStringList{kSolvedCode, kSolvedCode}
        << QStringList{too_long(2)};
    QTest::newRow("a long last line without its ending")
        << record + record + long_line << QStringList{kSolvedCode, kSolvedCode}
        << QStringList{too_long(3)};
    QTest::newRow("lines ended by CR alone")
        << "a\r" + long_line + "\rb\r" << QStringList{"a", "b"} << QStringList{too_long(2)};
    QByteArray many = record;
    for (int i = 0; i < 7; ++i)
        many += long_line + "\n";
    many += record;
    QTest::newRow("many long lines: the first five named")
        << many << QStringList{kSolvedCode, kSolvedCode}
        << QStringList{too_long(2), too_long(3), too_long(4),
                       too_long(5), too_long(6), "... and 2 more."};
    // 4002 bytes a line: the 4193rd line runs past 16 MiB.
    const QByteArray big_line = QByteArray(4000, '3') + "\r\n";
    QTest::newRow("a file over 16 MiB: the whole lines before the limit")
        << big_line.repeated(4193) << QStringList(4192, QString(4000, u'3'))
        << QStringList{"The file is larger than 16 MiB; no file of the game is that large. Only "
                       "its first 4192 lines were read."};
}

// A line too long to be a record hides none of the others from the collection, the progress
// figures and the slideshow: it is left out and named by its line number.
void TestSolutionsFile::reading_for_showing_leaves_out_only_what_cannot_be_read() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, left_out);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(path, bytes));
    const ShownSolutions shown = read_solutions_for_showing(path);
    QVERIFY(shown.ok);
    QCOMPARE(shown.lines, lines);
    if (left_out.isEmpty())
        QCOMPARE(shown.note, QString());
    else
        QCOMPARE(shown.note, "Some lines of the saved solutions file " + path +
                                 " were left out; every other record is shown:\r\n" +
                                 left_out.join("\r\n"));
    // What cannot be read at all is still refused with its reason.
    QVERIFY(write_bytes(path, "\xff\xfe" + bytes));
    const ShownSolutions utf16 = read_solutions_for_showing(path);
    QVERIFY(!utf16.ok);
    QVERIFY2(utf16.error.contains("UTF-16"), qPrintable(utf16.error));
    QVERIFY(!read_solutions_for_showing(dir.filePath("missing.txt")).ok);
}

int main(int argc, char** argv) {
    if (argc == 4 && qstrcmp(argv[1], "--save-child") == 0)
        return run_save_child(argv);
    QCoreApplication app(argc, argv);
    TestSolutionsFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_solutions_file.moc"
