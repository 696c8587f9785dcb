// Fuzz target: splitting lines into fields, the readings, saved records read back, canonical form.
#include <QStringList>

#include "fuzz_support.h"
#include "model/plain_record.h"

using namespace plumbrix;
using namespace plumbrix::fuzz;

namespace {

std::u16string_view plain_view(const QString& line) {
    return {QStringView(line).utf16(), size_t(line.size())};
}

// Any line: its fields, written back quoted (quotes doubled), split into the same fields; and
// whatever the fields read as survives being written as a code and read again.
void check_any_line(const QString& line) {
    const QStringList fields = record_fields(line);
    QStringList quoted;
    for (QString field : fields)
        quoted.append(u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"');
    FUZZ_CHECK(record_fields(quoted.join(u';')) == fields, "quoted fields split differently");

    const SolutionState read = solution_from_fields(fields);
    const QStringList code_fields = record_fields(solution_code(read));
    FUZZ_CHECK(code_fields.size() == kCodeFieldCount, "a code does not split into 39 fields");
    FUZZ_CHECK(solution_from_fields(code_fields) == read, "a code reads back differently");

    // Where the quick reader of the plain form answers, it reads what the splitter reads.
    if (const auto quick = read_plain_record(plain_view(line)))
        FUZZ_CHECK(*quick == read, "the quick reader reads a line differently");
}

// A record as the game writes it splits into its 39 code fields and the date, and reads back as
// the state it was written from.
void check_written_record(const SolutionState& state, const QString& date) {
    const QString code = solution_code(state);
    const QString record = solution_record(state, date);
    const QStringList fields = record_fields(record);
    FUZZ_CHECK(fields.size() == kRecordFieldCount, "a written record does not give 40 fields");
    FUZZ_CHECK(fields.mid(0, kCodeFieldCount) == code.split(u';'), "code fields differ");
    FUZZ_CHECK(fields.last() == date, "the date does not read back");
    FUZZ_CHECK(record_date(fields) == date, "record_date differs from the date");
    FUZZ_CHECK(solution_from_fields(fields) == state, "the record reads back as another state");
    FUZZ_CHECK(code_part(record) == code, "the code part of a record is not its code");
    FUZZ_CHECK(line_date(record) == date, "the date of a record line differs");
    FUZZ_CHECK(read_plain_record(plain_view(record)) == state,
               "the quick reader does not read a written record");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check_any_line(text_of(data, size));

    FuzzedDataProvider in(data, size);
    const SolutionState state = consume_resting_state(in);
    // The game's dates never hold a double quote; everything else may appear in one.
    QString date = QString::fromStdString(in.ConsumeRandomLengthString(40));
    date.remove(u'"');
    check_written_record(state, date);
    check_canonical_laws(state);
    return 0;
}
