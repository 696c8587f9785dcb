// One saved solution as a text record: 39 fields and a quoted date, and the rules to read it back.
#include "solution_record.h"

#include <QCoreApplication>
#include <limits>

#include "model/geometry.h"
#include "text_file.h"

namespace plumbrix {

namespace {

constexpr QChar kSeparator = u';';
constexpr QChar kQuote = u'"';

// Spaces and control characters end an unquoted field.
bool is_blank(QChar c) {
    return c.unicode() <= u' ';
}

} // namespace

QString solution_code(const SolutionState& solution) {
    QString code;
    code.reserve(120);
    for (int p = 1; p <= kPieceCount; ++p) {
        code += QString::number(solution.slot[p]);
        code += kSeparator;
    }
    for (int p = 1; p <= kPieceCount; ++p) {
        code += QString::number(solution.angle[p]);
        code += kSeparator;
    }
    for (int p = 1; p <= kPieceCount; ++p) {
        code += solution.flipped[p] ? QStringLiteral("-1") : QStringLiteral("0");
        if (p < kPieceCount)
            code += kSeparator;
    }
    return code;
}

QString solve_date_text(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-dd   hh:mm"));
}

QString solution_record(const SolutionState& solution, const QString& date) {
    return solution_code(solution) + kSeparator + kQuote + date + kQuote;
}

QStringList record_fields(const QString& line) {
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    const auto skip_blanks = [&] {
        while (i < n && is_blank(line.at(i)))
            ++i;
    };

    skip_blanks();
    while (i < n) {
        if (line.at(i) == kQuote) {
            // Runs to the closing quote, or to the end of the line when there is none.
            QString field;
            ++i;
            while (i < n) {
                if (line.at(i) == kQuote) {
                    if (i + 1 < n && line.at(i + 1) == kQuote) {
                        field += kQuote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line.at(i);
                ++i;
            }
            fields.append(field);
        } else {
            const qsizetype start = i;
            while (i < n && !is_blank(line.at(i)) && line.at(i) != kSeparator)
                ++i;
            fields.append(line.mid(start, i - start));
        }
        skip_blanks();
        if (i < n && line.at(i) == kSeparator) {
            ++i;
            skip_blanks();
            if (i == n)
                fields.append(QString());
        }
    }
    return fields;
}

namespace {

// A plain decimal integer: ASCII digits with an optional sign, nothing around it, in 32 bits.
// QString::toInt would also take surrounding spaces, and text such as " 5" is no such integer.
std::optional<int> parse_integer(const QString& field) {
    const qsizetype n = field.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (field.at(i) == u'-' || field.at(i) == u'+')) {
        negative = field.at(i) == u'-';
        ++i;
    }
    if (i == n)
        return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = field.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

QString not_a_number(const QString& field, int k) {
    const QString shown = field.size() > 20 ? field.left(20) + QStringLiteral("...") : field;
    //: What is wrong with a saved record, said after "Record #N" or "record" as its subject.
    //: %1 is the text found, %2 the number of the field.
    return QCoreApplication::translate("StorageMessages",
                                       "has \"%1\" in field %2, where a number belongs")
        .arg(shown)
        .arg(k);
}

} // namespace

int integer_reading(const QString& field) {
    return parse_integer(field).value_or(0);
}

std::optional<QString> record_problem(const QStringList& fields) {
    if (const int found = static_cast<int>(fields.size()); found < kCodeFieldCount)
        //: What is wrong with a saved record, said after "Record #N" or "record" as its subject.
        //: %n fields were found, %1 are needed.
        return QCoreApplication::translate("StorageMessages",
                                           "has only %n fields; a record needs %1", nullptr, found)
            .arg(kCodeFieldCount);
    for (int p = 1; p <= kPieceCount; ++p) {
        const std::optional<int> slot = parse_integer(fields.at(p - 1));
        if (!slot)
            return not_a_number(fields.at(p - 1), p);
        if (*slot < 0 || *slot > kSlotCount)
            //: What is wrong with a saved record, said after "Record #N" or "record" as its
            //: subject. %1 is the piece, %2 the slot number the file gives.
            return QCoreApplication::translate("StorageMessages",
                                               "places piece %1 in slot %2; slots are 0 to 13")
                .arg(p)
                .arg(*slot);
    }
    for (int p = 1; p <= kPieceCount; ++p) {
        const int k = kPieceCount + p;
        const std::optional<int> angle = parse_integer(fields.at(k - 1));
        if (!angle)
            return not_a_number(fields.at(k - 1), k);
        if (*angle % 60 != 0)
            //: What is wrong with a saved record, said after "Record #N" or "record" as its
            //: subject. %1 is the piece, %2 the angle the file gives.
            return QCoreApplication::translate(
                       "StorageMessages", "turns piece %1 by %2 degrees; turns are multiples of 60")
                .arg(p)
                .arg(*angle);
    }
    for (int p = 1; p <= kPieceCount; ++p) {
        const int k = 2 * kPieceCount + p;
        const QString& flag = fields.at(k - 1);
        if (!parse_integer(flag) && flag.compare(QLatin1String("true"), Qt::CaseInsensitive) != 0 &&
            flag.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0)
            return not_a_number(flag, k);
    }
    return std::nullopt;
}

std::optional<QString> line_problem(const QString& line, QStringList* fields) {
    if (line_is_too_long(line))
        //: What is wrong with a saved record, said after "Record #N" or "record" as its subject.
        return QCoreApplication::translate("StorageMessages",
                                           "is longer than 4 KiB; no record is that long");
    *fields = record_fields(line);
    return record_problem(*fields);
}

bool truth_reading(const QString& field) {
    if (field.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    return integer_reading(field) != 0;
}

SolutionState solution_from_fields(const QStringList& fields) {
    SolutionState s;
    const auto field = [&](int k) { return k <= fields.size() ? fields.at(k - 1) : QString(); };
    for (int p = 1; p <= kPieceCount; ++p) {
        s.slot[p] = integer_reading(field(p));
        s.angle[p] = without_extra_turns(integer_reading(field(kPieceCount + p)));
        s.flipped[p] = truth_reading(field(2 * kPieceCount + p));
    }
    return s;
}

QString record_date(const QStringList& fields) {
    return fields.size() >= kRecordFieldCount ? fields.at(kRecordFieldCount - 1)
                                              : QStringLiteral("date unknown");
}

QStringView code_part(const QString& line) {
    const qsizetype q = line.indexOf(kQuote) + 1; // 1-based, 0 when there is none
    return q <= 2 ? QStringView() : QStringView(line).left(q - 2);
}

QString line_date(const QString& line) {
    const qsizetype q = line.indexOf(kQuote) + 1;
    if (q == 0)
        return QString();
    // From position q + 1 (1-based) up to, not including, the last character.
    const qsizetype from = q; // 0-based index of position q + 1
    const qsizetype to = line.size() - 1;
    return to > from ? line.mid(from, to - from) : QString();
}

QString date_marked(const QString& date, bool with_help) {
    QString bare = date;
    while (bare.endsWith(kWithHelpMark))
        bare.chop(kWithHelpMark.size());
    return with_help ? bare + kWithHelpMark : bare;
}

bool found_with_help(const QString& line) {
    return line_date(line).endsWith(kWithHelpMark);
}

} // namespace plumbrix
