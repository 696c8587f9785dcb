// Helpers shared by the subcommands of plumbrix-solutions: reading the input and its argument.
#include "command.h"

#include <QCoreApplication>
#include <sys/stat.h>

#include "storage/native_path.h"
#include "storage/solution_record.h"
#include "storage/text_file.h"

namespace plumbrix::cli {

void report_invalid_record(CommandIo& io, const QString& file, qsizetype index,
                           const QString& problem) {
    //: %1 is the file, %2 the record's line number, %3 what is wrong with it ("has 12 fields").
    report_error(io, QCoreApplication::translate("SolutionsTool", "%1: Record #%2 %3.")
                         .arg(file, QString::number(index + 1), problem));
}

bool flush_output(CommandIo& io) {
    io.out.flush();
    if (io.out_closed) {
        // `out` then holds in a string what could not be printed.
        if (!io.out.string() || io.out.string()->isEmpty())
            return true;
        if (!io.out_failed) {
            io.out_failed = true;
            report_error(io,
                         QCoreApplication::translate("SolutionsTool", "standard output is closed"));
        }
        return false;
    }
    if (io.out.status() == QTextStream::Ok)
        return true;
    if (!io.out_failed) {
        io.out_failed = true;
        const QIODevice* device = io.out.device();
        //: %1 is the reason, as the system gives it.
        report_error(
            io, QCoreApplication::translate("SolutionsTool", "cannot write standard output: %1")
                    .arg(device ? device->errorString()
                                : QCoreApplication::translate("SolutionsTool",
                                                              "not all of it was written")));
    }
    return false;
}

std::optional<QStringList> read_input_lines(const QString& path, CommandIo& io) {
    // A file named on the command line may be a device or a pipe, read as it comes; a line too
    // long to be a record is kept, for the command to name like any damaged record.
    ReadLinesResult read = read_lines(path, LongLines::Keep, ReadFrom::AnyFile);
    if (!read.ok) {
        //: %1 is the file, %2 the reason.
        report_error(io, QCoreApplication::translate("SolutionsTool", "cannot read %1: %2")
                             .arg(path, read.error));
        return std::nullopt;
    }
    return std::move(read.lines);
}

std::optional<QStringList> read_single_file_argument(const QStringList& args,
                                                     const QString& command, CommandIo& io) {
    if (args.size() != 1 || args.at(0).startsWith(u'-')) {
        //: %1 is the command's name.
        report_error(
            io, QCoreApplication::translate("SolutionsTool", "usage: plumbrix-solutions %1 FILE")
                    .arg(command));
        return std::nullopt;
    }
    return read_input_lines(args.at(0), io);
}

bool same_file(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(native_path(a).constData(), &sa) == 0 &&
           ::stat(native_path(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool write_output(const QString& path, const QStringList& lines, CommandIo& io) {
    if (path == QLatin1String("-")) {
        io.out << QString::fromUtf8(encode_lines(lines));
        return flush_output(io);
    }
    if (const QString what = non_regular_file_kind(path); !what.isEmpty()) {
        //: %1 is the file, %2 what it is ("a folder", "a symbolic link").
        report_error(io, QCoreApplication::translate("SolutionsTool",
                                                     "will not write %1: it is %2, not a regular "
                                                     "file (use - for standard output)")
                             .arg(path, what));
        return false;
    }
    QString error;
    if (!write_lines(path, lines, &error)) {
        //: %1 is the file, %2 the reason.
        report_error(
            io,
            QCoreApplication::translate("SolutionsTool", "cannot write %1: %2").arg(path, error));
        return false;
    }
    return true;
}

std::optional<QString> read_first_record_argument(const QStringList& args, const QString& command,
                                                  CommandIo& io) {
    const auto lines = read_single_file_argument(args, command, io);
    if (!lines)
        return std::nullopt;
    // The first line that is not empty, refused when it is no record of the rules' form.
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.isEmpty())
            continue;
        QStringList fields;
        std::optional<QString> problem = line_problem(line, &fields);
        if (!line_is_too_long(line)) {
            // An empty field leaves a piece to be found (a partial board), so it reads as 0 here.
            for (QString& field : fields)
                if (field.isEmpty())
                    field = QStringLiteral("0");
            problem = record_problem(fields);
        }
        if (problem) {
            report_invalid_record(io, args.at(0), i, *problem);
            return std::nullopt;
        }
        return line;
    }
    //: %1 is the file.
    report_error(
        io, QCoreApplication::translate("SolutionsTool", "%1 holds no record").arg(args.at(0)));
    return std::nullopt;
}

} // namespace plumbrix::cli
