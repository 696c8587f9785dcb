// Fuzz target: a whole solutions file read from disk and repaired into distinct canonical records.
#include <QRegularExpression>
#include <QSet>

#include "fuzz_support.h"
#include "storage/repair.h"
#include "storage/text_file.h"

using namespace plumbrix;
using namespace plumbrix::fuzz;

namespace {

// Lines come back without their endings, and lines written as the game writes them read back
// as the same lines.
// A file beyond the reader's limits (a line over 4 KiB, UTF-16) is refused with a reason.
QStringList read_back(const QByteArray& bytes, bool* readable) {
    const QString path = scratch_path(QStringLiteral("Player.txt"));
    FUZZ_CHECK(put_bytes(path, bytes), "cannot write the scratch file");
    const ReadLinesResult read = read_lines(path);
    *readable = read.ok;
    if (!read.ok) {
        FUZZ_CHECK(!read.error.isEmpty(), "a refused file without a reason");
        return {};
    }
    for (const QString& line : read.lines)
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), "a line keeps an ending");

    FUZZ_CHECK(put_bytes(path, encode_lines(read.lines)), "cannot write the scratch file");
    const ReadLinesResult again = read_lines(path);
    FUZZ_CHECK(again.ok && again.lines == read.lines, "written lines read back differently");
    return read.lines;
}

bool is_canonical(const QString& code) {
    SolutionState s = solution_from_fields(record_fields(code));
    normalize_orientation(s);
    return solution_code(s) == code;
}

void check_repair(const QStringList& lines) {
    const RepairResult result = repair_lines(lines);

    qsizetype records = 0;
    qsizetype first_invalid = 0;
    qsizetype invalid = 0;
    bool one_turn = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        ++records;
        const QStringList fields = record_fields(lines.at(i));
        if (record_problem(fields)) {
            ++invalid;
            if (first_invalid == 0)
                first_invalid = i + 1;
            continue;
        }
        one_turn = one_turn && angles_within_one_turn(solution_from_fields(fields));
    }

    FUZZ_CHECK(result.invalid.size() == invalid, "a damaged record was not named");
    FUZZ_CHECK(result.all_sound() == (invalid == 0), "the repair misjudged whether all is sound");
    if (first_invalid != 0)
        FUZZ_CHECK(result.error.startsWith(QStringLiteral("Record #%1 ").arg(first_invalid)),
                   "the error does not name the first invalid record");
    FUZZ_CHECK(result.codes.size() + result.duplicates.size() + result.invalid.size() == records,
               "a record was neither kept nor reported");

    FUZZ_CHECK(result.records.size() == result.codes.size(), "a kept record without its code");
    for (qsizetype k = 0; k < result.records.size(); ++k)
        FUZZ_CHECK(result.records.at(k) == result.codes.at(k) ||
                       result.records.at(k).startsWith(result.codes.at(k) + QStringLiteral(";\"")),
                   "a kept record is not its code and its date");

    const QSet<QString> distinct(result.codes.cbegin(), result.codes.cend());
    FUZZ_CHECK(distinct.size() == result.codes.size(), "the output holds one code twice");
    for (const QString& code : result.codes) {
        FUZZ_CHECK(!code.contains(u'"'), "an output code holds a quote");
        FUZZ_CHECK(record_fields(code).size() == kCodeFieldCount,
                   "an output code is not 39 fields");
    }

    static const QRegularExpression message(
        QStringLiteral("^#(\\d+) solution already exists in saved file as #(\\d+) solution\\.$"));
    qsizetype last_record = 0;
    for (const QString& text : result.duplicates) {
        const QRegularExpressionMatch m = message.match(text);
        FUZZ_CHECK(m.hasMatch(), "a duplicate message of another form");
        const qsizetype i = m.captured(1).toLongLong();
        const qsizetype j = m.captured(2).toLongLong();
        FUZZ_CHECK(i > last_record && i <= lines.size() && !lines.at(i - 1).isEmpty(),
                   "a duplicate message names no record, or records out of order");
        FUZZ_CHECK(j >= 1 && j <= result.codes.size(), "a duplicate names no kept code");
        last_record = i;
    }

    // Normalization folds one turn only, so codes are final when the input angles lie within it.
    if (!one_turn)
        return;
    for (const QString& code : result.codes)
        FUZZ_CHECK(is_canonical(code), "an output code is not in canonical form");
    const RepairResult again = repair_lines(result.codes);
    FUZZ_CHECK(again.all_sound() && again.codes == result.codes && again.duplicates.isEmpty(),
               "repairing a repaired file changed it");
    // The dates written back read as they were (a record the canonical form and the quotes made
    // longer than a line may be is no record any more, so those are left aside).
    for (const QString& record : result.records)
        if (line_is_too_long(record))
            return;
    const RepairResult dated = repair_lines(result.records);
    FUZZ_CHECK(dated.all_sound() && dated.records == result.records,
               "repairing a repaired file changed its dates");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool readable = false;
    const QStringList lines = read_back(bytes, &readable);
    if (readable)
        check_repair(lines);
    return 0;
}
