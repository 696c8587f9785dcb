// Helpers shared by the subcommands of plumbrix-solutions: reading the input and its argument.
#include "command.h"

#include "storage/text_file.h"

namespace plumbrix::cli {

std::optional<QStringList> read_input_lines(const QString& path, CommandIo& io) {
    ReadLinesResult read = read_lines(path);
    if (!read.ok) {
        report_error(io, QStringLiteral("cannot read %1: %2").arg(path, read.error));
        return std::nullopt;
    }
    return std::move(read.lines);
}

std::optional<QStringList> read_single_file_argument(const QStringList& args,
                                                     const QString& command, CommandIo& io) {
    if (args.size() != 1 || args.at(0).startsWith(u'-')) {
        report_error(io, QStringLiteral("usage: plumbrix-solutions %1 FILE").arg(command));
        return std::nullopt;
    }
    return read_input_lines(args.at(0), io);
}

std::optional<QString> read_first_record_argument(const QStringList& args, const QString& command,
                                                  CommandIo& io) {
    const auto lines = read_single_file_argument(args, command, io);
    if (!lines)
        return std::nullopt;
    for (const QString& line : *lines)
        if (!line.isEmpty())
            return line;
    report_error(io, QStringLiteral("%1 holds no record").arg(args.at(0)));
    return std::nullopt;
}

} // namespace plumbrix::cli
