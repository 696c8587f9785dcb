// Tests of the record format: splitting into fields, the readings, codes and text line endings.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "model/plain_record.h"
#include "model/record_loader.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"
#include "test_support.h"

using namespace plumbrix;
using namespace plumbrix::test;

// Pins down how a solution's line of text is split into fields, read as numbers and truth values
// and turned back into the same solution, and how the text files holding such lines are read,
// measured and rewritten. The larger tests come in pairs: Qt Test runs the slot whose name ends in
// _data first, then the slot of the same name without it once for each row, so both names must
// change together. QFETCH finds a column by its name and type. The tests share no state; those
// that need files make their own temporary folder, which goes when the test returns.
class TestSolutionRecord : public QObject {
    Q_OBJECT

  private slots:
    void splits_fields_data();
    void splits_fields();
    void readings_data();
    void readings();
    void saved_record_reads_back();
    void short_records_read_as_zero();
    void turns_lose_their_extra_whole_turns_data();
    void turns_lose_their_extra_whole_turns();
    void code_part_and_date_data();
    void code_part_and_date();
    void reads_every_line_ending_data();
    void reads_every_line_ending();
    void reads_long_files_up_to_the_limit_data();
    void reads_long_files_up_to_the_limit();
    void writes_crlf_after_every_line();
    void too_long_lines_data();
    void too_long_lines();
    void rewriting_keeps_permissions_and_links_data();
    void rewriting_keeps_permissions_and_links();
};

// Blanks and separators both end a field, but differ at the edges: a separator promises a field on
// either side, even an empty one, while blanks alone add none. So "1;2;" gives three fields and "
// \t " gives none.
void TestSolutionRecord::splits_fields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << "1;2;3" << QStringList{"1", "2", "3"};
    QTest::newRow("empty line") << "" << QStringList{};
    QTest::newRow("only blanks") << " \t " << QStringList{};
    QTest::newRow("quoted date") << "5;\"2026-12-15   10:30\""
                                 << QStringList{"5", "2026-12-15   10:30"};
    QTest::newRow("separator inside quotes") << "\"a;b\";c" << QStringList{"a;b", "c"};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\";1" << QStringList{"say \"hi\"", "1"};
    QTest::newRow("empty quoted") << "\"\";1" << QStringList{"", "1"};
    // With no closing quote the field runs to the end of the line and keeps its last character.
    // line_date() treats the same damage differently and loses that character, as the row "no
    // closing quote" further down shows.
    QTest::newRow("unclosed quote") << "1;\"2026-12-15 10:3" << QStringList{"1", "2026-12-15 10:3"};
    QTest::newRow("quote inside a field") << "ab\"c;d" << QStringList{"ab\"c", "d"};
    // The closing quote ends the field by itself, so cd starts a new one without any separator and
    // the line gives three fields, not two.
    QTest::newRow("text after closing quote") << "\"ab\"cd;e" << QStringList{"ab", "cd", "e"};
    QTest::newRow("two separators") << "1;;2" << QStringList{"1", "", "2"};
    QTest::newRow("trailing separator") << "1;2;" << QStringList{"1", "2", ""};
    QTest::newRow("leading separator") << ";1" << QStringList{"", "1"};
    QTest::newRow("only a separator") << ";" << QStringList{"", ""};
    QTest::newRow("space ends a field") << "a b;c" << QStringList{"a", "b", "c"};
    QTest::newRow("spaces around separator") << "a  ;  b" << QStringList{"a", "b"};
    // Blanks next to a separator belong to it: "a; ;b" has one empty field between its separators,
    // just as "a;;b" would, and the blank adds no second one.
    QTest::newRow("blank between separators") << "a; ;b" << QStringList{"a", "", "b"};
    QTest::newRow("trailing separator and space") << "a; " << QStringList{"a", ""};
    QTest::newRow("control characters") << "1\t2\x01;3\r" << QStringList{"1", "2", "3"};
    QTest::newRow("leading blanks") << "  1;2" << QStringList{"1", "2"};
}

void TestSolutionRecord::splits_fields() {
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(record_fields(line), fields);
}

// Both readings are checked on the same field, since they part ways on words: "TRUE" is 0 as an
// integer yet true. A field that is not wholly a number in range reads as 0, never as its leading
// digits, so "5x" is 0 and not 5.
void TestSolutionRecord::readings_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("integer");
    QTest::addColumn<bool>("truth");
    QTest::newRow("-1") << "-1" << -1 << true;
    QTest::newRow("0") << "0" << 0 << false;
    QTest::newRow("2") << "2" << 2 << true;
    QTest::newRow("300") << "300" << 300 << true;
    QTest::newRow("+5") << "+5" << 5 << true;
    QTest::newRow("-0") << "-0" << 0 << false;
    QTest::newRow("leading zeros") << "007" << 7 << true;
    QTest::newRow("TRUE") << "TRUE" << 0 << true;
    QTest::newRow("true") << "true" << 0 << true;
    QTest::newRow("TrUe") << "TrUe" << 0 << true;
    QTest::newRow("False") << "False" << 0 << false;
    QTest::newRow("yes") << "yes" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("sign only") << "-" << 0 << false;
    QTest::newRow("5x") << "5x" << 0 << false;
    QTest::newRow("inner space") << "1 2" << 0 << false;
    QTest::newRow("surrounding space") << " 5" << 0 << false;
    QTest::newRow("hex") << "0x10" << 0 << false;
    QTest::newRow("fraction") << "1.5" << 0 << false;
    QTest::newRow("int max") << "2147483647" << 2147483647 << true;
    // The cast makes the value an int. Qt Test compares the type of each value with its column's,
    // and a long long would not fit the int column.
    QTest::newRow("int min") << "-2147483648" << int(-2147483648LL) << true;
    // One past the largest int reads as 0 instead of wrapping round to a negative number, and so
    // it is false as well.
    QTest::newRow("above int max") << "2147483648" << 0 << false;
    QTest::newRow("far too long") << "99999999999999999999999" << 0 << false;
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0665)) << 0 << false;
}

void TestSolutionRecord::readings() {
    QFETCH(QString, field);
    QFETCH(int, integer);
    QFETCH(bool, truth);
    QCOMPARE(integer_reading(field), integer);
    QCOMPARE(truth_reading(field), truth);
}

void TestSolutionRecord::saved_record_reads_back() {
    // The record as the game writes it: 39 fields, ";", the date in quotes.
    const QString record = solution_record(solved(), kSolvedDate);
    QCOMPARE(record, kSolvedCode + ";\"" + kSolvedDate + "\"");
    const QStringList fields = record_fields(record);
    // The count includes the date: 39 fields of code and one more for the date, whose quotes are
    // gone after splitting. The three blanks inside the date do not split it because they stand
    // within the quotes.
    QCOMPARE(fields.size(), kRecordFieldCount);
    QCOMPARE(fields.last(), kSolvedDate);
    QCOMPARE(record_date(fields), kSolvedDate);
    QCOMPARE(solution_from_fields(fields), solved());
    // Going back to text catches what comparing states cannot: a code that is read properly but
    // written in another form.
    QCOMPARE(solution_code(solution_from_fields(fields)), kSolvedCode);

    // The record is a real solution: the loader's checks end with a solved board.
    BoardState state;
    place_solution(state, solution_from_fields(fields));
    QCOMPARE(check_placed_solution(state).outcome, CheckOutcome::Solved);
}

void TestSolutionRecord::short_records_read_as_zero() {
    // Two fields fill the slots of pieces 1 and 2. Pieces count from 1 while fields count from 0,
    // so field 0 lands in slot[1]. All that the line lacks must come out as 0 or false, not be
    // left unset.
    const QStringList fields = record_fields("5;7");
    const SolutionState s = solution_from_fields(fields);
    QCOMPARE(s.slot[1], 5);
    QCOMPARE(s.slot[2], 7);
    for (int p = 1; p <= kPieceCount; ++p) {
        if (p > 2)
            QCOMPARE(s.slot[p], 0);
        QCOMPARE(s.angle[p], 0);
        QCOMPARE(s.flipped[p], false);
    }
    // The code alone ends just before the field that would hold the date, so record_date() gives
    // its fixed text and not the last number of the code.
    QCOMPARE(record_date(record_fields(kSolvedCode)), QStringLiteral("date unknown"));
}

void TestSolutionRecord::turns_lose_their_extra_whole_turns_data() {
    QTest::addColumn<QString>("field"); // piece 8's turn
    QTest::addColumn<int>("angle");
    QTest::newRow("5965232 turns") << "2147483520" << 0;
    QTest::newRow("-5965232 turns") << "-2147483520" << 0;
    QTest::newRow("5965232 turns and 60") << "2147483580" << 60;
    // The remainder keeps the sign of the turn: 5965231 whole turns back make -2147483160, which
    // leaves -300. That is the same position as 60, but the expected value is -300.
    QTest::newRow("-5965232 turns and 60") << "-2147483460" << -300;
    QTest::newRow("int min") << "-2147483648" << -128;
    QTest::newRow("two turns") << "720" << 0;
    // Turns within one either way are kept as the game itself stores them.
    QTest::newRow("one turn") << "360" << 360;
    QTest::newRow("one turn back") << "-360" << -360;
    QTest::newRow("-60") << "-60" << -60;
    QTest::newRow("300") << "300" << 300;
}

// Whole turns beyond the first change neither the spikes nor the picture; reading them off keeps
// every later sum of angles far from overflow, and the quick reader of the plain form agrees.
void TestSolutionRecord::turns_lose_their_extra_whole_turns() {
    QFETCH(QString, field);
    QFETCH(int, angle);
    QStringList fields = record_fields(kSolvedCode);
    // The turns follow the kPieceCount slots, and fields count from 0, so piece 8's turn is at
    // kPieceCount + 7.
    fields[kPieceCount + 7] = field;
    const SolutionState read = solution_from_fields(fields);
    QCOMPARE(read.angle[8], angle);
    // The joined text needs a name of its own: the view passed to read_plain_record() points into
    // it and owns nothing. Comparing with a filled optional also fails if the quick reader refuses
    // the line.
    const QString line = fields.join(u';');
    QCOMPARE(read_plain_record(std::u16string_view(QStringView(line).utf16(), size_t(line.size()))),
             std::optional<SolutionState>(read));
}

// Both functions work from the first quote and do not split fields. The code is what stands before
// it less one character, taken to be the separator; the date is what follows it less the last
// character, taken to be the closing quote. So 1"x" has an empty code: the 1 is dropped as if it
// were the separator.
void TestSolutionRecord::code_part_and_date_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("date");
    QTest::newRow("saved record") << kSolvedCode + ";\"" + kSolvedDate + "\"" << kSolvedCode
                                  << kSolvedDate;
    // The last character is dropped without a look at what it is, so an unclosed date loses its
    // final digit: 10:3 becomes 10:.
    QTest::newRow("no closing quote") << "1;2;\"2026-12-15 10:3"
                                      << "1;2"
                                      << "2026-12-15 10:";
    QTest::newRow("no quote") << kSolvedCode << ""
                              << "";
    QTest::newRow("quote first") << "\"x\""
                                 << ""
                                 << "x";
    QTest::newRow("quote second") << "1\"x\""
                                  << ""
                                  << "x";
    QTest::newRow("quote third") << "1;\"x\""
                                 << "1"
                                 << "x";
    QTest::newRow("quote last") << "1;\""
                                << "1"
                                << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestSolutionRecord::code_part_and_date() {
    QFETCH(QString, line);
    QFETCH(QString, code);
    QFETCH(QString, date);
    QCOMPARE(code_part(line).toString(), code);
    QCOMPARE(line_date(line), date);
}

// An ending closes a line and does not open another, so "a\r\nb\r\n" is two lines, while a lone
// ending is one empty line and an empty file has none. CR followed by LF counts once; LF followed
// by CR counts twice.
void TestSolutionRecord::reads_every_line_ending_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("runs of one ending, then the other")
        << QByteArray("a\rb\rc\nd\ne\r\nf\r\rg\n\nh")
        << QStringList{"a", "b", "c", "d", "e", "f", "", "g", "", "h"};
    QTest::newRow("no last ending") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept")
        << QByteArray("a\r\n\r\n\nb") << QStringList{"a", "", "", "b"};
    QTest::newRow("lf cr is two endings") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("only an ending") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("utf-8") << QByteArray("Zo\xc3\xab\r\n") << QStringList{QStringLiteral("Zoë")};
    // Some editors begin a UTF-8 file with a byte order mark: it is no part of the first line.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "a\r\nb")
                                     << QStringList{"a", "b"};
    // With the three bytes of the mark the first line takes 4099 bytes, more than the 4 KiB a line
    // may have. It must still be read, with all its 4096 letters, so the mark may not count
    // towards the length.
    QTest::newRow("byte order mark, then a line of exactly 4 KiB")
        << "\xEF\xBB\xBF" + QByteArray(4096, 'x') << QStringList{QString(4096, u'x')};
}

void TestSolutionRecord::reads_every_line_ending() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    QVERIFY(write_bytes(path, bytes));
    const ReadLinesResult read = read_lines(path);
    QVERIFY(read.ok);
    QCOMPARE(read.lines, lines);
}

void TestSolutionRecord::reads_long_files_up_to_the_limit_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("lines"); // -1: refused as too large
    // Lines ended by CR alone: the file is read in 64 KiB chunks, each searched for the last line
    // ending; a file without any LF is still made of short lines.
    const QByteArray line = QByteArray(4095, 'x') + '\r';
    // 2000 lines of three bytes make 6000 bytes without an LF. A reader that looked for LF alone
    // would take them for one line longer than 4 KiB.
    QTest::newRow("CR only, over 4 KiB") << QByteArray("ab\r").repeated(2000) << 2000;
    // Each line is 4096 bytes with its CR, so 40 of them make 163840 bytes, two and a half chunks
    // of 64 KiB.
    QTest::newRow("CR only, over one chunk") << line.repeated(40) << 40;
    // 4096 lines of 4096 bytes are 16777216 bytes, exactly the limit, which is still allowed; the
    // next row goes over it by a single byte.
    QTest::newRow("exactly 16 MiB") << line.repeated(4096) << 4096;
    QTest::newRow("16 MiB and one byte") << line.repeated(4096) + 'x' << -1;
}

void TestSolutionRecord::reads_long_files_up_to_the_limit() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    QVERIFY(write_bytes(path, bytes));
    const ReadByteLinesResult read = read_byte_lines(path);
    if (lines < 0) {
        QVERIFY(!read.ok);
        QCOMPARE(
            read.error,
            QStringLiteral("The file is larger than 16 MiB; no file of the game is that large."));
        return;
    }
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.lines.size(), lines);
    QCOMPARE(read.lines.first(), bytes.left(bytes.indexOf('\r')));
}

void TestSolutionRecord::writes_crlf_after_every_line() {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    // The old content is longer than the new, so any of it left behind after the write would show
    // in the comparison of bytes.
    QVERIFY(write_bytes(path, "old content that is longer than the new one\n"));
    QString error;
    QVERIFY(write_lines(path, {"a", "", QStringLiteral("Zoë")}, &error));
    QCOMPARE(read_bytes(path), QByteArray("a\r\n\r\nZo\xc3\xab\r\n"));
    // No lines at all make an empty file, not a file with one line ending; reading it back gives
    // no lines again.
    QVERIFY(write_lines(path, {}, &error));
    QCOMPARE(read_bytes(path), QByteArray());

    const ReadLinesResult missing = read_lines(dir.filePath("missing.txt"));
    QVERIFY(!missing.ok);
    QVERIFY(!missing.error.isEmpty());
    // The missing folder is not made for the caller: the write fails and says why.
    QVERIFY(!write_lines(dir.filePath("missing/x.txt"), {"a"}, &error));
    QVERIFY(!error.isEmpty());
}

// The limit counts UTF-8 bytes, not letters: 2048 letters of two bytes are exactly 4096, and one
// more makes 4098.
void TestSolutionRecord::too_long_lines_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("too_long");
    QTest::newRow("4 KiB") << QByteArray(4096, '1') << false;
    QTest::newRow("4 KiB + 1") << QByteArray(4097, '1') << true;
    QTest::newRow("4 KiB of two-byte letters") << QString(2048, u'\u00e9').toUtf8() << false;
    QTest::newRow("one more") << QString(2049, u'\u00e9').toUtf8() << true;
    QTest::newRow("a letter outside the basic plane at the end")
        << QByteArray(4092, '1') + "\xF0\x9F\x98\x80" << false;
    // Bytes that are no UTF-8 count as the replacement character they read as.
    QTest::newRow("bytes that are no UTF-8") << QByteArray(1366, '\xff') << true;
    // Each such byte reads as U+FFFD, which takes three bytes in UTF-8: 1365 of them count as 4095
    // and fit, while 1366 count as 4098 and do not, though the raw line is far shorter.
    QTest::newRow("one fewer") << QByteArray(1365, '\xff') << false;
}

// A line is judged alike as the bytes a save keeps and as the text the repair and check read.
void TestSolutionRecord::too_long_lines() {
    QFETCH(QByteArray, line);
    QFETCH(bool, too_long);
    QCOMPARE(line_is_too_long(QByteArrayView(line)), too_long);
    QCOMPARE(line_is_too_long(QString::fromUtf8(line)), too_long);
}

void TestSolutionRecord::rewriting_keeps_permissions_and_links_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("linked"); // the path is a link to the file in another folder
    QTest::newRow("private file") << 0600 << false;
    QTest::newRow("group may read") << 0640 << false;
    QTest::newRow("private file behind a link") << 0600 << true;
}

// A file written anew through a temporary file keeps what the player gave it: its permissions,
// and a link at its path, which goes on pointing to the file that now holds the new lines.
void TestSolutionRecord::rewriting_keeps_permissions_and_links() {
    QFETCH(int, mode);
    QFETCH(bool, linked);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
    // In the linked case the real file lies in another folder and path is just the link to it;
    // otherwise both name the same file. The checks below look at file, so they see what the link
    // leads to.
    const QString file = dir.filePath(linked ? "elsewhere/lines.txt" : "lines.txt");
    const QString path = dir.filePath("lines.txt");
    QVERIFY(write_bytes(file, "old\r\n"));
    if (linked)
        QVERIFY(QFile::link(file, path));
    QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
    QString error;
    QVERIFY2(write_lines(path, {"new"}, &error), qPrintable(error));
    QCOMPARE(read_bytes(file), QByteArray("new\r\n"));
    // Renaming a temporary file onto the link itself would leave a plain file here and the old
    // lines in the other folder.
    QCOMPARE(QFileInfo(path).isSymLink(), linked);
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
    // The mask leaves out the bits for the kind of file, which st_mode holds beside the
    // permissions.
    QCOMPARE(int(st.st_mode & 07777), mode);
    // No temporary file may stay beside the rewritten one; hidden names are listed too, so that
    // one starting with a dot would be seen.
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"lines.txt"});
}

// Makes a main() with a QCoreApplication, so the tests run without a display. The .moc file has to
// be included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSolutionRecord)
#include "tst_solution_record.moc"
