// Helpers shared by the subcommands of plumbrix-solutions: reading the input and its argument.
#include "command.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// Writes `bytes` over `path`, a name Qt's file functions cannot give (it is not UTF-8), as
// write_bytes_atomically does for any other: into a temporary file beside it, forced onto the disk
// and renamed over it, with the permissions an existing file had. False with the reason.
bool write_by_native_name(const QString& path, const QByteArray& bytes, QString* error) {
    const QByteArray name = native_path(path);
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? "/" : name.left(slash);
    const auto failed = [&](int reason) {
        *error = system_error_message(reason);
        return false;
    };
    struct stat existing {};
    const bool exists = ::stat(name.constData(), &existing) == 0;
    if (exists && ::access(name.constData(), W_OK) != 0)
        return failed(errno);
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + '/' + kTemporaryFilePrefix.toLatin1();
        for (int i = 0; i < 6; ++i)
            temporary += kLetters[QRandomGenerator::global()->bounded(62)];
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return failed(errno);
    }
    if (fd < 0)
        return failed(EEXIST);
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    qsizetype done = 0;
    int reason = 0;
    while (done < bytes.size() && reason == 0) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n < 0 && errno != EINTR)
            reason = errno;
    }
    if (reason == 0 && ::fsync(fd) != 0)
        reason = errno;
    if (::close(fd) != 0 && reason == 0)
        reason = errno;
    if (reason == 0 && ::rename(temporary.constData(), name.constData()) != 0)
        reason = errno;
    if (reason != 0) {
        ::unlink(temporary.constData());
        return failed(reason);
    }
    // The rename itself reaches the disk with the folder.
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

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
    if (qt_names_it(path) ? !write_lines(path, lines, &error)
                          : !write_by_native_name(path, encode_lines(lines), &error)) {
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
