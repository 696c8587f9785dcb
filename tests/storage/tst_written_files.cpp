// Tests of where a rewrite lands and what it keeps: links followed or, when dangling, refused, the
// owner and group kept, the folder synced after the rename, and a folder that is a file or a
// dangling link said as such.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage/data_folder.h"
#include "storage/scores_file.h"
#include "storage/solutions_file.h"
#include "storage/text_file.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

namespace {

// What the program asked of the disk, in order: "rename <to>" and "fsync <folder>/" or "fsync
// <file>". fsync and rename are wrapped below for the whole test program, so the storage code's
// own calls are seen without a hook of its own.
QStringList disk_calls;

QString fd_path(int fd) {
    return QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
}

} // namespace

extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    disk_calls.append(QStringLiteral("fsync ") + fd_path(fd) + (folder ? "/" : ""));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    using Real = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "rename"));
    disk_calls.append(QStringLiteral("rename ") + QFile::decodeName(to));
    return real(from, to);
}

class TestWrittenFiles : public QObject {
    Q_OBJECT

  private slots:
    void folder_is_synced_after_the_rename();
    void keeps_owner_and_group();
    void dangling_link_is_refused_and_kept_data();
    void dangling_link_is_refused_and_kept();
    void link_is_written_through();
    void folder_that_is_no_folder_is_named_data();
    void folder_that_is_no_folder_is_named();
};

// A save reported done survives a power cut: the new content is synced, renamed over the file,
// and then the folder holding the new name is synced.
void TestWrittenFiles::folder_is_synced_after_the_rename() {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    const QString path = folder + "/Player.txt";
    disk_calls.clear();
    const SaveResult saved = save_solution(path, solved(), kSolvedDate);
    QVERIFY2(saved.outcome == SaveResult::Outcome::Saved, qPrintable(saved.message));
    const qsizetype renamed = disk_calls.indexOf("rename " + path);
    QVERIFY2(renamed >= 1, qPrintable(disk_calls.join(", ")));
    QVERIFY2(disk_calls.at(renamed - 1).startsWith("fsync " + folder + "/.plumbrix-tmp-"),
             qPrintable(disk_calls.join(", ")));
    QVERIFY2(disk_calls.indexOf("fsync " + folder + "/", renamed) > renamed,
             qPrintable(disk_calls.join(", ")));
}

// Root writing over a player's file (the repair run with sudo) leaves it the player's, with its
// permissions, and a backups folder it makes is the player's too, so the player's own later
// backups still find room there.
void TestWrittenFiles::keeps_owner_and_group() {
    if (::geteuid() != 0)
        QSKIP("only root can give a file to another user");
    constexpr uid_t kPlayer = 65534;
    constexpr gid_t kGroup = 65534;
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    QVERIFY(write_bytes(path, "old\r\n"));
    const QByteArray name = QFile::encodeName(path);
    QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), kPlayer, kGroup), 0);
    QCOMPARE(::chown(name.constData(), kPlayer, kGroup), 0);
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    QString error;
    QVERIFY2(back_up_data_file(path, &error), qPrintable(error));
    QVERIFY2(write_bytes_atomically(path, "new\r\n", &error), qPrintable(error));
    for (const QString& written : {path, dir.filePath("backups")}) {
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(written).constData(), &st), 0);
        QCOMPARE(st.st_uid, kPlayer);
        QCOMPARE(st.st_gid, kGroup);
    }
    struct stat st {};
    QCOMPARE(::stat(name.constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QCOMPARE(read_bytes(path), QByteArray("new\r\n"));
}

void TestWrittenFiles::dangling_link_is_refused_and_kept_data() {
    QTest::addColumn<QString>("writer");
    QTest::newRow("a rewrite") << "rewrite";
    QTest::newRow("saving a solution") << "save";
    QTest::newRow("recording a score") << "score";
}

// A data file that is a link to a drive not mounted keeps its link, and the message names the
// missing file: a regular file in its place would cut the drive's records off for good.
void TestWrittenFiles::dangling_link_is_refused_and_kept() {
    QFETCH(QString, writer);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player.txt");
    const QString target = QDir(dir.path()).canonicalPath() + "/drive/Player.txt";
    QVERIFY(QFile::link(target, path));
    QString message;
    if (writer == "rewrite") {
        QVERIFY(!write_bytes_atomically(path, "new\r\n", &message));
    } else if (writer == "save") {
        const SaveResult saved = save_solution(path, solved(), kSolvedDate);
        QCOMPARE(saved.outcome, SaveResult::Outcome::Failed);
        message = saved.message;
    } else {
        const ScoreOutcome recorded = record_score(path, 0, ScoreEntry{1000, 10, kSolvedDate, 0});
        QVERIFY(!recorded.ok);
        message = recorded.error;
    }
    QVERIFY2(message.contains(target) && message.contains("missing"), qPrintable(message));
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QVERIFY(!QFile::exists(target));
}

// A link that leads somewhere, through a linked folder and a relative target, is written
// through: the file it leads to gets the content and the link stays.
void TestWrittenFiles::link_is_written_through() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("real/data"));
    QVERIFY(QFile::link(dir.filePath("real/data"), dir.filePath("linked")));
    const QString file = dir.filePath("real/Player.txt");
    QVERIFY(write_bytes(file, "old\r\n"));
    const QString link = dir.filePath("Player.txt");
    // Read from the linked folder's real place, "../Player.txt" is real/Player.txt.
    QVERIFY(QFile::link("linked/../Player.txt", link));
    QCOMPARE(written_file_path(link), QDir(dir.path()).canonicalPath() + "/real/Player.txt");
    QString error;
    QVERIFY2(write_bytes_atomically(link, "new\r\n", &error), qPrintable(error));
    QCOMPARE(read_bytes(file), QByteArray("new\r\n"));
    QVERIFY(QFileInfo(link).isSymLink());
}

void TestWrittenFiles::folder_that_is_no_folder_is_named_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("said");
    QTest::newRow("a file") << "file"
                            << "is a file, not a folder";
    QTest::newRow("a dangling link") << "dangling link"
                                     << "is a symbolic link to %1, which is missing";
    QTest::newRow("a dangling link further up") << "dangling parent"
                                                << "is a symbolic link to %1, which is missing";
}

// A data or scores folder that cannot be made because something else stands in its place says
// what stands there, not "File exists".
void TestWrittenFiles::folder_that_is_no_folder_is_named() {
    QFETCH(QString, what);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString base = QDir(dir.path()).canonicalPath();
    const QString missing = base + "/unmounted";
    QString folder = base + "/scores";
    if (what == "file")
        QVERIFY(write_bytes(folder, "x"));
    else
        QVERIFY(QFile::link(missing, folder));
    if (what == "dangling parent")
        folder += "/backups";
    QString error;
    QVERIFY(!ensure_folder(folder + "/", &error));
    QVERIFY2(error.contains(said.contains("%1") ? said.arg(missing) : said), qPrintable(error));
    QVERIFY2(error.contains(base + "/scores"), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestWrittenFiles)

#include "tst_written_files.moc"
